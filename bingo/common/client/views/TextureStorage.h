#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvane::Bingo::Client {

// The scene's pattern and hit textures in five named arrays; the last one created is Instance().
class TextureStorage : public engine::Behaviour {
public:
    using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;
    Textures Pattern_Bingo = Textures(84);
    Textures Pattern_Bonus = Textures(72);
    Textures Pattern_Common = Textures(48);
    Textures Pattern_Mask = Textures(4);
    Textures Hit = Textures(8);

    static TextureStorage* Instance() { return instance_.Get(); }
    // Null for any other name.
    const Textures* GetArrary(std::string_view name) const;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<TextureStorage> instance_;
};

}  // namespace Korvane::Bingo::Client
