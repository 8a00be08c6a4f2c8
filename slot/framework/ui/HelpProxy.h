#pragma once

#include "app/bridge/GameToLobbyData.h"
#include "app/bridge/MachineInfo.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/ui/HelpSetting.h"
#include "slot/framework/win/ExtendPayTableSetting.h"
#include "slot/framework/win/MixGroupSetting.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// The help screen's statistics of the machine the player sits at: spins since the last free game
// and big win with the previous intervals, and per big-win multiple the wins of this month and
// last month. The count lists are the lobby's machine record itself, so they outlive the game.
class HelpProxy : public IProxy {
public:
    static constexpr const char* BIG_WIN_KEY = "AccumulateMagCount";
    static constexpr float kBigWinThreshold = 100;
    static constexpr size_t kNewCountListLength = 4;

    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    MachineInfo dummyMachineInfo;                    // when the lobby gave no machine
    std::vector<int32_t> bigWinMultipleList;         // in display order
    std::vector<int32_t> thisMonthBigWinList;
    std::vector<int32_t> lastMonthBigWinList;
    GameSettingInfo dummyGameSetting;                             // when the lobby gave no game setting
    std::shared_ptr<HelpSetting> helpSetting;                     // may be none
    std::optional<ExtendPayTableSetting> extendPayTable;          // read once, by ExtendPayTable()
    std::optional<std::vector<MixGroupSetting>> mixGroupSetting;  // read once, by MixPayTable()

    HelpProxy() = default;
    HelpProxy(const HelpProxy&) = delete;
    HelpProxy& operator=(const HelpProxy&) = delete;

    void Setup() override;

    MachineInfo& machineInfo();
    int32_t MachineID() { return machineInfo().MachineNumber; }
    // Element 0 counts the base-game spins since the last free game (big win), the rest are the
    // previous intervals, newest first; a record without one gets four zeros.
    std::vector<int32_t>& FreeGameCountList();
    std::vector<int32_t>& BigWinCountList();
    float BigWinThreshold() const { return kBigWinThreshold; }
    // The count pay table of the init reply's base extend setting, read at the first call and kept
    // for the game; none while the reply has none or it does not read as one.
    const ExtendPayTableSetting* ExtendPayTable();
    // The mixed groups of the init reply's base game setting, read the same way.
    const std::vector<MixGroupSetting>* MixPayTable();

    void OnSpin();
    void OnTriggerFreeGame() { Shift(FreeGameCountList()); }
    void OnTriggerBigWin() { Shift(BigWinCountList()); }
    // Counts a credited win in every row whose multiple it reaches; true when it is a big win.
    bool OnTakeWin(float totalWinMultiple);
    void SetDummyData();

private:
    static void Shift(std::vector<int32_t>& counts);
    static std::vector<int32_t>& Filled(std::vector<int32_t>& counts);
};

}  // namespace Korvane::Slot
