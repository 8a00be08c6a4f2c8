#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/services/sound/SoundService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Kestavar {

// A sound for wins of at least `multiple` times the bet.
struct SpecialWinEffectSetting {
    int32_t multiple = 0;
    std::string specialSoundName;
};

// When the all-win presentation ends, the first setting the win reaches plays its sound, and the
// command completes when the sound has ended.
class AfterShowAllWin_EffectSoundCmd : public ICommand {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::vector<SpecialWinEffectSetting> settings;

    void Execute(engine::Behaviour*) override {}
    void OnShowAllWinComplete();
    // The setting a win multiple plays, or none.
    const SpecialWinEffectSetting* SettingFor(double winMultiple) const;
};

}  // namespace Korvane::Slot::Kestavar
