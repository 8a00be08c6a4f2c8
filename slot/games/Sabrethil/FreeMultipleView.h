#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/CustomizedNumberSystem_UI.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Sabrethil/FreeAddMultipliesActionView.h"
#include "slot/games/Sabrethil/FreeEffectLevelContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Sabrethil {

class FreeMultipleViewMediator;

// The free game's multiplier, "1x" at the start and one more with each free spin, shown with an
// animation, a sound and the particles of its effect level.
class FreeMultipleView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<FreeMultipleViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;          // injected
    engine::Ref<CustomizedNumberSystem_UI> customizedNumberSystem;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // levels 1, 2 and 3
    std::string addMultiplesAnimationTrigger = "collect";
    std::string addMultiplesSound;
    engine::Ref<FreeAddMultipliesActionView> freeAddMultipliesActionView;
    float beforeUpdateTime = 0.25f;
    float afterUpdateTime = 0.25f;
    std::shared_ptr<FreeEffectLevelContainer> levelContainer;
    // The animation ends by its event, or at the latest this long after it starts.
    float animationEndGuard = 2.0f;

    FreeMultipleView() = default;
    FreeMultipleView(const FreeMultipleView& other);

    // The multiplier rises to roundNumber + 1; the mediator hears when it is done.
    void PlayUpdate(int32_t roundNumber);
    void ShowMultiple(int32_t multiple);
    const std::string& shownText() const { return shownText_; }
    bool updating() const { return updating_; }

    // "multiplier: 3x".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine UpdateRoutine(int32_t roundNumber);
    void OnUpdateComplete();
    void HideParticles();
    void Report();

    std::string shownText_ = "1x";
    bool updating_ = false;   // an update runs and its end is not yet reported
    bool animating_ = false;  // its animation has not yet ended
    engine::CoroutineHandle routine_;
    engine::Tween animationGuard_;
};

}  // namespace Korvane::Slot::Sabrethil
