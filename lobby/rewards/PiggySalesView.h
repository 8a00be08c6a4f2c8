/*
 * Declares the view through which the panel shows, refreshes and sells both pigs and sets their
 * countdown texts.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>

// Forward declarations are enough for the references below; the source file includes the full
// types because it calls their methods.
class SilverPig;
class GoldPig;

// The piggy-bank panel's two offers.
class PiggySalesView : public engine::Behaviour {
public:
    engine::Ref<SilverPig> silverPigView;
    engine::Ref<GoldPig> goldPigView;

    PiggySalesView() = default;
    PiggySalesView(const PiggySalesView& other)
        : Behaviour(other), silverPigView(other.silverPigView), goldPigView(other.goldPigView) {}

    void ShowSalesPig();
    void HideSalesPig();
    void SetPiggiesState();
    // refused: as for PigBase::OnClickBuyBtn.
    void BuySilverPigSetting(std::function<void()> refused);
    void BuyGoldPigSetting(std::function<void()> refused);
    void SetSilverPigTimeText(const std::string& time, bool lessADay);
    void SetGoldPigTimeText(const std::string& time, bool lessADay);
};
