/*
 * Fills the store reward reminder from the message table and CSGameConfig, then shows it. Init
 * does the whole set-up, including the choice between gift and coupon, and SetDisable hides the
 * object again.
 */
#include "app/lobby/StoreRemindObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

void StoreRemindObj::Init() {
    SetText(ContentGift, Msg(623));
    SetText(ContentCoupon, Msg(606));
    SetText(ConnectFBtext, Msg(607));
    SetText(StoreBtnText, Msg(629));
    SetText(BonusMoney,
            Msg(602) + NumberExtension::ExFormatNumberWithComma(Common::Data::CSGameConfig::GameRewardMoney));
    // The reward kind is read from the configuration at this moment; a later change there shows
    // only after another Init or SetRewardStatus.
    SetRewardStatus(Common::Data::CSGameConfig::CouponType);
    gameObject()->SetActive(true);
}

void StoreRemindObj::SetRewardStatus(GameRewardsType type) {
    // Without this return, any other type would switch both objects off, since each is active only
    // for its own type.
    if (type != GameRewardsType::Coupon && type != GameRewardsType::Gift) return;
    LobbyViewSupport::SetActive(Gift, type == GameRewardsType::Gift);
    LobbyViewSupport::SetActive(Coupon, type == GameRewardsType::Coupon);
}

void StoreRemindObj::SetDisable() { gameObject()->SetActive(false); }

ENGINE_TYPE(StoreRemindObj, "StoreRemindObj") {
    type.Base<engine::Behaviour>()
        .Field("Gift", &StoreRemindObj::Gift)
        .Field("ContentGift", &StoreRemindObj::ContentGift)
        .Field("Coupon", &StoreRemindObj::Coupon)
        .Field("ContentCoupon", &StoreRemindObj::ContentCoupon)
        .Field("BonusMoney", &StoreRemindObj::BonusMoney)
        .Field("ConnectFBtext", &StoreRemindObj::ConnectFBtext)
        .Field("StoreBtnText", &StoreRemindObj::StoreBtnText);
}
