/*
 * Copies a fixed set of text-shader properties from one material to another. A table pairs each
 * property name with its value type, the names are turned into ids on first use, and the copy loop
 * walks table and ids together by index.
 */
#include "slot/framework/services/render/TMP_MaterialCopyHandler.h"

#include <array>
#include <cstdint>

namespace Korvane {

namespace {

// Selects the getter and setter pair used for a property.
enum class Kind { Texture, Float, Color, Vector };

// One row of the table below. Adding a row means raising the array's count too: too low a count
// does not compile, and too high a count leaves a row with a null name.
struct Property {
    const char* name;
    Kind kind;
};

// In copy order.
constexpr std::array<Property, 39> kProperties{{
    {"_FaceTex", Kind::Texture},        {"_FaceUVSpeedX", Kind::Float},       {"_FaceUVSpeedY", Kind::Float},
    {"_FaceColor", Kind::Color},        {"_FaceDilate", Kind::Float},         {"_OutlineColor", Kind::Color},
    {"_OutlineTex", Kind::Texture},     {"_OutlineUVSpeedX", Kind::Float},    {"_OutlineUVSpeedY", Kind::Float},
    {"_OutlineWidth", Kind::Float},     {"_OutlineSoftness", Kind::Float},    {"_Bevel", Kind::Float},
    {"_BevelOffset", Kind::Float},      {"_BevelWidth", Kind::Float},         {"_BevelClamp", Kind::Float},
    {"_BevelRoundness", Kind::Float},   {"_LightAngle", Kind::Float},         {"_SpecularColor", Kind::Color},
    {"_SpecularPower", Kind::Float},    {"_Reflectivity", Kind::Float},       {"_Diffuse", Kind::Float},
    {"_Ambient", Kind::Float},          {"_BumpMap", Kind::Texture},          {"_BumpOutline", Kind::Float},
    {"_BumpFace", Kind::Float},         {"_ReflectFaceColor", Kind::Color},   {"_ReflectOutlineColor", Kind::Color},
    {"_Cube", Kind::Texture},           {"_EnvMatrixRotation", Kind::Vector}, {"_UnderlayColor", Kind::Color},
    {"_UnderlayOffsetX", Kind::Float},  {"_UnderlayOffsetY", Kind::Float},    {"_UnderlayDilate", Kind::Float},
    {"_UnderlaySoftness", Kind::Float}, {"_GlowColor", Kind::Color},          {"_GlowOffset", Kind::Float},
    {"_GlowInner", Kind::Float},        {"_GlowOuter", Kind::Float},          {"_GlowPower", Kind::Float},
}};

// Property ids, looked up once.
const std::array<int32_t, kProperties.size()>& PropertyIds() {
    // Filled on the first call and reused after that; the language makes this initialisation run
    // once even with several threads.
    static const std::array<int32_t, kProperties.size()> ids = [] {
        std::array<int32_t, kProperties.size()> out{};
        // Keeps the table's order, so ids[i] belongs to kProperties[i].
        for (size_t i = 0; i < kProperties.size(); ++i) out[i] = engine::Shader::PropertyToID(kProperties[i].name);
        return out;
    }();
    return ids;
}

}  // namespace

// Overwrites the target's value for each listed property and leaves its shader and unlisted
// properties as they are.
void TMP_MaterialCopyHandler::SetMaterialproperties(engine::Material& targetMaterial,
                                                    const engine::Material& fromMaterial) {
    const auto& ids = PropertyIds();
    for (size_t i = 0; i < kProperties.size(); ++i) {
        const int32_t id = ids[i];
        // There is no default case, so a new Kind needs its own line here or its properties are
        // not copied.
        switch (kProperties[i].kind) {
            case Kind::Texture: targetMaterial.SetTexture(id, fromMaterial.GetTexture(id)); break;
            case Kind::Float: targetMaterial.SetFloat(id, fromMaterial.GetFloat(id)); break;
            case Kind::Color: targetMaterial.SetColor(id, fromMaterial.GetColor(id)); break;
            case Kind::Vector: targetMaterial.SetVector(id, fromMaterial.GetVector(id)); break;
        }
    }
}

}  // namespace Korvane
