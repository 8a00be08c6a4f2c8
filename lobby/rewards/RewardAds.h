#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "core/BaseEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardAdsHandler.h"
#include "lobby/rewards/RewardAnimMag.h"

// The rewarded-advert button of the bottom bar: the play button while the server allows a video,
// else the countdown to the next one.
class RewardAds : public LobbyBarWidget {
public:
    engine::Ref<engine::GameObject> AdsPlayButton;
    engine::Ref<engine::Text> AdsCountTimeText;
    engine::Ref<engine::GameObject> AdsFreeCoinText;
    // Plays while a video may be watched.
    engine::Ref<::RewardAnimMag> RewardAnimMag;
    // The one handler of the run, made by the first Init and kept to the end (its countdown timers
    // must not outlive the timer service at exit).
    static inline RewardAdsHandler* _rewardAdsHandler = nullptr;

    RewardAds() = default;
    RewardAds(const RewardAds& other)
        : LobbyBarWidget(other),
          AdsPlayButton(other.AdsPlayButton),
          AdsCountTimeText(other.AdsCountTimeText),
          AdsFreeCoinText(other.AdsFreeCoinText),
          RewardAnimMag(other.RewardAnimMag) {}

    engine::Coroutine Init() override;
    void BackToLobbyUpdate() override;
    void SetAdsStatus();
    void OnPlayAds();
    // The bar's tap on the button.
    void OnClick() override { OnPlayAds(); }
    void OnAdFinished();
    void OnAdClose() {}
    void RemoveEvent();

protected:
    void OnDisable() override { RemoveEvent(); }
    void OnDestroy() override { RemoveEvent(); }

private:
    void OnRewardAdsCountDown(const Common::Event::EventParam& obj);
    void OnRewardAdsStatusChange(const Common::Event::EventParam&) { SetAdsStatus(); }
};
