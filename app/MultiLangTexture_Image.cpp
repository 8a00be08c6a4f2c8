/*
 * Swaps a UI image's sprite when the language changes and registers the component for reflection.
 */
#include "app/MultiLangTexture_Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace Pellarine::Lobby {

void MultiLangTexture_Image::OnLanguageChange(const Common::Event::EventParam&) { ShowCurrent(); }

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::MultiLangTexture_Image, "Pellarine.Lobby.MultiLangTexture_Image") {
    using Picture = Pellarine::Lobby::MultiLangTexture_Image;
    // Image and SpriteDatas belong to the base template, so the casts turn their member pointers
    // into ones of Picture.
    type.Base<engine::Behaviour>()
        .Field("Image", static_cast<decltype(Picture::Image) Picture::*>(&Picture::Image))
        .Field("SpriteDatas", static_cast<decltype(Picture::SpriteDatas) Picture::*>(&Picture::SpriteDatas));
}
