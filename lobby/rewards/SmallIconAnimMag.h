#pragma once

#include "ui/effects/AnimManagerBasic.h"

#include <functional>

// The time-reward coin icon of the bottom bar: its opening animation sounds and, at its coin
// event, launches a few coins toward the credit.
class SmallIconAnimMag : public AnimManagerBasic {
public:
    // Never set by the lobby: the icon's coins credit nothing.
    std::function<void()> ScrollMoney;

    SmallIconAnimMag() = default;
    SmallIconAnimMag(const SmallIconAnimMag& other) : AnimManagerBasic(other) {}

    void Ready() override { AnimManagerBasic::Ready(); }
    void Play() override;
    void Stop() override { AnimManagerBasic::Stop(); }
    // The animation's coin event.
    void PlayCollectCoin();
};
