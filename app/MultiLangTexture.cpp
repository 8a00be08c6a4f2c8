#include "app/MultiLangTexture.h"

#include "core/EventManager.h"
#include "data/tables/LanguageManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

namespace Pellarine::Lobby {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

const char* NameOf(::LanguageType type) {
    switch (type) {
        case ::LanguageType::ENG: return "ENG";
        case ::LanguageType::SPA: return "SPA";
        case ::LanguageType::POR: return "POR";
        case ::LanguageType::PLI: return "PLI";
        case ::LanguageType::TCH: return "TCH";
    }
    return "0";
}

}  // namespace

template <class T>
std::optional<MultiLanguageSpriteData> MultiLangTexture<T>::GetSpriteData(::LanguageType type) const {
    std::optional<MultiLanguageSpriteData> found;
    for (const MultiLanguageSpriteData& data : SpriteDatas) {
        if (data.LanguageType == ::LanguageType::ENG) {
            found = data;
            break;
        }
    }
    for (const MultiLanguageSpriteData& data : SpriteDatas)
        if (data.LanguageType == type) found = data;
    if (!found)
        engine::Log::Error("MultiLangTexture",
                           std::string("[MultiLangTexture]:Language:") + NameOf(type) + " is NULL!!!");
    return found;
}

template <class T>
void MultiLangTexture<T>::OnEnable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->AddCallbackOnce(LobbyUpdate::ChangeLanguage, Handler());
    OnLanguageChange(nullptr);
}

template <class T>
void MultiLangTexture<T>::OnDisable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->RemoveCallback(LobbyUpdate::ChangeLanguage, Handler());
}

template <class T>
void MultiLangTexture<T>::ShowCurrent() {
    const auto data = GetSpriteData(LanguageManager::GetLanguageType());
    if (data && Image) Image->SetSprite(data->sprite);
}

template class MultiLangTexture<engine::Image>;
template class MultiLangTexture<engine::SpriteRenderer>;

void MultiLangTexture_Image::OnLanguageChange(const Common::Event::EventParam&) { ShowCurrent(); }
void MultiLangTexture_SpriteRenderer::OnLanguageChange(const Common::Event::EventParam&) { ShowCurrent(); }

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::MultiLangTexture_Image, "Pellarine.Lobby.MultiLangTexture_Image") {
    type.Base<engine::Behaviour>();
}
ENGINE_TYPE(Pellarine::Lobby::MultiLangTexture_SpriteRenderer, "Pellarine.Lobby.MultiLangTexture_SpriteRenderer") {
    type.Base<engine::Behaviour>();
}
