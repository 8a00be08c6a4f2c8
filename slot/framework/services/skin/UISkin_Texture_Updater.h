#pragma once

#include "core/IListener.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/services/skin/UISkinService.h"

#include <memory>

namespace Korvane {

// Swaps the sprites below it for the skin's sprites of the same names, when it starts and
// whenever a skin is set up.
class UISkin_Texture_Updater : public engine::Behaviour {
public:
    bool updateImage = true;
    bool updateSpriteRenderer = true;
    std::shared_ptr<IListener> listener;           // injected
    std::shared_ptr<UISkinService> uiSkinService;  // injected

    void SetUpData();

protected:
    void Awake() override;
    void Start() override { SetUpData(); }
    void OnDestroy() override;
};

}  // namespace Korvane
