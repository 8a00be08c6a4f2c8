#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Korvane::Slot::Ferrowen {

class BackGroundFireWorkViewMediator;

// Background fireworks that go off one at a time at random moments while the view is enabled, and
// all at once in the all-locked celebration.
class BackGroundFireWorkView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<BackGroundFireWorkViewMediator> mediator;  // injected
    std::vector<engine::Ref<engine::ParticleSystem>> fireworks;
    float MinRandomDelayPlayTime = 1.0f;
    float MaxRandomDelayPlayTime = 3.0f;
    float MinRandomPlayTime = 1.0f;
    float MaxRandomPlayTime = 2.0f;

    BackGroundFireWorkView() = default;
    BackGroundFireWorkView(const BackGroundFireWorkView& other);
    ~BackGroundFireWorkView() override;

    void PlayAllFireWork();
    int32_t Playing() const;
    // Fireworks the random cycle has started since the view was enabled.
    int32_t RandomStarts() const { return randomStarts_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Next();
    void StopAll();
    float Between(float low, float high) const;

    engine::Tween cycle_;
    // The pending stops, one per random start, by the number of their start.
    std::vector<std::pair<uint64_t, engine::Tween>> stops_;
    uint64_t stopsMade_ = 0;
    int32_t randomStarts_ = 0;
};

}  // namespace Korvane::Slot::Ferrowen
