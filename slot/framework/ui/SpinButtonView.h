#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/ui/SpinButtonViewMediator.h"
#include "slot/framework/ui/UIView.h"

#include <memory>

namespace Korvane::Slot {

// The spin button that becomes a stop button from the spin request until the win is shown.
// Exactly one of the two groups is shown once a state has reached it.
class SpinButtonView : public UIView {
public:
    engine::Ref<engine::GameObject> spinButtonGroup;   // set in the scene
    engine::Ref<engine::GameObject> stopButtonGroup;   // set in the scene
    std::shared_ptr<SpinButtonViewMediator> mediator;  // injected

    SpinButtonView() = default;
    SpinButtonView(const SpinButtonView&) = default;

    void ProcessBaseSceneUI(GameState state) override;
    void ProcessFreeSceneUI(GameState state) override;
    void ProcessLinkSceneUI(GameState state) override;
    void ProcessLuckyDrawSceneUI(GameState state) override;

    // Bound to both buttons in the scene.
    void OnSpinClick();
    // Shows the spin group when true, the stop group when false.
    void ToggleSpinStopButton(bool toggle);

protected:
    void Awake() override;
    void OnEnable() override;
    // Leaves the bus with its mediator, so a disabled button hears nothing.
    void OnDisable() override;

private:
    void ProcessReelSceneUI(GameState state);
};

}  // namespace Korvane::Slot
