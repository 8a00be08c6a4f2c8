#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/autoplay/AutoPlayOptionInfo.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/RecoveryProxy.h"

#include <memory>

namespace Korvane::Slot {

// Whether the game spins by itself, and the player's options for it. The idle flow turns a
// running auto-play into spin presses; everything that stops it sets isAutoPlaying to false,
// which takes effect at the next idle, so a spin under way always plays to its end.
class AutoPlayProxy : public IProxy {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected: the options are saved with its data
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected: the lobby hears the state
    bool isAutoPlayEmgStop = false;                  // each spin stops at once and big wins are skipped
    AutoPlayOptionInfo optionInfo;

    AutoPlayProxy() = default;
    AutoPlayProxy(const AutoPlayProxy&) = delete;
    AutoPlayProxy& operator=(const AutoPlayProxy&) = delete;
    ~AutoPlayProxy() override;

    // Reads the stored options and saves them whenever the recovery data are saved.
    void Setup() override;

    bool isAutoPlaying() const { return _isAutoPlay; }
    // A change is stored, reported to the lobby and announced once; the same value does nothing.
    void SetisAutoPlaying(bool value);
    bool isHanging() const { return _isAutoPlay; }
    bool isSpeedUp() const { return optionInfo.isSpeedUp && _isAutoPlay; }
    // An emergency-stop series is under way: its spins and count-ups are cut short.
    bool isAutoPlayEmgStopping() const { return isAutoPlayEmgStop && _isAutoPlay; }

    void SaveOptions();

private:
    bool _isAutoPlay = false;
};

}  // namespace Korvane::Slot
