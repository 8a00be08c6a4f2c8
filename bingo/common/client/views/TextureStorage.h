#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Bingo::Client {

// The scene's pattern and hit textures in named arrays; the last one created is Instance(). By
// default the five below; a title whose store holds other arrays lists them in `arrays`, each
// as its name and its length ("Box 148"), and the store then holds those alone.
class TextureStorage : public engine::Behaviour {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;
    Textures Pattern_Bingo = Textures(84);
    Textures Pattern_Bonus = Textures(72);
    Textures Pattern_Common = Textures(48);
    Textures Pattern_Mask = Textures(4);
    Textures Hit = Textures(8);
    std::vector<std::string> arrays;

    static TextureStorage* Instance() { return instance_.Get(); }
    // Null for any other name.
    const Textures* GetArrary(std::string_view name) const;
    // The listed array of that name, to fill; null for any other name.
    Textures* ListedArray(std::string_view name);

protected:
    void Awake() override;

private:
    static inline engine::Ref<TextureStorage> instance_;
    std::vector<std::pair<std::string, Textures>> listed_;
};

}  // namespace Korvane::Bingo::Client
