#pragma once

#include "lobby/rewards/LuckyGameOfferView.h"

// The reminder shown when the player declines the paid lucky round: declining again ends the bonus.
class LuckyGameRemindView : public LuckyGameOfferView {
public:
    LuckyGameRemindView() = default;
    LuckyGameRemindView(const LuckyGameRemindView& other) = default;
};
