/*
 * Applies the current skin to a game's objects. Setting components inject the skin service in
 * Awake, look up their id and pass the entry to UpdateSetting, which colours the component they
 * drive; they do this once, so the skin has to be in the service before they are created. Two of
 * the updaters instead walk their child objects and replace materials or sprites by name. The
 * texture updater also listens for the skin set-up broadcast, so it catches a skin that arrives
 * later.
 */
#include "slot/framework/services/skin/UISkinComponents.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Shadow.h"
#include "slot/framework/services/skin/UISkinEvent.h"

namespace Korvane {

namespace {

// Injects `self`; without a skin service it turns off, else it takes the component it drives and
// applies its entry when the skin has one.
template <class Self, class T, class Find>
void TakeSkinEntry(Self& self, engine::Ref<T>& driven, Find find) {
    Injector::Inject(&self);
    if (!self.uiSkinService) {
        self.SetEnabled(false);
        return;
    }
    // This runs before the lookup, so the driven reference is replaced even when the skin has no
    // entry for the id; the authored look then stays.
    driven = self.gameObject()->template GetComponent<T>();
    if (auto setting = find(*self.uiSkinService, self.id)) self.UpdateSetting(*setting);
}

}  // namespace

// Defined in this source file, so a setting component over a new T needs its instantiation here to
// link.
template <class T>
void UISkin_TextSettingBase<T>::Awake() {
    TakeSkinEntry(*this, label, [](const UISkinService& skin, const std::string& id) { return skin.GetTextSetting(id); });
}

template <class T>
void UISkin_RendererSettingBase<T>::Awake() {
    TakeSkinEntry(*this, rendererComponent,
                  [](const UISkinService& skin, const std::string& id) { return skin.GetRendererSetting(id); });
}

namespace {

// Replaces the effects of kind E (outlines, or shadows that are not outlines) with one per entry.
template <class E>
void ReplaceEffects(engine::GameObject& object, const std::vector<TextSetting_ExtraSetting>& entries) {
    // An outline is also a shadow, so this list holds both kinds and each call keeps to its own.
    // On an object with one outline and one plain shadow, E = Outline destroys the first and E =
    // Shadow the second. An empty entry list leaves no effects of that kind.
    for (engine::Shadow* effect : object.GetComponents<engine::Shadow>()) {
        const bool isOutline = dynamic_cast<engine::Outline*>(effect) != nullptr;
        if (isOutline == std::is_same_v<E, engine::Outline>) engine::Object::DestroyImmediate(effect);
    }
    for (const TextSetting_ExtraSetting& entry : entries) {
        E* effect = object.AddComponent<E>();
        effect->SetEffectDistance(entry.offset);
        effect->SetEffectColor(entry.color);
        effect->SetUseGraphicAlpha(entry.useGraphicAlpha);
    }
}

}  // namespace

// The colour needs a label, but the effects are rebuilt on the object with or without one. The
// shadow pass skips the outlines that the pass before it has just added.
void UISkin_TextSetting_Text::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->SetColor(setting.color);
    ReplaceEffects<engine::Outline>(*gameObject(), setting.outlineSettings);
    ReplaceEffects<engine::Shadow>(*gameObject(), setting.shadowSetting);
}

// Takes only the colour; the entry's outlines and shadows are ignored here and in the UGUI
// variant.
void UISkin_TextSetting_TMP::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->color = setting.color;
}

void UISkin_TextSetting_TMP_UGUI::UpdateSetting(const TextSetting& setting) {
    debugColor = setting.color;
    if (label) label->SetColor(setting.color);
}

void UISkin_RendererSetting_Image::UpdateSetting(const RendererSetting& setting) {
    debugColor = setting.color;
    if (rendererComponent) rendererComponent->SetColor(setting.color);
}

void UISkin_RendererSetting_SpriteRenderer::UpdateSetting(const RendererSetting& setting) {
    debugColor = setting.color;
    if (rendererComponent) rendererComponent->color = setting.color;
}

void UISkin_TMP_Updater::Awake() { Injector::Inject(this); }

void UISkin_TMP_Updater::Start() {
    if (!uiSkinService) return;
    for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        std::shared_ptr<engine::Material> material;
        // A label whose material the skin doesn't know keeps what it has. On success the material
        // is non-null, so its name can be logged.
        if (!uiSkinService->GetTMPMaterial(label->font(), label->material(), material)) continue;
        engine::Log::Info("Korvane.UISkin_TMP_Updater", "Get fontSharedMaterial : " + material->name);
        label->SetMaterial(material);
    }
}

void UISkin_Texture_Updater::Awake() {
    Injector::Inject(this);
    if (listener) listener->AddListener(this);
}

// Undoes Awake's registration, since the listener was given a pointer to this component and must
// not call it once it is gone.
void UISkin_Texture_Updater::OnDestroy() {
    if (listener) listener->RemoveListener(this);
}

namespace {

template <class R>
void SwapSprites(engine::GameObject& root, const UISkinService& skin) {
    for (R* renderer : root.GetComponentsInChildren<R>(true)) {
        if (!renderer->sprite()) continue;
        // The lookup goes by the current sprite's name, and the skin's sprite carries the same
        // name, so a later run can match again under a new skin. A name the skin lacks gives null
        // and leaves the sprite alone.
        if (std::shared_ptr<engine::Sprite> sprite = skin.GetSprite(renderer->sprite()->name)) renderer->SetSprite(sprite);
    }
}

}  // namespace

void UISkin_Texture_Updater::SetUpData() {
    if (!uiSkinService) return;
    if (updateImage) SwapSprites<engine::Image>(*gameObject(), *uiSkinService);
    if (updateSpriteRenderer) SwapSprites<engine::SpriteRenderer>(*gameObject(), *uiSkinService);
}

void UISkin_Text_Updater::Awake() { Injector::Inject(this); }

}  // namespace Korvane

namespace {

// The fields live in the class templates; the registry takes them as the concrete class's.
#define SKIN_FIELD(C, name, ...) Field(#name, static_cast<decltype(C::name) C::*>(&C::name) __VA_OPT__(, ) __VA_ARGS__)

// The type of label differs between the concrete classes, so the macro's decltype picks it up per
// C. The cast is needed because &C::label points to a member of the base template, not of C.
template <class C>
void TextSettingFields(engine::TypeBuilder<C>& type) {
    type.template Base<engine::Behaviour>()
        .SKIN_FIELD(C, debugColor)
        .SKIN_FIELD(C, label)
        .SKIN_FIELD(C, id)
        .SKIN_FIELD(C, uiSkinService, {{"inject"}});
}

template <class C>
void RendererSettingFields(engine::TypeBuilder<C>& type) {
    type.template Base<engine::Behaviour>()
        .SKIN_FIELD(C, debugColor)
        .SKIN_FIELD(C, rendererComponent)
        .SKIN_FIELD(C, id)
        .SKIN_FIELD(C, uiSkinService, {{"inject"}});
}

}  // namespace

ENGINE_TYPE(Korvane::UISkin_TextSetting_Text, "Korvane.UISkin_TextSetting_Text") { TextSettingFields(type); }
ENGINE_TYPE(Korvane::UISkin_TextSetting_TMP, "Korvane.UISkin_TextSetting_TMP") { TextSettingFields(type); }
ENGINE_TYPE(Korvane::UISkin_TextSetting_TMP_UGUI, "Korvane.UISkin_TextSetting_TMP_UGUI") { TextSettingFields(type); }
ENGINE_TYPE(Korvane::UISkin_RendererSetting_Image, "Korvane.UISkin_RendererSetting_Image") { RendererSettingFields(type); }
ENGINE_TYPE(Korvane::UISkin_RendererSetting_SpriteRenderer, "Korvane.UISkin_RendererSetting_SpriteRenderer") {
    RendererSettingFields(type);
}
ENGINE_TYPE(Korvane::UISkin_TMP_Updater, "Korvane.UISkin_TMP_Updater") {
    type.Base<engine::Behaviour>().Field("uiSkinService", &Korvane::UISkin_TMP_Updater::uiSkinService, {{"inject"}});
}
// The attribute ties SetUpData to ON_SKIN_SETUP, so the broadcast runs the same swap as Start.
ENGINE_TYPE(Korvane::UISkin_Texture_Updater, "Korvane.UISkin_Texture_Updater") {
    using Korvane::UISkin_Texture_Updater;
    type.Base<engine::Behaviour>()
        .Field("updateImage", &UISkin_Texture_Updater::updateImage)
        .Field("updateSpriteRenderer", &UISkin_Texture_Updater::updateSpriteRenderer)
        .Field("listener", &UISkin_Texture_Updater::listener, {{"inject"}})
        .Field("uiSkinService", &UISkin_Texture_Updater::uiSkinService, {{"inject"}})
        .Method("SetUpData", &UISkin_Texture_Updater::SetUpData, {MessageListenerAttribute(Korvane::UISkinEvent::ON_SKIN_SETUP)});
}
ENGINE_TYPE(Korvane::UISkin_Text_Updater, "Korvane.UISkin_Text_Updater") {
    type.Base<engine::Behaviour>().Field("uiSkinService", &Korvane::UISkin_Text_Updater::uiSkinService, {{"inject"}});
}
