#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}

namespace Korvane::Slot {

class ReelView;

// A lobby treasure drop shown on the reels: it rides down on a reel symbol, lands with it on its
// cell and, once that reel has stopped, flies to its target while scaling, with a sound and
// particles. Pooled per kind by its reel set; the completion callback runs once per flight,
// after the item is back in the pool.
class SymbolItem : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<ReelView> manager;
    engine::Vector2 targetPos;
    std::string targetName;            // the scene object whose position is the target
    std::vector<float> moveDurations;  // flight seconds per column (or cell)
    engine::Vector2 offsetPos;         // from the symbol that carries the item
    std::shared_ptr<engine::Material> defaultMat;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::optional<engine::AnimationCurve> itemMoveXCurve;
    std::optional<engine::AnimationCurve> itemMoveYCurve;
    std::optional<engine::AnimationCurve> itemScaleCurve;
    engine::Vector3 beginScale{1, 1, 0};
    engine::Vector3 targetScale{1, 1, 0};
    std::shared_ptr<SoundService> soundService;  // injected
    std::string itemDropSound = "Sound_GameGetItem";
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    bool delayPlay = false;  // the flight is held
    Callback delayPlayAction;
    Callback onPlayComplete;

    SymbolItem() = default;
    SymbolItem(const SymbolItem& other);

    int32_t index() const { return index_; }
    void Setindex(int32_t value) { index_ = value; }
    bool IsFlying() const { return static_cast<bool>(flight_); }

    void Init(ReelView* manager, int32_t index);
    void SetCompleteCallback(Callback onComplete);
    // `index`: the column (or cell) the item landed on; a held flight waits for Resume.
    void Play(int32_t index);
    void Resume();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnFlightComplete();

    int32_t index_ = 0;  // the item's kind: its template in the reel set
    bool targetFound_ = false;
    engine::Sequence flight_;
};

}  // namespace Korvane::Slot
