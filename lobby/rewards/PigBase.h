#pragma once

#include "data/models/SystemSingleData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One pig on offer in the piggy-bank panel: its look for each of the pig's states (empty,
// filling, full), its coins, its price and its countdown. A pig of its own binds it to the module.
class PigBase : public engine::Behaviour {
public:
    static constexpr int32_t GoldPigNumber = 1, SilverPigNumber = 2;

    std::vector<engine::Ref<engine::GameObject>> piggyState;  // one per pig state 0, 1, 2
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> costText;

    PigBase() = default;
    PigBase(const PigBase& other)
        : Behaviour(other),
          piggyState(other.piggyState),
          moneyText(other.moneyText),
          timeText(other.timeText),
          costText(other.costText) {}

    // The pig's store product; none while the shop's tables lack it.
    virtual std::optional<::SystemSingleData> SystemSingleData() const = 0;
    // Buys the pig; refused runs when the store refuses the purchase or the player cancels it.
    virtual void OnClickBuyBtn(std::function<void()> refused) = 0;
    virtual int32_t state() const = 0;
    virtual int32_t money() const = 0;
    virtual float price() const = 0;
    virtual void SetPiggyState();
    virtual void SetMoneyText(int32_t money);
    virtual void SetCostText(float price);
    virtual void SetTimeText(const std::string& time, bool lessADay);
    void Show();
    void Hide();

    // The store product of a pig (1 gold, 2 silver): the shop layout's rows 5 and 4 name its
    // position among the shop's system products.
    static std::optional<::SystemSingleData> PigProduct(int32_t pig);
    // A pig's countdown in its pattern: string-table row 1565 under a day, else row 1564.
    static std::string TimeText(const std::string& time, bool lessADay);

protected:
    // Marks the pig as being bought and hands its product to the store.
    void Buy(int32_t pig, std::function<void()> refused);
};
