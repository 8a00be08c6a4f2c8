#pragma once

#include "core/BaseEvent.h"
#include "data/tables/LanguageType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pellarine::Lobby {

// One language's picture.
struct MultiLanguageSpriteData {
    ::LanguageType LanguageType = ::LanguageType::ENG;
    std::shared_ptr<engine::Sprite> sprite;
};

// A picture that shows its language's sprite, English where a language has none of its own, and
// changes with the lobby's language while enabled.
template <class T>
class MultiLangTexture : public engine::Behaviour {
public:
    engine::Ref<T> Image;
    std::vector<MultiLanguageSpriteData> SpriteDatas;

    // The last entry of `type`, else the first English one; none (logged) when neither exists.
    std::optional<MultiLanguageSpriteData> GetSpriteData(::LanguageType type) const;
    virtual void OnLanguageChange(const Common::Event::EventParam& obj) = 0;

    MultiLangTexture() = default;
    MultiLangTexture(const MultiLangTexture&) = default;

protected:
    void Awake() override { Image = gameObject()->template GetComponent<T>(); }
    void OnEnable() override;
    void OnDisable() override;
    // The picture of the language now in use; left as it is when there is none.
    void ShowCurrent();

private:
    Common::Event::EventCallback Handler() {
        return Common::Event::EventCallback::Bind(this, &MultiLangTexture::OnLanguageChange);
    }
};

}  // namespace Pellarine::Lobby
