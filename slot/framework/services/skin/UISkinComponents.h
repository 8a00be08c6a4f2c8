#pragma once

#include "core/IListener.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/skin/UISkinService.h"

#include <memory>
#include <string>

namespace Korvane {

// Components on a game's objects that take their look from the skin service. The setting
// components look their entry up once, when created; without a skin service they turn off.
template <class T>
class UISkin_TextSettingBase : public engine::Behaviour {
public:
    engine::Color debugColor = engine::Color::white();
    engine::Ref<T> label;
    std::string id;
    std::shared_ptr<UISkinService> uiSkinService;  // injected

    virtual void UpdateSetting(const TextSetting& setting) = 0;

protected:
    void Awake() override;
};

template <class T>
class UISkin_RendererSettingBase : public engine::Behaviour {
public:
    engine::Color debugColor = engine::Color::white();
    engine::Ref<T> rendererComponent;
    std::string id;
    std::shared_ptr<UISkinService> uiSkinService;  // injected

    virtual void UpdateSetting(const RendererSetting& setting) = 0;

protected:
    void Awake() override;
};

// Colour, and exactly the entry's outlines and shadows.
class UISkin_TextSetting_Text : public UISkin_TextSettingBase<engine::Text> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};
class UISkin_TextSetting_TMP : public UISkin_TextSettingBase<engine::TextMesh> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};
class UISkin_TextSetting_TMP_UGUI : public UISkin_TextSettingBase<engine::Text> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};
class UISkin_RendererSetting_Image : public UISkin_RendererSettingBase<engine::Image> {
public:
    void UpdateSetting(const RendererSetting& setting) override;
};
class UISkin_RendererSetting_SpriteRenderer : public UISkin_RendererSettingBase<engine::SpriteRenderer> {
public:
    void UpdateSetting(const RendererSetting& setting) override;
};

// Gives every text label below it, inactive ones too, the skin's material for its font.
class UISkin_TMP_Updater : public engine::Behaviour {
public:
    std::shared_ptr<UISkinService> uiSkinService;  // injected

protected:
    void Awake() override;
    void Start() override;
};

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

class UISkin_Text_Updater : public engine::Behaviour {
public:
    std::shared_ptr<UISkinService> uiSkinService;  // injected

protected:
    void Awake() override;
};

}  // namespace Korvane
