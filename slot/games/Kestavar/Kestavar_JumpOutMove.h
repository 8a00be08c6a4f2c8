#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <memory>

namespace Korvane::Slot::Kestavar {

// A pooled round-2 figure that waits on its cell, then leaps off with a trail of particles while it
// fades away. Picture and trail follow the side it flies toward.
class Kestavar_JumpOutMove : public engine::Behaviour {
public:
    engine::Vector3 spriteOffSet;
    std::shared_ptr<engine::Sprite> landingSprite, rightSprite, leftSprite;
    std::shared_ptr<engine::Material> rightMat, leftMat;
    engine::Ref<engine::SpriteRenderer> spriteRenerder;
    engine::Ref<engine::ParticleSystemRenderer> particleRenerder;  // the trail
    engine::Vector3 target;
    std::function<void()> on_Complete;
    float jumpOutDelay = 0.5f;
    float jumpOutDuration = 1;

    Kestavar_JumpOutMove() = default;
    Kestavar_JumpOutMove(const Kestavar_JumpOutMove&) = default;

    void StartMove(const engine::Vector3& to, std::function<void()> complete, int32_t side, float startJumpDelay);
    void SetData(float duration, float delay) {
        jumpOutDuration = duration;
        jumpOutDelay = delay;
    }
    void SetVisible(bool visible);
    void OnClipComplete();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TakeOff(int32_t side);
    void Arrived();
    void SetTrail(bool on);
    bool flying_ = false;
};

}  // namespace Korvane::Slot::Kestavar
