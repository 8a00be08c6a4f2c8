/*
 * Writes the current stage number into a text of the bottom bar, which is looked up by its path in
 * the scene. Awake loads the caption; each enable then finds the bar, goes back to stage 1 and
 * writes the label. Later changes come in through NextStage and ShowStage and end in ShowRound,
 * which does nothing while there is no text.
 */
#include "slot/games/Ellowyn/RoundStageOnGameUIView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/games/Ellowyn/RoundStageOnGameUIMediator.h"

namespace Korvane::Slot::Ellowyn {

std::string RoundStageOnGameUIView::StageLabel(const std::string& caption, int32_t stage) {
    // The last character may take several bytes of UTF-8: drop its continuation bytes with it.
    size_t end = caption.size();
    // "Round 1" has 7 bytes, so end becomes 6 and stage 3 gives "Round 3". When the last character
    // fills bytes 6 to 8 of a 9-byte caption, end goes from 8 back to its lead byte at 6.
    if (end > 0) --end;
    while (end > 0 && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80) --end;
    return caption.substr(0, end) + std::to_string(stage);
}

void RoundStageOnGameUIView::Awake() {
    Injector::Inject(this);
    const LanguageService* language = LanguageService::Instance();
    freeSpinRoundText = language ? language->GetContent(CAPTION_ID, false) : std::string();
}

void RoundStageOnGameUIView::FindBar() {
    // The position fix below is added to where the label stands, so it may run only once per bar:
    // a second pass with a fix of 5 would shift the label by 10. A bar not found is looked for
    // again at the next enable.
    if (Button_FreeSpinTimes) return;
    engine::GameObject* bar = engine::GameObject::Find(BAR_PATH);
    if (!bar) return;
    Button_FreeSpinTimes = bar;
    if (engine::Transform* group = bar->transform()->Find("Group")) group->gameObject()->SetActive(false);
    engine::Transform* label = bar->transform()->Find("TMP_FreeSpinRound");
    if (!label) return;
    TMP_FreeSpinRound = label->gameObject()->GetComponent<engine::Text>();
    label->gameObject()->SetActive(true);
    label->SetLocalPosition(label->localPosition() + engine::Vector3{fixRoundStagePos.x, fixRoundStagePos.y, 0});
}

void RoundStageOnGameUIView::OnEnable() {
    if (mediator) mediator->Register(this);
    FindBar();
    // Each enable starts the count over, so a resumed stage has to be set after this.
    round = 1;
    ShowRound();
}

void RoundStageOnGameUIView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void RoundStageOnGameUIView::NextStage() {
    ++round;
    ShowRound();
}

void RoundStageOnGameUIView::ShowStage(int32_t stage) {
    round = stage;
    ShowRound();
}

void RoundStageOnGameUIView::ShowRound() {
    if (TMP_FreeSpinRound) TMP_FreeSpinRound->SetText(StageLabel(freeSpinRoundText, round));
}

void RoundStageOnGameUIView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line = "stage " + std::to_string(round) + " of the free game";
    if (TMP_FreeSpinRound) line += ", the bar reads \"" + TMP_FreeSpinRound->text() + "\"";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::RoundStageOnGameUIView, "Korvane.Slot.Ellowyn.RoundStageOnGameUIView") {
    using Korvane::Slot::Ellowyn::RoundStageOnGameUIView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &RoundStageOnGameUIView::mediator, {{"inject"}})
        .Field("fixRoundStagePos", &RoundStageOnGameUIView::fixRoundStagePos)
        .Field("Button_FreeSpinTimes", &RoundStageOnGameUIView::Button_FreeSpinTimes)
        .Field("TMP_FreeSpinRound", &RoundStageOnGameUIView::TMP_FreeSpinRound);
}
