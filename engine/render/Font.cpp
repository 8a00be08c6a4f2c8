/*
 * Reads font metrics from JSON and registers that reader as the bundle loader for "Font" during
 * static initialisation.
 */
#include "engine/render/Font.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

std::shared_ptr<Font> Font::FromJson(std::string_view text, const std::string& fileName) {
    const nlohmann::json document = detail::JsonFields::ParseObject(text, fileName);
    const detail::JsonFields root(document, fileName, "");
    // The line height goes in as 0 and is filled in below, because its default depends on a font
    // size that has passed the check: 24 gives 28.8.
    auto font = std::make_shared<Font>(root.RequireString("name"), root.Integer("fontSize", 16), 0.0f);
    if (font->fontSize <= 0) root.Fail("fontSize", "must be above 0");
    font->lineHeight = root.Number("lineHeight", static_cast<float>(font->fontSize) * 1.2f);
    return font;
}

namespace {
// The constant exists for the side effect of its initialiser; nothing here reads its value.
const bool kFontLoader = [] {
    AssetLoaders::Register<Font>("Font", [](const AssetSource& source) {
        return Font::FromJson(std::string(source.bytes.begin(), source.bytes.end()), source.assetName);
    });
    return true;
}();
}  // namespace

}  // namespace engine

ENGINE_TYPE(engine::Font, "engine.Font") {
    type.Field("name", &engine::Font::name)
        .Field("fontSize", &engine::Font::fontSize)
        .Field("lineHeight", &engine::Font::lineHeight);
}
