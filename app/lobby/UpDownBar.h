/*
 * Declares the bar as a behaviour whose public references are filled from prefab data through the
 * type registration. Init prepares it, the enter and back calls switch its look, and the handlers
 * taking an EventParam also accept a null payload, which Init uses for the first refresh.
 */
#pragma once

#include "app/lobby/LobbyBarWidget.h"
#include "app/lobby/UserCoinObj.h"
#include "app/lobby/UserInfoObj.h"
#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The lobby's top bar (player, credit) and bottom bar (feature buttons). In a game the home
// button replaces the profile icon and the bottom bar hides; back in the lobby both return.
class UpDownBar : public engine::Behaviour {
public:
    UpDownBar() = default;
    // A memberwise copy is enough, as the members declared here are references or lists of
    // references and shared sprites, with no timer or tween among them.
    UpDownBar(const UpDownBar& other) = default;

    engine::Ref<engine::Text> InboxText;
    engine::Ref<engine::Text> FriendText;
    engine::Ref<engine::Text> TimeRewardText;
    engine::Ref<engine::Text> StoreInfoText;
    engine::Ref<engine::Text> DailyIconText;
    engine::Ref<engine::Text> RewardAdsIconText;
    engine::Ref<engine::Text> BuyIconText;
    engine::Ref<engine::Text> WheelIconText;
    engine::Ref<engine::Text> BingoSNText;
    engine::Ref<engine::GameObject> DownBar;
    engine::Ref<LobbyBarWidget> GameRewardUIObj;
    // The leading :: is needed because the field has the same name as its type; without it the
    // name would change its meaning inside the class.
    engine::Ref<::UserCoinObj> UserCoinObj;
    engine::Ref<::UserInfoObj> UserInfoObj;
    engine::Ref<LobbyBarWidget> CoinCollectObj;
    engine::Ref<LobbyBarWidget> RewardAds;
    engine::Ref<LobbyBarWidget> DailyRewardView;
    engine::Ref<LobbyBarWidget> DownBigWheelView;
    engine::Ref<LobbyBarWidget> UpBigWheelView;
    engine::Ref<LobbyBarWidget> PiggyBankView;
    engine::Ref<engine::Image> DailyButtonArrow;
    // Index 0 is the closed arrow, 1 the open one.
    std::vector<std::shared_ptr<engine::Sprite>> DailyButtonArrowSprites;
    engine::Ref<engine::GameObject> ProfileIcon;
    engine::Ref<engine::GameObject> Homebutton;
    engine::Ref<engine::Behaviour> HomeBtnObjInstance;
    engine::Ref<engine::GameObject> MailNewIcon;
    // Index 0 shows without a package on offer, 1 with one.
    std::vector<engine::Ref<engine::GameObject>> ShopStates;

    engine::Coroutine Init();
    void OnEnterGame();
    engine::Coroutine OnBackToLobby();
    // Call after OnEnterGame, which clears the text.
    void SetBingoSN(const std::string& sn);
    void HomeBtnSwitch(bool setActive);
    void SetDownBarStatus(bool status);
    void DailyRewardSwitch(bool isOpen);
    void OnDailyRewardSwitch(const Common::Event::EventParam& obj);
    void SetShopButtonState(const Common::Event::EventParam& obj);
    void UpdateMailIcon(const Common::Event::EventParam& obj);
    void OnLanguageChange(const Common::Event::EventParam& obj);
    void OnHomeClick();

    void OnClickFriendBtn();
    void OnClickSettingBtn();
    void OnClickQuestsBtn();
    void OnClickShopBtn();
    void OnClickBigWheelBtn();
    void OnClickStoreInfoBtn();
    void OnClickPiggyBtn();
    // The rewarded-advert widget plays its video.
    void OnClickRewardAdsBtn();
    void OnClickDealBtn();
    void OnClickDailyBtn();
    void OnClickMailBtn();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // boundToBar chooses whether the bar itself runs the opening coroutine.
    void Open(PanelType type, bool boundToBar);
    void HideBingoSN();
};
