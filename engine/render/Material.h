/*
 * Holds what a material sets for its shader: one map from property name to a typed value, a
 * keyword list and a queue override. The typed getters and setters work by name, and their int32_t
 * overloads turn the id back into a name first, so both routes reach the same entry. The "_Color"
 * and "_MainTex" helpers are shorthands over those accessors. The shader is held by shared pointer
 * and supplies the queue when the material has none of its own. Renderer copies a material to give
 * one object its own values, while Graphics::Blit writes the source texture into it.
 */
#pragma once

#include "engine/render/Shader.h"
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

// Shader property values by name. Copying a material copies its values; the shader is shared.
class Material {
public:
    // Shader::Find hands out one object per name, so materials made this way share a single
    // Shader.
    Material() : Material(Shader::Find("Sprites/Default")) {}
    explicit Material(std::shared_ptr<Shader> materialShader);
    // Memberwise: values, keywords, name and queue override become separate, but a texture inside
    // a value is a shared pointer, so both materials still refer to the same texture object.
    // Renderer::InstanceAt relies on this to make a copy whose values can change alone.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    //   {"name": "Glow", "shader": "Sprites/Default", "renderQueue": 3000, "floats": {"_Speed": 1},
    //    "ints": {"_Count": 2}, "colors": {"_Color": [1, 0.5, 0, 1]}, "vectors": {"_Border": [0, 0, 4, 4]},
    //    "textureOffsets": {"_MainTex": [0, 0.5]}, "textureScales": {"_MainTex": [1, 1]}, "keywords": ["GLOW_ON"]}
    // Throws AnimationAssetError naming the file and the place of the first fault.
    static std::shared_ptr<Material> FromJson(std::string_view text, const std::string& fileName);

    std::string name;

    // A reference to the member, so it follows a later SetShader; copy the pointer to hold on to
    // the present shader.
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the values already set; properties the new shader declares read its defaults.
    void SetShader(std::shared_ptr<Shader> shader);

    // Declared by the shader, or set on this material.
    bool HasProperty(std::string_view property) const;
    // Ids come from Shader::PropertyToID. An id does not bypass the name lookup, it only adds a
    // translation in front of it.
    bool HasProperty(int32_t id) const { return HasProperty(Shader::IDToPropertyName(id)); }

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int32_t GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int32_t value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    // Offset and scale are kept under the texture's own property name, such as "_MainTex", not
    // under a separate "_ST" name.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);

    float GetFloat(int32_t id) const { return GetFloat(Shader::IDToPropertyName(id)); }
    void SetFloat(int32_t id, float value) { SetFloat(Shader::IDToPropertyName(id), value); }
    int32_t GetInt(int32_t id) const { return GetInt(Shader::IDToPropertyName(id)); }
    void SetInt(int32_t id, int32_t value) { SetInt(Shader::IDToPropertyName(id), value); }
    Color GetColor(int32_t id) const { return GetColor(Shader::IDToPropertyName(id)); }
    void SetColor(int32_t id, const Color& value) { SetColor(Shader::IDToPropertyName(id), value); }
    Vector4 GetVector(int32_t id) const { return GetVector(Shader::IDToPropertyName(id)); }
    void SetVector(int32_t id, const Vector4& value) { SetVector(Shader::IDToPropertyName(id), value); }
    std::shared_ptr<Texture2D> GetTexture(int32_t id) const { return GetTexture(Shader::IDToPropertyName(id)); }
    void SetTexture(int32_t id, std::shared_ptr<Texture2D> texture) {
        SetTexture(Shader::IDToPropertyName(id), std::move(texture));
    }
    Vector2 GetTextureOffset(int32_t id) const { return GetTextureOffset(Shader::IDToPropertyName(id)); }
    void SetTextureOffset(int32_t id, const Vector2& offset) { SetTextureOffset(Shader::IDToPropertyName(id), offset); }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // -1 means the shader's queue.
    int32_t renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue : 2000); }
    // A negative queue hands the choice back to the shader, since the getter tests for >= 0. After
    // 3000 the getter gives 3000; after -1 it gives the shader's queue, or 2000 with no shader. 0
    // counts as an override.
    void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // This is the live list, so copy it before switching keywords while walking over it.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Takes every value of `other` (not its shader).
    void CopyPropertiesFromMaterial(const Material& other);
    // Iterates in name order; use std::get_if or std::visit to read an entry, as its type varies
    // by property.
    const std::map<std::string, ShaderPropertyValue, std::less<>>& values() const { return values_; }

private:
    template <class T>
    const T* Find(std::string_view property) const;
    // Texture, offset and scale of one property live together in one TextureProperty, whose
    // initial state is no texture, offset (0, 0) and scale (1, 1).
    TextureProperty& TextureSlot(std::string_view property);

    // May be null, which renderQueue() allows for. As the object is shared, a change to its
    // renderQueue shows in the materials that have no override.
    std::shared_ptr<Shader> shader_;
    // One entry per name whatever the type, so a name cannot hold a float and a color at once.
    // std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, ShaderPropertyValue, std::less<>> values_;
    std::vector<std::string> keywords_;
    int32_t renderQueue_ = -1;
};

}  // namespace engine
