#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Slot::Kestavar {

// Round 1's start board (its spins) and complete board: the free game's win without round 2, the
// door closing before round 2 after every spin, or the spins left when five scrolls end it early.
class KestavarR1_FreeBoradGroup : public FreeBoardGroup {
public:
    bool isStartBoard = false;
    engine::Ref<engine::Animator> animator_door;
    engine::Ref<engine::Animator> animator_Borad;
    float waitCloseDoor = 1.5f;
    engine::Ref<FreeBoardView> freeBoardView;
    std::shared_ptr<FeatureProxy> featureProxy;           // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;         // injected
    std::shared_ptr<Korvane::Slot::SpinProxy> spinProxy;  // injected
    std::shared_ptr<SoundService> soundService;           // injected
    std::string onNoR2CompleteSound;
    std::string onR2CompleteSound;
    engine::Ref<IBoardLabel> normalTimesLabel;
    std::string normalTimes;
    std::string earlylTimes;
    engine::Ref<engine::GameObject> normalBorad;
    engine::Ref<engine::GameObject> earlylBorad;
    engine::Tween waitForAnimationComplete;  // the pending wait on the door's animation

    KestavarR1_FreeBoradGroup() = default;
    KestavarR1_FreeBoradGroup(const KestavarR1_FreeBoradGroup&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    void SetNormalTimes(const std::string& text);
    void SetEarlylTimes(const std::string& text);
    // Calls `callback` 0.1 s before the door's `state`, playing now, ends.
    void WaitForAnimation(std::string_view state, std::function<void()> callback);
    // Which ending the board shows: "early", "no round 2" or "round 2".
    std::string Ending() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayDoor(const char* state);
    void Play(const std::string& sound);
    void StopWaiting();
};

}  // namespace Korvane::Slot::Kestavar
