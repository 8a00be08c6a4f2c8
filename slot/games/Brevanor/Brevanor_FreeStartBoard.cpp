/*
 * Fills the start board of a stage from a single label such as "2|False". SetText splits it into
 * stage and flag, SetTextVisiable chooses the parts to show, and the numbers are written only for
 * stages before the final one.
 */
#include "slot/games/Brevanor/Brevanor_FreeStartBoard.h"

#include "engine/reflect/TypeBuilder.h"

#include <charconv>

namespace Korvane::Slot::Brevanor {

void Brevanor_FreeStartBoard::PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback) {
    // Text and sprite are set before the board is made visible, so it does not appear with the
    // content of an earlier stage.
    SetText(text);
    SetSprite(sp);
    SetVisible(true);
}

void Brevanor_FreeStartBoard::SetText(const std::string& label) {
    // Without a bar the whole label is taken as the stage and the flag stays empty, which counts
    // as not at the maximum.
    const size_t bar = label.find('|');
    const std::string stageText = label.substr(0, bar);
    const std::string flag = bar == std::string::npos ? std::string() : label.substr(bar + 1);
    int32_t stage = 0;
    // On text that does not begin with a number, from_chars leaves `stage` at 0.
    std::from_chars(stageText.data(), stageText.data() + stageText.size(), stage);
    // Comes before the early return because the final stage also has to switch its parts.
    SetTextVisiable(stage == kFinalStage, flag == "True");
    if (stage == kFinalStage) return;
    if (title) title->SetText(std::to_string(stage));
    // Stage 1 shows 5 and stage 4 shows 2.
    if (times) times->SetText(std::to_string(6 - stage));
}

void Brevanor_FreeStartBoard::SetTextVisiable(bool isRoundFive, bool isMaxTrigger) {
    // Serves the parts that are components and are switched through their game object; the other
    // two are switched directly. A part that is not set is skipped.
    const auto show = [](const auto& part, bool visible) {
        if (part) part->gameObject()->SetActive(visible);
    };
    if (finalRoundText) finalRoundText->SetActive(isRoundFive);
    show(roundTitle, !isRoundFive);
    show(title, !isRoundFive);
    show(times, !isRoundFive);
    show(times_Description, !isRoundFive);
    // Needs both conditions: the hint is hidden at the final stage and also when the
    // maximum-trigger flag is set.
    if (addFreeSpinText) addFreeSpinText->SetActive(!isRoundFive && !isMaxTrigger);
}

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_FreeStartBoard, "Korvane.Slot.Brevanor.Brevanor_FreeStartBoard") {
    using Korvane::Slot::Brevanor::Brevanor_FreeStartBoard;
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("finalRoundText", &Brevanor_FreeStartBoard::finalRoundText)
        .Field("roundTitle", &Brevanor_FreeStartBoard::roundTitle)
        .Field("title", &Brevanor_FreeStartBoard::title)
        .Field("times", &Brevanor_FreeStartBoard::times)
        .Field("times_Description", &Brevanor_FreeStartBoard::times_Description)
        .Field("addFreeSpinText", &Brevanor_FreeStartBoard::addFreeSpinText);
}
