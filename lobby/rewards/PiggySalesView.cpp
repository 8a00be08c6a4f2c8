/*
 * Stands between the panel and its two pigs: each call goes on to the silver or the gold pig,
 * which does the work. A pig whose reference is empty is skipped, so one offer can work without
 * the other.
 */
#include "lobby/rewards/PiggySalesView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/GoldPig.h"
#include "lobby/rewards/SilverPig.h"

#include <utility>

ENGINE_TYPE(PiggySalesView, "PiggySalesView") {
    type.Base<engine::Behaviour>()
        .Field("silverPigView", &PiggySalesView::silverPigView)
        .Field("goldPigView", &PiggySalesView::goldPigView);
}

// Refreshes both pigs on every showing, so the offers do not keep the state of an earlier one.
void PiggySalesView::ShowSalesPig() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    SetPiggiesState();
}

void PiggySalesView::HideSalesPig() {
    if (gameObject()) gameObject()->SetActive(false);
}

void PiggySalesView::SetPiggiesState() {
    if (SilverPig* pig = silverPigView.Get()) pig->SetPiggyState();
    if (GoldPig* pig = goldPigView.Get()) pig->SetPiggyState();
}

// refused is handed over to the pig; without a live pig it is dropped uncalled.
void PiggySalesView::BuySilverPigSetting(std::function<void()> refused) {
    if (SilverPig* pig = silverPigView.Get()) pig->OnClickBuyBtn(std::move(refused));
}

void PiggySalesView::BuyGoldPigSetting(std::function<void()> refused) {
    if (GoldPig* pig = goldPigView.Get()) pig->OnClickBuyBtn(std::move(refused));
}

void PiggySalesView::SetSilverPigTimeText(const std::string& time, bool lessADay) {
    if (SilverPig* pig = silverPigView.Get()) pig->SetTimeText(time, lessADay);
}

void PiggySalesView::SetGoldPigTimeText(const std::string& time, bool lessADay) {
    if (GoldPig* pig = goldPigView.Get()) pig->SetTimeText(time, lessADay);
}
