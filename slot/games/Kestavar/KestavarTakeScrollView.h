/*
 * Declares the view in which figures carry off round 1's scrolls, with the scene objects, timings
 * and pool it uses. SetScroll prepares a take, StartTakeScroll runs it, and the two remaining
 * public methods are its steps for a single figure.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Kestavar {

// Declared ahead because the mediator's header includes this one.
class KestavarTakeScrollViewMediator;
class Kestavar_TakeScrollMove;

// Round 2's opening: the scrolls round 1 filed lie where the bar left them, and one figure per
// scroll comes, takes it and leaps away.
class KestavarTakeScrollView : public engine::Behaviour, public IView {
public:
    // Entry i takes position i of the list given to SetScroll.
    std::vector<engine::Ref<engine::GameObject>> scrolls;
    engine::Ref<engine::GameObject> kestavarPrefab;
    float takeScrollCompleteDelay = 0.5f;
    engine::Ref<engine::Transform> kestavarStart;
    engine::Ref<engine::Transform> kestavarEnd;
    float kestavarShowDelay = 0.3f;
    // Handed to each figure's move component once, in Awake; later changes do not reach the
    // figures already made.
    float kestavarToScrollDuration = 1, kestavarOnScrollDelay = 1, kestavarToEndDuration = 1;
    std::vector<engine::Ref<Kestavar_TakeScrollMove>> kestavarPool;
    // Index of the next figure to hand out, always below the pool's size once there is a pool.
    int32_t poolCounter = 0;
    // Has two uses: the number of scrolls laid out, then, during a take, the number of figures not
    // yet finished.
    int32_t kestavarCount = 0;
    std::shared_ptr<KestavarTakeScrollViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;                // injected

    KestavarTakeScrollView() = default;
    KestavarTakeScrollView(const KestavarTakeScrollView&) = default;

    void SetScroll(int32_t count, const std::vector<engine::Vector3>& positions);
    void StartTakeScroll();
    void ShowKestavar(int32_t scrollIndex);
    void OnTakeScrollComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Kestavar
