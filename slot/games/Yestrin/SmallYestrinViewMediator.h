#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Yestrin/FeatureProxy.h"
#include "slot/games/Yestrin/SmallYestrinView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Yestrin {

// Flies a raise's chilies (or the power bonus's) to Yestrin and plays his reaction once the last
// one has arrived; a presentation with no chili to fly ends at once.
class SmallYestrinViewMediator : public KeptViewMediator<IMediator, SmallYestrinView> {
public:
    // Yestrin's reaction to the multiplier a raise reaches with its chilies.
    struct Reaction {
        const char* sound;
        const char* clip;
        const char* idle;
    };

    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    int32_t chiliCount = 0;                        // chilies still to arrive

    void OnSymbolSetup();
    void OnStartBoardComplete();
    // A free game left in play comes back with Yestrin as its last presentation left him.
    void OnFreeGameResume();
    void OnCompleteBoardShow();
    void RequestGetChili();
    void RequestGetPowerChili();
    void OnChiliFlyComplete();
    void OnPowerChiliFlyComplete();

    static Reaction ChiliReaction(int32_t odds, int32_t chilies);
    static Reaction PowerReaction(int32_t initOdds);

protected:
    void AfterRegister() override;

private:
    // The cells the view can fly from; the others are logged and left out.
    std::vector<engine::Vector2> Flyable(const std::vector<engine::Vector2>& cells) const;
    void React(const Reaction& reaction, const char* done);
    void PlaySound(const char* name);

    int32_t chilies_ = 0;  // chilies of the presentation under way
};

}  // namespace Korvane::Slot::Yestrin
