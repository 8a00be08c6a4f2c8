#include "engine/assets/AssetBundle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <stdexcept>

namespace engine {

namespace {

std::shared_ptr<Texture2D> DecodeTexture(const AssetSource& source) {
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(source.bytes)) {
        throw std::runtime_error(source.entry + " is neither a PNG nor a JPEG image");
    }
    size_t slash = source.assetName.find_last_of('/');
    texture->name = slash == std::string::npos ? source.assetName : source.assetName.substr(slash + 1);
    return texture;
}

// Images in bundles: a texture, or a sprite over the whole texture.
[[maybe_unused]] const bool kImageLoaders = [] {
    AssetLoaders::Register<Texture2D>("Texture2D", DecodeTexture);
    AssetLoaders::Register<Sprite>("Sprite", [](const AssetSource& source) {
        auto texture = DecodeTexture(source);
        return Sprite::Create(texture, texture->name);
    });
    return true;
}();

}  // namespace

}  // namespace engine

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::Rect, "engine.Rect") {
    type.Field("x", &engine::Rect::x)
        .Field("y", &engine::Rect::y)
        .Field("width", &engine::Rect::width)
        .Field("height", &engine::Rect::height);
}

// Rectangles (a raw image's uvRect, a sprite's rect) read from files as {"x", "y", "width", "height"}.
[[maybe_unused]] static const bool kRectRecord = [] {
    engine::ValueConverters::RegisterRecord<engine::Rect>();
    return true;
}();
