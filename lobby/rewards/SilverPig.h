#pragma once

#include "lobby/rewards/PigBase.h"

// The silver pig's offer, read from the piggy-bank module.
class SilverPig : public PigBase {
public:
    SilverPig() = default;
    SilverPig(const SilverPig& other) = default;

    std::optional<::SystemSingleData> SystemSingleData() const override;
    void OnClickBuyBtn(std::function<void()> refused) override;
    int32_t state() const override;
    int32_t money() const override;
    float price() const override;
};
