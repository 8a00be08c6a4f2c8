#pragma once

#include "app/lobby/LobbyBarWidget.h"

// The rewarded-advert button of the bottom bar.
class RewardAds : public LobbyBarWidget {
public:
    RewardAds() = default;
    RewardAds(const RewardAds& other) = default;
};
