/*
 * Declares the machine page's view: labels and table rows on one side, and on the other the
 * setters its mediator fills them through. The count setters take one list each, running count
 * first and earlier intervals after it. Two colours shared by both count rows tell a real number
 * from a missing one.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/skin/UISkinService.h"
#include "slot/framework/ui/HelpBigWinItem.h"
#include "slot/framework/ui/HelpSetting.h"
#include "slot/framework/ui/Help_MachineInfoViewMediator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The help screen's machine page: the machine line, the spins since the last free game and big
// win with the previous intervals, and the big-win table. A number left out shows "-".
class Help_MachineInfoView : public engine::Behaviour, public IView {
public:
    static constexpr const char* kMissing = "-";

    // Shows the first free-game count, with zero written as a number.
    engine::Ref<engine::Text> freeGameUnopenNumber;
    // Label k shows count k + 1, so the order of the labels is the order of the intervals.
    std::vector<engine::Ref<engine::Text>> freeGameHistoryNumbers;
    std::vector<engine::Ref<engine::Image>> multipleHistoryLines;
    // Unlike the free-game label, shows the missing mark for zero.
    engine::Ref<engine::Text> bigWinUnopenNumber;
    std::vector<engine::Ref<engine::Text>> bigWinHistoryNumbers;
    // Matched by index with the multiples given to SetWinInfo; the first row has a text colour of
    // its own.
    std::vector<engine::Ref<HelpBigWinItem>> bigWinItems;
    std::shared_ptr<Help_MachineInfoViewMediator> mediator;  // injected
    std::shared_ptr<UISkinService> uiSkinService;            // injected
    // Stays in use when the skin has no colour for the key below, and until a help setting
    // replaces it.
    engine::Color validValueColor = engine::Color::white();
    engine::Color invalidValueColor = HelpColorSetting::Byte(75, 82, 186, 255);
    // Looked up in Awake, so a later change of key has no effect on the colours.
    std::string validValueColorkey = "HELP_validValueColor";
    std::string invalidValueColorkey = "HELP_invalidValueColor";
    engine::Ref<engine::Text> machineInfoText;

    Help_MachineInfoView() = default;
    Help_MachineInfoView(const Help_MachineInfoView&) = default;

    void SetMachineInfo(const std::string& text);
    void SetFreeGameInfo(const std::vector<int32_t>& counts);
    void SetBigWinInfo(const std::vector<int32_t>& counts);
    // The three lists run in parallel, one entry per table row; the month lists may be shorter,
    // and the gaps show 0.
    void SetWinInfo(const std::vector<int32_t>& multiples, const std::vector<int32_t>& thisMonth,
                    const std::vector<int32_t>& lastMonth, const std::string& multipleUnit);
    void UpdateHelpSetting(const HelpSetting& helpSetting);
    void UpdateMultipleHistoryLinesColor(engine::Color color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetNumbers(const engine::Ref<engine::Text>& unOpenNumberText,
                    const std::vector<engine::Ref<engine::Text>>& historyNumberTexts,
                    const std::vector<int32_t>& historyNumbers, bool showZero);
    void SetText(const engine::Ref<engine::Text>& text, int32_t number, bool showZero);
    engine::Color UpdateColorSetting(engine::Color defaultColor, const std::string& key) const;
};

}  // namespace Korvane::Slot
