#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace Facebook {

// The social network's user pictures downloaded this run, the newest few: an entry added past the
// limit evicts the oldest added (a lookup does not count as use). Main thread only.
class FacebookPictureCache {
public:
    static constexpr size_t CACHE_PIC_MAX = 25;

    struct PictureData {
        std::string ID;
        // Shared with the pictures that show it.
        std::shared_ptr<engine::Texture2D> Texture;
    };

    static FacebookPictureCache& Instance();

    // The texture kept for `fbid`, or null.
    std::shared_ptr<engine::Texture2D> GetFbHeadTexture(const std::string& fbid) const;
    // Keeps `texture` for `fbid`: a known id keeps its place with the new texture.
    void AddSmallPic(const std::string& fbid, std::shared_ptr<engine::Texture2D> texture);

    const std::vector<PictureData>& pictures() const { return _picCacheQueue; }

private:
    FacebookPictureCache() = default;

    std::vector<PictureData> _picCacheQueue;
};

}  // namespace Facebook
}  // namespace Engine
