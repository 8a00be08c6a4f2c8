#include "engine/sdk/ScriptedVideoAds.h"

namespace engine::sdk {

void ScriptedVideoAds::Initialize(std::string gameId) {
    Record("Initialize", {gameId});
    Post([this] { initialized_ = true; });
}

void ScriptedVideoAds::Show(const std::string& placementId, std::function<void(VideoAdsShowResult)> onResult) {
    Record("Show", {placementId});
    const VideoAdsShowResult result =
        IsReady(placementId) ? showResults.Next(VideoAdsShowResult::Finished) : VideoAdsShowResult::Failed;
    Post([onResult = std::move(onResult), result] { CallIfSet(onResult, result); });
}

}  // namespace engine::sdk
