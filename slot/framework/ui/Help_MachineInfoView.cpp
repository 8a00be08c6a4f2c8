/*
 * Draws the machine page: the machine line, two rows of spin counts and the big-win table. It
 * registers with its mediator while enabled, and the mediator pushes in texts, counts and colours.
 * Both count rows pass through SetNumbers and SetText, which choose between a number and the
 * missing mark and colour the label to match. Those colours start from the header's defaults, may
 * be replaced by the skin in Awake, and are replaced again by a help setting.
 */
#include "slot/framework/ui/Help_MachineInfoView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"

namespace Korvane::Slot {

void Help_MachineInfoView::Awake() {
    // Injection comes first, as the colour lookups below need uiSkinService.
    Injector::Inject(this);
    validValueColor = UpdateColorSetting(validValueColor, validValueColorkey);
    invalidValueColor = UpdateColorSetting(invalidValueColor, invalidValueColorkey);
}

void Help_MachineInfoView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void Help_MachineInfoView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Falls back to the given colour when there is no skin service or the skin has no setting for the
// key.
engine::Color Help_MachineInfoView::UpdateColorSetting(engine::Color defaultColor, const std::string& key) const {
    if (!uiSkinService) return defaultColor;
    const auto setting = uiSkinService->GetTextSetting(key);
    return setting ? setting->color : defaultColor;
}

void Help_MachineInfoView::SetMachineInfo(const std::string& text) {
    if (machineInfoText) machineInfoText->SetText(text);
}

// Colour is set along with the text, so a label that goes from missing to a number also changes
// colour. Zero counts as missing unless showZero is set.
void Help_MachineInfoView::SetText(const engine::Ref<engine::Text>& text, int32_t number, bool showZero) {
    if (!text) return;
    if (number != 0 || showZero) {
        text->SetText(std::to_string(number));
        text->SetColor(validValueColor);
    } else {
        text->SetText(kMissing);
        text->SetColor(invalidValueColor);
    }
}

// The first count is the running one and the rest are history, so label k shows entry k + 1. For
// counts 12, 40, 0 and three history labels, the running label shows 12 and the history shows 40,
// then the missing mark twice: once for the zero, once for the absent entry. showZero applies to
// the running count alone.
void Help_MachineInfoView::SetNumbers(const engine::Ref<engine::Text>& unOpenNumberText,
                                      const std::vector<engine::Ref<engine::Text>>& historyNumberTexts,
                                      const std::vector<int32_t>& historyNumbers, bool showZero) {
    SetText(unOpenNumberText, historyNumbers.empty() ? 0 : historyNumbers[0], showZero);
    for (size_t k = 0; k < historyNumberTexts.size(); ++k)
        SetText(historyNumberTexts[k], k + 1 < historyNumbers.size() ? historyNumbers[k + 1] : 0, false);
}

void Help_MachineInfoView::SetFreeGameInfo(const std::vector<int32_t>& counts) {
    // A running count of 0 is shown as 0 here, while the big-win row shows the missing mark for
    // it.
    SetNumbers(freeGameUnopenNumber, freeGameHistoryNumbers, counts, true);
}

void Help_MachineInfoView::SetBigWinInfo(const std::vector<int32_t>& counts) {
    SetNumbers(bigWinUnopenNumber, bigWinHistoryNumbers, counts, false);
}

// Rows pair with multiples by index: spare rows are hidden and multiples beyond the last row are
// dropped. With three rows, multiples 50 and 100 and a single count of 4 for this month, row 0
// shows 4, row 1 shows 0 and row 2 is hidden. Absent counts read 0 here, not the missing mark.
void Help_MachineInfoView::SetWinInfo(const std::vector<int32_t>& multiples, const std::vector<int32_t>& thisMonth,
                                      const std::vector<int32_t>& lastMonth, const std::string& multipleUnit) {
    for (size_t i = 0; i < bigWinItems.size(); ++i) {
        HelpBigWinItem* row = bigWinItems[i].Get();
        if (!row) continue;
        const bool shown = i < multiples.size();
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        row->SetMultiple(engine::NetFormat::Format("<b>{0}</b>{1}", multiples[i], multipleUnit));
        row->SetThisMonthNumber(std::to_string(i < thisMonth.size() ? thisMonth[i] : 0));
        row->SetLastMonthNumber(std::to_string(i < lastMonth.size() ? lastMonth[i] : 0));
    }
}

void Help_MachineInfoView::UpdateMultipleHistoryLinesColor(engine::Color color) {
    for (const auto& line : multipleHistoryLines)
        if (line) line->SetColor(color);
}

void Help_MachineInfoView::UpdateHelpSetting(const HelpSetting& helpSetting) {
    const HelpColorSetting& colors = helpSetting.setting;
    // Stored only: labels already drawn keep their colour until the next SetText, so a caller
    // should send the counts again afterwards.
    validValueColor = colors.validValueColor;
    invalidValueColor = colors.invalidValueColor;
    for (size_t i = 0; i < bigWinItems.size(); ++i)
        if (bigWinItems[i]) bigWinItems[i]->SetMultipleColor(i == 0 ? colors.firstTextColor : colors.otherTextColor);
    UpdateMultipleHistoryLinesColor(colors.railingColor);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::Help_MachineInfoView, "Korvane.Slot.Help_MachineInfoView") {
    using Korvane::Slot::Help_MachineInfoView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("freeGameUnopenNumber", &Help_MachineInfoView::freeGameUnopenNumber)
        .Field("freeGameHistoryNumbers", &Help_MachineInfoView::freeGameHistoryNumbers)
        .Field("multipleHistoryLines", &Help_MachineInfoView::multipleHistoryLines)
        .Field("bigWinUnopenNumber", &Help_MachineInfoView::bigWinUnopenNumber)
        .Field("bigWinHistoryNumbers", &Help_MachineInfoView::bigWinHistoryNumbers)
        .Field("bigWinItems", &Help_MachineInfoView::bigWinItems)
        .Field("mediator", &Help_MachineInfoView::mediator, {{"inject"}})
        .Field("uiSkinService", &Help_MachineInfoView::uiSkinService, {{"inject"}})
        .Field("machineInfoText", &Help_MachineInfoView::machineInfoText);
}
