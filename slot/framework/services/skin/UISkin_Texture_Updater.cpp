/*
 * Replaces sprites under an object with the skin's sprites of the same name. Awake injects the
 * dependencies and subscribes, Start does a first pass, and the skin setup message calls SetUpData
 * again through the attribute on its reflected method. OnDestroy ends the subscription.
 */
#include "slot/framework/services/skin/UISkin_Texture_Updater.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "slot/framework/services/skin/UISkinEvent.h"

namespace Korvane {

// Injection comes first because listener is null until then.
void UISkin_Texture_Updater::Awake() {
    Injector::Inject(this);
    if (listener) listener->AddListener(this);
}

// The listener was given a plain pointer to this component, so it has to be withdrawn before the
// component is gone.
void UISkin_Texture_Updater::OnDestroy() {
    if (listener) listener->RemoveListener(this);
}

namespace {

template <class R>
void SwapSprites(engine::GameObject& root, const UISkinService& skin) {
    for (R* renderer : root.GetComponentsInChildren<R>(true)) {
        // The current sprite's name is the lookup key, so a renderer without a sprite cannot be
        // matched.
        if (!renderer->sprite()) continue;
        // A sprite unknown to the skin stays in place.
        if (std::shared_ptr<engine::Sprite> sprite = skin.GetSprite(renderer->sprite()->name))
            renderer->SetSprite(sprite);
    }
}

}  // namespace

// Safe to call repeatedly: each pass looks up whatever sprites are shown at that moment.
void UISkin_Texture_Updater::SetUpData() {
    if (!uiSkinService) return;
    if (updateImage) SwapSprites<engine::Image>(*gameObject(), *uiSkinService);
    if (updateSpriteRenderer) SwapSprites<engine::SpriteRenderer>(*gameObject(), *uiSkinService);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_Texture_Updater, "Korvane.UISkin_Texture_Updater") {
    using Korvane::UISkin_Texture_Updater;
    type.Base<engine::Behaviour>()
        .Field("updateImage", &UISkin_Texture_Updater::updateImage)
        .Field("updateSpriteRenderer", &UISkin_Texture_Updater::updateSpriteRenderer)
        .Field("listener", &UISkin_Texture_Updater::listener, {{"inject"}})
        .Field("uiSkinService", &UISkin_Texture_Updater::uiSkinService, {{"inject"}})
        .Method("SetUpData", &UISkin_Texture_Updater::SetUpData,
                {MessageListenerAttribute(Korvane::UISkinEvent::ON_SKIN_SETUP)});
}
