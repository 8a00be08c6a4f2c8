#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/LoadingViewMediator.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

// The in-game loading bar: it follows the loading progress smoothly, with a percentage and the
// game's version. When the lobby loaded the game, the lobby's own loading screen is shown and
// this view's canvas is switched off.
class LoadingView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LoadingViewMediator> mediator;  // injected
    engine::Ref<engine::Slider> slider;             // the slider on the same object
    float targetVal = 0;
    float smoothVelocity = 0;
    engine::Ref<engine::Text> progressLabel;  // optional
    engine::Ref<engine::Text> versionLabel;

    LoadingView() = default;
    LoadingView(const LoadingView&) = default;

    void SetVersion(const std::string& version);
    void SetProgress(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Korvane::Slot
