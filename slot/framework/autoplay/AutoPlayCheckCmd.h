#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/LiveHandle.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Korvane::Slot {

// After each round's win is shown: applies the player's stop rules, and while auto-play goes on
// holds a big win on screen for holdTime before the next spin (a spin press ends the hold).
class AutoPlayCheckCmd : public ICommand {
public:
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;                         // injected
    std::shared_ptr<BalanceProxy> balanceProxy;                           // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;                       // injected
    std::optional<WinScrollingSetting::ScrollingSetting> currentSetting;  // the round's big-win level
    float holdTime = 2;

    AutoPlayCheckCmd() = default;
    // A copy is a command of its own: no hold of the original reaches it.
    AutoPlayCheckCmd(const AutoPlayCheckCmd& other)
        : ICommand(other),
          autoPlayProxy(other.autoPlayProxy),
          balanceProxy(other.balanceProxy),
          scrollingProxy(other.scrollingProxy),
          currentSetting(other.currentSetting),
          holdTime(other.holdTime) {}

    void Execute(engine::Behaviour* host) override;
    void CancelHoldBigWin();

    // Whether a rule of `options` stops auto-play at this credit and round win multiple.
    static bool ShouldStop(const AutoPlayOptionInfo& options, int64_t credit, float winMultiple);

private:
    // Runs on the host, which may outlive the command.
    static engine::Coroutine HoldBigWin(LiveHandle<AutoPlayCheckCmd>::Weak self, float seconds, int32_t hold);

    int32_t hold_ = 0;  // counts the rounds, so only the current round's hold completes it
    LiveHandle<AutoPlayCheckCmd> live_{this};
};

}  // namespace Korvane::Slot
