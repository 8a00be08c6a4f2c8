/*
 * Swaps a picture's sprite to match the current language, for both UI images and world sprites.
 * Enabling subscribes to the lobby's language event and refreshes at once; disabling unsubscribes.
 */
#include "app/MultiLangTexture.h"

#include "core/EventManager.h"
#include "data/models/MultiLanguageData.h"
#include "data/tables/LanguageManager.h"
#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"

namespace Pellarine::Lobby {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

template <class T>
std::optional<MultiLanguageSpriteData> MultiLangTexture<T>::GetSpriteData(::LanguageType type) const {
    // The entry is copied out, so the result stays valid if SpriteDatas changes later. A language
    // without an entry is logged and gives an empty optional.
    std::optional<MultiLanguageSpriteData> found;
    if (const MultiLanguageSpriteData* entry = LastLanguageEntry(SpriteDatas, type)) found = *entry;
    if (!found)
        engine::Log::Error("MultiLangTexture", "[MultiLangTexture]:Language:" + LanguageTypeName(type) + " is NULL!!!");
    return found;
}

template <class T>
void MultiLangTexture<T>::OnEnable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->AddCallbackOnce(LobbyUpdate::ChangeLanguage, Handler());
    // Covers a language change missed while disabled.
    OnLanguageChange(nullptr);
}

template <class T>
void MultiLangTexture<T>::OnDisable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->RemoveCallback(LobbyUpdate::ChangeLanguage, Handler());
}

template <class T>
void MultiLangTexture<T>::ShowCurrent() {
    const auto data = GetSpriteData(LanguageManager::GetLanguageType());
    // Without an entry for the language the picture keeps the sprite it already has.
    if (data && Image) Image->SetSprite(data->sprite);
}

// The templates are defined in this unit, so another component type needs its own line here.
template class MultiLangTexture<engine::Image>;
template class MultiLangTexture<engine::SpriteRenderer>;

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::MultiLanguageSpriteData, "Pellarine.Lobby.MultiLanguageSpriteData") {
    using Data = Pellarine::Lobby::MultiLanguageSpriteData;
    type.Field("LanguageType", &Data::LanguageType).Field("sprite", &Data::sprite);
}

namespace {

// Scenes list them in a picture's per-language entries.
[[maybe_unused]] const bool kRecords = [] {
    // Runs during static initialisation; the bool exists only to trigger the call.
    engine::ValueConverters::RegisterRecord<Pellarine::Lobby::MultiLanguageSpriteData>();
    return true;
}();

}  // namespace
