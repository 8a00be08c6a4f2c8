#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/services/skin/UISkinService.h"

#include <memory>

namespace Korvane {

// Gives every text label below it, inactive ones too, the skin's material for its font.
class UISkin_TMP_Updater : public engine::Behaviour {
public:
    std::shared_ptr<UISkinService> uiSkinService;  // injected

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Korvane
