#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/services/sound/SoundService.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// A pooled round-2 figure that flies onto a cell with a trail of particles, plays its landing and
// reports the touchdown and the landing's end. Picture and trail follow the side it flies toward.
class Kestavar_JumpInMove : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> rightSprite, middleSprite, leftSprite;
    std::shared_ptr<engine::Material> rightMat, middleMat, leftMat;
    engine::Ref<engine::SpriteRenderer> spriteRenerder;
    engine::Ref<engine::ParticleSystemRenderer> particle;  // the trail
    engine::Vector3 target;
    std::function<void()> on_Complete;
    std::function<void()> on_ExtraCallback;
    float jumpInDuration = 1;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    std::shared_ptr<SoundService> soundService;  // injected

    Kestavar_JumpInMove() = default;
    Kestavar_JumpInMove(const Kestavar_JumpInMove&) = default;

    void StartMove(const engine::Vector3& to, std::function<void()> complete, int32_t side, int32_t sortingOrder,
                   const std::string& landingSound, std::function<void()> extraCallback);
    void SetData(float duration) { jumpInDuration = duration; }
    void SetVisible(bool visible);
    // The landing animation's end.
    void OnClipComplete();
    bool moving() const { return moving_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Touchdown(const std::string& landingSound);
    void SetTrail(bool on);
    bool moving_ = false;
    bool landing_ = false;
};

}  // namespace Korvane::Slot::Kestavar
