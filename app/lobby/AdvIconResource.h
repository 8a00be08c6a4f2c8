#pragma once

#include "data/models/LobbyData.h"
#include "engine/loop/Coroutine.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The side-icon operations of an advert record: its bundle name and path for the current
// language, the load of its sprite, and forgetting it.
class AdvIconResource {
public:
    // The advert row's bundle name in lower case; empty for a row the book lacks.
    static std::string BundleName(const AdvIconSingleData& data);
    // "advside/<bundle name>/<language>".
    static std::string Path(const AdvIconSingleData& data);
    // After 0.1 seconds loads the sprite into AdvIcon, then calls `CompleteCallBack` with the
    // advert row id. A record let go meanwhile is not written.
    static engine::Coroutine LoadAdvIconResource(std::weak_ptr<AdvIconSingleData> data,
                                                 std::function<void(int32_t)> CompleteCallBack);
    static void ClearSprite(AdvIconSingleData& data) { data.AdvIcon.reset(); }
    // The loaded sprite, or none.
    static std::shared_ptr<engine::Sprite> IconSprite(const AdvIconSingleData& data);
};
