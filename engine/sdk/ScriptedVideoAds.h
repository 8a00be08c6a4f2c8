#pragma once

#include "engine/sdk/IVideoAds.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

// The video-ads network of the tests. Supported and ready as the test sets; Initialize takes effect
// on the next pump; a show's result comes on the next pump, as `showResults` says.
class ScriptedVideoAds : public IVideoAds, public ScriptedService {
public:
    bool supported = true;
    bool ready = true;
    Script<VideoAdsShowResult> showResults;

    void Pump() override { DeliverPending("ScriptedVideoAds"); }
    bool IsSupported() const override { return supported; }
    void Initialize(std::string gameId) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string&) const override { return initialized_ && ready; }
    void Show(const std::string& placementId, std::function<void(VideoAdsShowResult)> onResult) override;

private:
    bool initialized_ = false;
};

}  // namespace engine::sdk
