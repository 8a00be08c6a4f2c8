/*
 * Declares a component that holds the injected skin service and overrides only Awake.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/services/skin/UISkinService.h"

#include <memory>

namespace Korvane {

class UISkin_Text_Updater : public engine::Behaviour {
public:
    std::shared_ptr<UISkinService> uiSkinService;  // injected

protected:
    void Awake() override;
};

}  // namespace Korvane
