/*
 * Does the same for a world sprite: a language change leads to ShowCurrent, whatever the event
 * carries.
 */
#include "app/MultiLangTexture_SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Pellarine::Lobby {

void MultiLangTexture_SpriteRenderer::OnLanguageChange(const Common::Event::EventParam&) { ShowCurrent(); }

}  // namespace Pellarine::Lobby

// Registered apart from the UI image variant, since each instance of the template is a type of its
// own.
ENGINE_TYPE(Pellarine::Lobby::MultiLangTexture_SpriteRenderer, "Pellarine.Lobby.MultiLangTexture_SpriteRenderer") {
    using Picture = Pellarine::Lobby::MultiLangTexture_SpriteRenderer;
    type.Base<engine::Behaviour>()
        .Field("Image", static_cast<decltype(Picture::Image) Picture::*>(&Picture::Image))
        .Field("SpriteDatas", static_cast<decltype(Picture::SpriteDatas) Picture::*>(&Picture::SpriteDatas));
}
