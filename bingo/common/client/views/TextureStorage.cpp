#include "bingo/common/client/views/TextureStorage.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Client::TextureStorage, "Korvane.Bingo.Client.TextureStorage") {
    using C = Korvane::Bingo::Client::TextureStorage;
    type.Base<engine::Behaviour>()
        .Field("Pattern_Bingo", &C::Pattern_Bingo)
        .Field("Pattern_Bonus", &C::Pattern_Bonus)
        .Field("Pattern_Common", &C::Pattern_Common)
        .Field("Pattern_Mask", &C::Pattern_Mask)
        .Field("Hit", &C::Hit);
}

namespace Korvane::Bingo::Client {

const TextureStorage::Textures* TextureStorage::GetArrary(std::string_view name) const {
    if (name == "Pattern_Bingo") return &Pattern_Bingo;
    if (name == "Hit") return &Hit;
    if (name == "Pattern_Bonus") return &Pattern_Bonus;
    if (name == "Pattern_Common") return &Pattern_Common;
    if (name == "Pattern_Mask") return &Pattern_Mask;
    return nullptr;
}

}  // namespace Korvane::Bingo::Client
