/*
 * Fills the store reward block and shows it. Init sets the texts, then lets the login platform
 * choose between scan tips and connect offer, and the configured type choose between coupon and
 * gift. Those two choices are independent, and either can be changed later without repeating Init.
 */
#include "app/lobby/StoreRewardsObj.h"

#include "app/lobby/LobbyViewSupport.h"
#include "data/GameDatasManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

void StoreRewardsObj::Init() {
    // The amount is written as plain digits, so 12000 reads "12000", unlike StoreRemindObj, which
    // uses the comma formatter.
    SetText(CouponMoney, Msg(602) + std::to_string(Common::Data::CSGameConfig::GameRewardMoney));
    SetText(TitleText, Msg(603));
    SetText(ScanTip1, Msg(604));
    SetText(ScanTip2, Msg(605));
    SetText(OneOnceTip, Msg(620));
    SetText(ConnectFBText, Msg(621));
    SetText(ButtonInfoStore, Msg(616));
    SetText(ButtonInfoScan, Msg(617));
    SetText(ConnectFBBtnText, Msg(305));
    // Until login data is registered the player counts as a guest and gets the connect offer.
    const LoginPlatform platform = GameDatasManager::Contains<Common::Data::LoginData>()
                                       ? GameDatasManager::Get<Common::Data::LoginData>().LoginPlatform
                                       : LoginPlatform::Guest;
    SetPanelStatus(platform);
    SetRewardStatus(Common::Data::CSGameConfig::CouponType);
    gameObject()->SetActive(true);
}

void StoreRewardsObj::SetPanelStatus(LoginPlatform platform) {
    // Other platforms leave the block and the collect time as they were.
    if (platform != LoginPlatform::Facebook && platform != LoginPlatform::Guest) return;
    const bool social = platform == LoginPlatform::Facebook;
    LobbyViewSupport::SetActive(ConnectFB, !social);
    LobbyViewSupport::SetActive(Scan, social);
    // The collect time sits at y -100 above the scan tips' layout and at -146, 46 units lower, for
    // the connect offer. x and z are set to 0 as well, so any other placement on those axes is
    // lost.
    if (CollectTime) CollectTime->transform()->SetPosition(engine::Vector3{0, social ? -100.0f : -146.0f, 0});
}

void StoreRewardsObj::SetRewardStatus(GameRewardsType type) {
    // Other types keep the present choice; going on would hide both objects, as neither comparison
    // would hold.
    if (type != GameRewardsType::Coupon && type != GameRewardsType::Gift) return;
    LobbyViewSupport::SetActive(Gift, type == GameRewardsType::Gift);
    LobbyViewSupport::SetActive(Coupon, type == GameRewardsType::Coupon);
}

void StoreRewardsObj::SetDisable() { gameObject()->SetActive(false); }

ENGINE_TYPE(StoreRewardsObj, "StoreRewardsObj") {
    type.Base<engine::Behaviour>()
        .Field("Coupon", &StoreRewardsObj::Coupon)
        .Field("Gift", &StoreRewardsObj::Gift)
        .Field("CollectTime", &StoreRewardsObj::CollectTime)
        .Field("OneOnceTip", &StoreRewardsObj::OneOnceTip)
        .Field("Scan", &StoreRewardsObj::Scan)
        .Field("ScanTip1", &StoreRewardsObj::ScanTip1)
        .Field("ScanTip2", &StoreRewardsObj::ScanTip2)
        .Field("ConnectFB", &StoreRewardsObj::ConnectFB)
        .Field("ConnectFBText", &StoreRewardsObj::ConnectFBText)
        .Field("ConnectFBBtnText", &StoreRewardsObj::ConnectFBBtnText)
        .Field("ButtonInfoStore", &StoreRewardsObj::ButtonInfoStore)
        .Field("ButtonInfoScan", &StoreRewardsObj::ButtonInfoScan)
        .Field("CouponMoney", &StoreRewardsObj::CouponMoney)
        .Field("TitleText", &StoreRewardsObj::TitleText);
}
