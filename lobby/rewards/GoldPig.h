#pragma once

#include "lobby/rewards/PigBase.h"

// The gold pig's offer, read from the piggy-bank module.
class GoldPig : public PigBase {
public:
    GoldPig() = default;
    GoldPig(const GoldPig& other) = default;

    std::optional<::SystemSingleData> SystemSingleData() const override;
    void OnClickBuyBtn(std::function<void()> refused) override;
    int32_t state() const override;
    int32_t money() const override;
    float price() const override;
};
