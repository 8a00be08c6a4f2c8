#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Color.h"
#include "slot/framework/services/skin/UISkinService.h"
#include "slot/framework/services/skin/UISkinSettingEntry.h"
#include "slot/framework/services/skin/UISkinSettings.h"

#include <memory>
#include <string>

namespace Korvane {

// A component on a game's object that takes its colour from the skin service: it looks its
// entry up once, when created; without a skin service it turns off.
template <class T>
class UISkin_RendererSettingBase : public engine::Behaviour {
public:
    engine::Color debugColor = engine::Color::white();
    engine::Ref<T> rendererComponent;
    std::string id;
    std::shared_ptr<UISkinService> uiSkinService;  // injected

    virtual void UpdateSetting(const RendererSetting& setting) = 0;

protected:
    void Awake() override {
        TakeSkinEntry(*this, rendererComponent,
                      [](const UISkinService& skin, const std::string& id) { return skin.GetRendererSetting(id); });
    }
};

}  // namespace Korvane
