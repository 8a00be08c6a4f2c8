#pragma once

#include "engine/render/Texture2D.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// The title's texture registry: up to ten named groups of textures taken from the scene's
// TextureStorage, looked up by name and index by the award and flip-book effects.
class TextureManager {
public:
    static constexpr int32_t m_iMaxTexGroup = 10;

    struct cTextureGroup {
        std::string sName;
        std::vector<std::shared_ptr<engine::Texture2D>> m_Textures;
        int32_t iNumber = 0;
    };

    // The registry, or null before Create and after OnDestory.
    static TextureManager* Instance() { return instance_.get(); }
    // A new registry replacing any other; it takes the storage's white texture.
    static TextureManager& Create();
    // The registry the bingo scene uses, with its five groups; the one there is when it exists.
    static TextureManager& CreateDefault();
    // A registry of the given groups (a title's own set), the one there is when it exists. Each
    // entry is "path name count" (a group of count textures) or "path group texture..." (named
    // single textures); an entry of fewer than three words is logged and left out.
    static TextureManager& CreateWith(const std::vector<std::string>& groups);

    void AddTextureGroup(const std::string& sPath, const std::string& sTexName, int32_t inTex);
    void AddSingleTextureToGroup(const std::string& sPath, const std::string& sGroupName,
                                 const std::vector<std::string>& sTexNames);
    int32_t FindEmptyGroup() const;
    int32_t GetTextureGroup(const std::string& sName) const;
    int32_t GetTextureCountInGroup(int32_t iGroup) const;
    std::shared_ptr<engine::Texture2D> GetTexture(int32_t iGroup, int32_t id) const;
    const std::shared_ptr<engine::Texture2D>& GetWhiteTexture() const { return m_WhiteTexture; }
    void DeInit();
    // Drops every group and the registry itself.
    static void OnDestory();

private:
    TextureManager();
    const cTextureGroup* Group(int32_t iGroup) const;

    std::shared_ptr<engine::Texture2D> m_WhiteTexture;
    std::array<std::optional<cTextureGroup>, m_iMaxTexGroup> m_pTextureGroup;
    static inline std::unique_ptr<TextureManager> instance_;
};

}  // namespace Korvane::Bingo::Client
