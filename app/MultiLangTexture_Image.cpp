#include "app/MultiLangTexture_Image.h"

#include "engine/reflect/TypeBuilder.h"

namespace Pellarine::Lobby {

void MultiLangTexture_Image::OnLanguageChange(const Common::Event::EventParam&) { ShowCurrent(); }

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::MultiLangTexture_Image, "Pellarine.Lobby.MultiLangTexture_Image") {
    type.Base<engine::Behaviour>();
}
