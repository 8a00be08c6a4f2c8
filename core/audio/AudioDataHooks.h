#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drevon::AudioV2 {

// How the audio layer reaches the data layer above it, which sets these at start-up. Unset, the
// data-storage cache holds nothing and no bundle loads.
struct AudioDataHooks {
    // The object the data-storage cache holds under key and version; empty when none.
    static inline std::function<engine::Any(const std::string& key, int32_t version)> GetFromDataStorage;
    // A step routine that loads the bundle at key and version for the named objects, keeps nothing
    // in the data-storage cache, and leaves the request's main data in *mainData (empty on failure).
    static inline std::function<engine::Coroutine(const std::string& key, int32_t version,
                                                  std::vector<std::string> objectKeys,
                                                  std::shared_ptr<engine::Any> mainData)>
        LoadBundle;
};

}  // namespace Drevon::AudioV2
