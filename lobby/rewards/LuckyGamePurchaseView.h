#pragma once

#include "lobby/rewards/LuckyGameOfferView.h"

// The offer of the paid lucky round: its grand prize and its gain over the free round's.
class LuckyGamePurchaseView : public LuckyGameOfferView {
public:
    engine::Ref<engine::Text> PossiblyWinPrecent;

    LuckyGamePurchaseView() = default;
    LuckyGamePurchaseView(const LuckyGamePurchaseView& other) = default;

    // The gain is the paid grand prize over the free one, in whole times; a free grand prize of 0
    // makes the state unusable, and the data-error path is taken instead of showing the offer.
    void Show() override;
};
