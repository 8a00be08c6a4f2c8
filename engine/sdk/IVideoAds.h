#pragma once

#include "engine/sdk/IService.h"

#include <functional>
#include <string>

namespace engine::sdk {

// How a shown video-ads placement ended; the numbers are the network's own.
enum class VideoAdsShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// A video-ads network: initialised once with the game's id, it then readies placements by name.
// A show ends with its result callback on a later pump.
class IVideoAds : public IService {
public:
    virtual bool IsSupported() const = 0;
    virtual void Initialize(std::string gameId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, std::function<void(VideoAdsShowResult)> onResult) = 0;
};

}  // namespace engine::sdk
