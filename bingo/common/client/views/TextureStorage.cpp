/*
 * Holds the scene's textures under names and hands out whole arrays by name. Awake publishes the
 * instance and sizes the arrays listed in `arrays`, with every texture still empty; ListedArray
 * then gives write access to fill them, and GetArrary gives read access. A non-empty `arrays`
 * switches lookups away from the built-in fields altogether.
 */
#include "bingo/common/client/views/TextureStorage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <sstream>

ENGINE_TYPE(Korvane::Bingo::Client::TextureStorage, "Korvane.Bingo.Client.TextureStorage") {
    using C = Korvane::Bingo::Client::TextureStorage;
    type.Base<engine::Behaviour>()
        .Field("Pattern_Bingo", &C::Pattern_Bingo)
        .Field("Pattern_Bonus", &C::Pattern_Bonus)
        .Field("Pattern_Common", &C::Pattern_Common)
        .Field("Pattern_Mask", &C::Pattern_Mask)
        .Field("Hit", &C::Hit)
        .Field("arrays", &C::arrays);
}

namespace Korvane::Bingo::Client {

void TextureStorage::Awake() {
    instance_ = this;
    // Waking again rebuilds the list, which invalidates pointers handed out earlier by either
    // lookup.
    listed_.clear();
    for (const std::string& entry : arrays) {
        std::istringstream words(entry);
        std::string name;
        int32_t length = -1;
        // An entry must be exactly a name and a non-negative length: "Box 148" passes, while
        // "Box", "Box -1" and "Box 148 x" are logged and skipped.
        if (!(words >> name >> length) || length < 0 || !(words >> std::ws).eof()) {
            engine::Log::Error("TextureStorage", "a texture array needs a name and a length: \"" + entry + "\"");
            continue;
        }
        listed_.emplace_back(std::move(name), Textures(static_cast<size_t>(length)));
    }
}

TextureStorage::Textures* TextureStorage::ListedArray(std::string_view name) {
    // If a name is listed twice, the first array is found and the second is unreachable by name.
    for (auto& [listedName, textures] : listed_)
        if (listedName == name) return &textures;
    return nullptr;
}

const TextureStorage::Textures* TextureStorage::GetArrary(std::string_view name) const {
    // The test is on `arrays`, not `listed_`, so a store whose entries were all rejected still
    // answers null instead of falling back to the fields.
    if (!arrays.empty()) {
        for (const auto& [listedName, textures] : listed_)
            if (listedName == name) return &textures;
        return nullptr;
    }
    if (name == "Pattern_Bingo") return &Pattern_Bingo;
    if (name == "Hit") return &Hit;
    if (name == "Pattern_Bonus") return &Pattern_Bonus;
    if (name == "Pattern_Common") return &Pattern_Common;
    if (name == "Pattern_Mask") return &Pattern_Mask;
    return nullptr;
}

}  // namespace Korvane::Bingo::Client
