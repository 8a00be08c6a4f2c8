#pragma once

#include "ui/effects/AnimManagerBasic.h"

#include <functional>

// The rewarded-advert button's attention animation: it keeps playing across the button being
// hidden and shown, and its coin event shows a small reward effect.
class RewardAnimMag : public AnimManagerBasic {
public:
    std::function<void()> ScrollMoney;

    RewardAnimMag() = default;
    RewardAnimMag(const RewardAnimMag& other) : AnimManagerBasic(other) {}

    void Play() override { AnimManagerBasic::Play(); }
    void Stop() override { AnimManagerBasic::Stop(); }
    // The animation's coin event.
    void PlayCollectCoin();

protected:
    void OnEnable() override {
        if (IsPlaying()) Play();
    }
};
