/*
 * Keeps user pictures in a vector ordered by first insertion and finds them by a linear scan over
 * the ids, with one shared instance behind Instance().
 */
#include "lobby/social/FacebookPictureCache.h"

#include <algorithm>

namespace Engine {
namespace Facebook {

FacebookPictureCache& FacebookPictureCache::Instance() {
    static FacebookPictureCache cache;
    return cache;
}

std::shared_ptr<engine::Texture2D> FacebookPictureCache::GetFbHeadTexture(const std::string& fbid) const {
    const auto matches = std::count_if(_picCacheQueue.begin(), _picCacheQueue.end(),
                                       [&](const PictureData& picture) { return picture.ID == fbid; });
    // AddSmallPic keeps ids unique, so anything but one match means the id is absent; returning
    // here also keeps the find_if below from dereferencing end().
    if (matches != 1) return nullptr;
    return std::find_if(_picCacheQueue.begin(), _picCacheQueue.end(),
                        [&](const PictureData& picture) { return picture.ID == fbid; })
        ->Texture;
}

void FacebookPictureCache::AddSmallPic(const std::string& fbid, std::shared_ptr<engine::Texture2D> texture) {
    const auto matches = std::count_if(_picCacheQueue.begin(), _picCacheQueue.end(),
                                       [&](const PictureData& picture) { return picture.ID == fbid; });
    if (matches == 1) {
        std::find_if(_picCacheQueue.begin(), _picCacheQueue.end(), [&](const PictureData& picture) {
            return picture.ID == fbid;
        })->Texture = std::move(texture);
    } else {
        _picCacheQueue.push_back(PictureData{fbid, std::move(texture)});
    }
    // A call adds at most one entry, so one erase restores the limit: the 26th id pushes out the
    // entry at index 0.
    if (_picCacheQueue.size() > CACHE_PIC_MAX) _picCacheQueue.erase(_picCacheQueue.begin());
}

}  // namespace Facebook
}  // namespace Engine
