#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class BaseGameBackgroundMediator;

// The base game's background entrance, with a camera shake into it.
class BaseGameBackgroundView : public engine::Behaviour, public IView {
public:
    static constexpr const char* ENTER_ANIMATION = "Base_BackgroundEnter";

    std::shared_ptr<BaseGameBackgroundMediator> mediator;  // injected
    engine::Ref<SymbolView> animation;
    int32_t cameraTypeIndex = 0;
    float cameraShakeDelayTime = 1;

    BaseGameBackgroundView() = default;
    BaseGameBackgroundView(const BaseGameBackgroundView&) = default;

    void PlayLandingAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntranceEnd();

    bool entering_ = false;  // the entrance plays and its end is not yet reported
};

}  // namespace Korvane::Slot::Ellowyn
