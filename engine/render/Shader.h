#pragma once

#include "engine/render/Texture2D.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A texture slot of a material: the texture and its "_ST" offset and scale.
struct TextureProperty {
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
};

using ShaderPropertyValue = std::variant<float, int32_t, Color, Vector4, TextureProperty>;

// A shader known by name, with the defaults of the properties it declares. Find gives a shader for
// any name; only registered names carry declared properties.
class Shader {
public:
    Shader() = default;
    explicit Shader(std::string shaderName) : name(std::move(shaderName)) {}

    // The same object for the same name, for the whole run.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Declares (or re-declares) a shader's properties and their defaults.
    static std::shared_ptr<Shader> Register(std::string name,
                                            std::map<std::string, ShaderPropertyValue, std::less<>> defaults,
                                            int32_t renderQueue = 2000);
    // A stable id per property name, shared by every material.
    static int32_t PropertyToID(std::string_view name);
    static const std::string& IDToPropertyName(int32_t id);

    bool isSupported() const { return true; }
    bool HasDeclared(std::string_view property) const { return defaults.find(property) != defaults.end(); }
    const ShaderPropertyValue* Default(std::string_view property) const;

    std::string name;
    std::map<std::string, ShaderPropertyValue, std::less<>> defaults;
    int32_t renderQueue = 2000;
};

}  // namespace engine
