/*
 * Describes the string and sprite entries to the engine's reflection and registers both as records
 * with the value converters, so that scene data can fill them.
 */
#include "data/models/MultiLanguageData.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

ENGINE_TYPE(MultiLanguageStringData, "MultiLanguageStringData") {
    type.Field("LanguageType", &MultiLanguageStringData::LanguageType)
        .Field("fontAsset", &MultiLanguageStringData::fontAsset)
        .Field("fontMaterial", &MultiLanguageStringData::fontMaterial);
}

ENGINE_TYPE(MultiLanguageSpriteData, "MultiLanguageSpriteData") {
    type.Field("LanguageType", &MultiLanguageSpriteData::LanguageType)
        .Field("sprite", &MultiLanguageSpriteData::sprite);
}

namespace {

// Scenes list them in the localised labels' and pictures' per-language entries.
[[maybe_unused]] const bool kRecords = [] {
    // Both calls run during static initialisation, as part of the initialiser of kRecords; the
    // bool exists only to trigger them.
    engine::ValueConverters::RegisterRecord<MultiLanguageStringData>();
    engine::ValueConverters::RegisterRecord<MultiLanguageSpriteData>();
    return true;
}();

}  // namespace
