/*
 * Drives the two bars of the lobby: starts the widgets on them, swaps their look between lobby and
 * game, keeps captions, mail mark and shop button current, and turns button clicks into panels.
 * Init ends by calling the event handlers with an empty payload, so the first picture and later
 * refreshes share one path. OnEnable and OnDisable connect and disconnect those handlers on the
 * lobby event table. OnEnterGame and OnBackToLobby are opposites that go through the same small
 * switch methods. Features the bar does not know directly are reached through hooks, each tested
 * before it is called.
 */
#include "app/lobby/UpDownBar.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/AdvData.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

namespace {

// Before the advert book and its data are in, there is no offer to show.
bool HasPackage() {
    // The order matters: Contains is asked about the user data before Get reads it. AdvData is
    // required too, because OnClickDealBtn reads it as soon as this check has passed.
    return TableManager::ContainsTable("#adv#advList") && GameDatasManager::Contains<Common::Data::AdvData>() &&
           GameDatasManager::Contains<Common::Data::UserData>() &&
           GameDatasManager::Get<Common::Data::UserData>().HasPackage();
}

}  // namespace

engine::Coroutine UpDownBar::Init() {
    // The reward features put their widgets on the bar's buttons first.
    if (const auto& attach = LobbyStageHooks::Instance().attachBarWidgets) attach(*this);
    // All of these are started before the first wait, so they load side by side: widgets taking 1,
    // 2 and 3 seconds hold the loop below for about 3 seconds, not 6.
    std::vector<engine::CoroutineHandle> running;
    auto start = [&](engine::Coroutine routine) {
        // An empty handle is dropped, as there would be nothing to wait for.
        if (engine::CoroutineHandle handle = StartCoroutine(std::move(routine))) running.push_back(handle);
    };
    if (UserInfoObj) start(UserInfoObj->Init());
    if (UserCoinObj) start(UserCoinObj->Init());
    for (LobbyBarWidget* widget : {GameRewardUIObj.Get(), DailyRewardView.Get(), DownBigWheelView.Get(),
                                   UpBigWheelView.Get(), PiggyBankView.Get()})
        if (widget) start(widget->Init());
    // A routine that ended while an earlier one was awaited is passed over.
    for (engine::CoroutineHandle& handle : running)
        if (handle.IsRunning()) co_yield handle;
    // Started through CoroutineV2 and not collected in running, so a slow start of these two does
    // not hold back the settings below.
    for (LobbyBarWidget* widget : {CoinCollectObj.Get(), RewardAds.Get()})
        if (widget) CoroutineV2::StartCoroutine(widget->Init());
    // A null payload makes the handlers read the current state themselves. They come after the
    // waits, so they are applied on top of what the awaited widgets did while starting.
    OnLanguageChange(nullptr);
    UpdateMailIcon(nullptr);
    SetShopButtonState(nullptr);
    HomeBtnSwitch(false);
    SetDownBarStatus(true);
    DailyRewardSwitch(false);
}

// Wipes BingoSNText first, so the text for the new game has to be set with SetBingoSN after this
// call; one set before it is lost.
void UpDownBar::OnEnterGame() {
    HideBingoSN();
    HomeBtnSwitch(true);
    SetDownBarStatus(false);
    if (UpBigWheelView) UpBigWheelView->OnOpenGame();
    if (DownBigWheelView) DownBigWheelView->OnOpenGame();
}

// The widgets refresh before the bars switch back to their lobby look. Nothing is awaited, so the
// coroutine reaches its end in one go.
engine::Coroutine UpDownBar::OnBackToLobby() {
    if (CoinCollectObj) CoinCollectObj->BackToLobbyUpdate();
    if (UserCoinObj) UserCoinObj->BackToLobby();
    for (LobbyBarWidget* widget :
         {RewardAds.Get(), DailyRewardView.Get(), UpBigWheelView.Get(), DownBigWheelView.Get(), PiggyBankView.Get()})
        if (widget) widget->BackToLobbyUpdate();
    HomeBtnSwitch(false);
    SetDownBarStatus(true);
    DailyRewardSwitch(false);
    HideBingoSN();
    co_return;
}

// Empties the text as well as hiding it, so an old value cannot reappear if the object is
// activated again without a new one.
void UpDownBar::HideBingoSN() {
    if (!BingoSNText) return;
    BingoSNText->SetText("");
    BingoSNText->gameObject()->SetActive(false);
}

// Activates the object as well, since HideBingoSN leaves it inactive and the text alone would stay
// unseen.
void UpDownBar::SetBingoSN(const std::string& sn) {
    if (!BingoSNText) return;
    BingoSNText->gameObject()->SetActive(true);
    BingoSNText->SetText(sn);
}

// Sets both objects in one call with opposite values, so the home button and the profile icon
// cannot end up shown together.
void UpDownBar::HomeBtnSwitch(bool setActive) {
    LobbyViewSupport::SetActive(Homebutton, setActive);
    LobbyViewSupport::SetActive(ProfileIcon, !setActive);
}

void UpDownBar::SetDownBarStatus(bool status) { LobbyViewSupport::SetActive(DownBar, status); }

// Sprite 0 is the closed arrow and sprite 1 the open one. The size check covers a shorter list:
// with one sprite, opening leaves the arrow as it is.
void UpDownBar::DailyRewardSwitch(bool isOpen) {
    const size_t index = isOpen ? 1 : 0;
    if (DailyButtonArrow && index < DailyButtonArrowSprites.size())
        DailyButtonArrow->SetSprite(DailyButtonArrowSprites[index]);
}

// An event without a bool as its first argument is ignored, and the arrow keeps its state.
void UpDownBar::OnDailyRewardSwitch(const Common::Event::EventParam& obj) {
    if (const bool* isOpen = LobbyViewSupport::Arg<bool>(obj, 0)) DailyRewardSwitch(*isOpen);
}

// Hides the states first and then shows one, so a change from entry 0 to entry 1 cannot leave both
// visible. The payload is not read: the purchase event just says when to look again.
void UpDownBar::SetShopButtonState(const Common::Event::EventParam&) {
    for (const auto& state : ShopStates) LobbyViewSupport::SetActive(state, false);
    // Entry 1 is the look with an offer, entry 0 the one without. While the advert or user data is
    // not loaded, HasPackage is false and entry 0 shows.
    const size_t index = HasPackage() ? 1 : 0;
    if (index < ShopStates.size()) LobbyViewSupport::SetActive(ShopStates[index], true);
}

void UpDownBar::UpdateMailIcon(const Common::Event::EventParam& obj) {
    if (!MailNewIcon) return;
    // A bool in the payload decides directly and the hook is not asked. Init passes null and so
    // takes the path below.
    if (const bool* flag = LobbyViewSupport::Arg<bool>(obj, 0)) {
        MailNewIcon->SetActive(*flag);
        return;
    }
    const auto& newMailFlag = LobbyPanelHooks::Instance().newMailFlag;
    // With no hook installed the condition is false and the mark is hidden.
    MailNewIcon->SetActive(newMailFlag && newMailFlag());
}

// Runs at the end of Init and again on a language change, because the labels hold finished text
// that does not follow the language by itself.
void UpDownBar::OnLanguageChange(const Common::Event::EventParam&) {
    // Each caption names its row where it asks for it, so the shipped-texts check finds it.
    SetText(InboxText, Msg(52));
    SetText(FriendText, Msg(53));
    SetText(TimeRewardText, Msg(54));
    SetText(StoreInfoText, Msg(55));
    SetText(DailyIconText, Msg(56));
    SetText(RewardAdsIconText, Msg(57));
    SetText(BuyIconText, Msg(58));
    SetText(WheelIconText, Msg(64));
}

// Raises the event and leaves the bar untouched; its look changes back in OnBackToLobby.
void UpDownBar::OnHomeClick() { EventManager::RaiseLobby(LobbyUpdate::Home); }

// Shared path of the buttons that open a panel without arguments. With boundToBar the opening runs
// as a coroutine of this behaviour; otherwise CoroutineV2 runs it, apart from the bar's own
// coroutines.
void UpDownBar::Open(PanelType type, bool boundToBar) {
    engine::Coroutine opening =
        PanelManager::Instance().AddObject(type, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{});
    if (boundToBar)
        StartCoroutine(std::move(opening));
    else
        CoroutineV2::StartCoroutine(std::move(opening));
}

// The friend panel, like the mail panel, is opened apart from the bar; the other buttons that use
// Open run it on the bar.
void UpDownBar::OnClickFriendBtn() { Open(PanelType::FriendPanel, false); }
void UpDownBar::OnClickSettingBtn() { Open(PanelType::SettingPanel, true); }
void UpDownBar::OnClickShopBtn() { Open(PanelType::ShopPanel, true); }
void UpDownBar::OnClickBigWheelBtn() { Open(PanelType::BigWheelPanel, true); }
// The store directory opens on all stores, every region, the brand filter off.
void UpDownBar::OnClickStoreInfoBtn() { Open(PanelType::StorePanel, true); }

// The widget handles the click before a panel is considered: enableShowPanel is read afterwards,
// so a value set during the click counts. The reference is tested again because the widget's own
// code ran in between.
void UpDownBar::OnClickPiggyBtn() {
    if (!PiggyBankView) return;
    PiggyBankView->OnClick();
    if (PiggyBankView && PiggyBankView->enableShowPanel) Open(PanelType::PiggyBankPanel, true);
}

void UpDownBar::OnClickRewardAdsBtn() {
    if (RewardAds) RewardAds->OnClick();
}

// Checks the offer at the moment of the click rather than relying on the button's look. A pass
// also means AdvData is present for the Get below.
void UpDownBar::OnClickDealBtn() {
    if (!HasPackage()) return;
    const auto& initPopPanel = LobbyPanelHooks::Instance().initPopPanel;
    if (initPopPanel) initPopPanel(GameDatasManager::Get<Common::Data::AdvData>().ShopAllPackageList, PopType::Deal);
}

void UpDownBar::OnClickDailyBtn() {
    if (DailyRewardView) DailyRewardView->OnClick();
}

// The lobby opens no quests page.
void UpDownBar::OnClickQuestsBtn() {}

// The flag update is started but not awaited, so the panel opens without delay. It is skipped when
// no new mail is flagged or one of the two hooks is not set.
void UpDownBar::OnClickMailBtn() {
    const LobbyPanelHooks& hooks = LobbyPanelHooks::Instance();
    if (hooks.newMailFlag && hooks.newMailFlag() && hooks.updateMailNewFlag)
        CoroutineV2::StartCoroutine(hooks.updateMailNewFlag());
    Open(PanelType::MailPanel, false);
}

// Each callback added here has its counterpart in OnDisable, bound to the same object and method.
// A new event has to go into both, or the table keeps calling a bar that is disabled.
void UpDownBar::OnEnable() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::NewMailEvent, EventCallback::Bind(this, &UpDownBar::UpdateMailIcon));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::ChangeLanguage,
                              EventCallback::Bind(this, &UpDownBar::OnLanguageChange));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnDailyRewardSwitch,
                              EventCallback::Bind(this, &UpDownBar::OnDailyRewardSwitch));
    LobbyViewSupport::AddOnce(lobby, LobbyUpdate::OnBuyComplete,
                              EventCallback::Bind(this, &UpDownBar::SetShopButtonState));
}

// Remove is given freshly bound callbacks, so object and method here must be the same as in
// OnEnable for the entry to be found.
void UpDownBar::OnDisable() {
    auto* lobby = EventManager::LobbyEvent();
    LobbyViewSupport::Remove(lobby, LobbyUpdate::NewMailEvent, EventCallback::Bind(this, &UpDownBar::UpdateMailIcon));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::ChangeLanguage,
                             EventCallback::Bind(this, &UpDownBar::OnLanguageChange));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnDailyRewardSwitch,
                             EventCallback::Bind(this, &UpDownBar::OnDailyRewardSwitch));
    LobbyViewSupport::Remove(lobby, LobbyUpdate::OnBuyComplete,
                             EventCallback::Bind(this, &UpDownBar::SetShopButtonState));
}

void UpDownBar::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::ChangeLanguage,
                             EventCallback::Bind(this, &UpDownBar::OnLanguageChange));
}

// The strings are the names by which prefab data reaches the fields and methods, so renaming one
// here without the data breaks the link. Handlers such as UpdateMailIcon are not listed, since the
// code binds them itself.
ENGINE_TYPE(UpDownBar, "UpDownBar") {
    type.Base<engine::Behaviour>()
        .Field("InboxText", &UpDownBar::InboxText)
        .Field("FriendText", &UpDownBar::FriendText)
        .Field("TimeRewardText", &UpDownBar::TimeRewardText)
        .Field("StoreInfoText", &UpDownBar::StoreInfoText)
        .Field("DailyIconText", &UpDownBar::DailyIconText)
        .Field("RewardAdsIconText", &UpDownBar::RewardAdsIconText)
        .Field("BuyIconText", &UpDownBar::BuyIconText)
        .Field("WheelIconText", &UpDownBar::WheelIconText)
        .Field("BingoSNText", &UpDownBar::BingoSNText)
        .Field("DownBar", &UpDownBar::DownBar)
        .Field("GameRewardUIObj", &UpDownBar::GameRewardUIObj)
        .Field("UserCoinObj", &UpDownBar::UserCoinObj)
        .Field("UserInfoObj", &UpDownBar::UserInfoObj)
        .Field("CoinCollectObj", &UpDownBar::CoinCollectObj)
        .Field("RewardAds", &UpDownBar::RewardAds)
        .Field("DailyRewardView", &UpDownBar::DailyRewardView)
        .Field("DownBigWheelView", &UpDownBar::DownBigWheelView)
        .Field("UpBigWheelView", &UpDownBar::UpBigWheelView)
        .Field("PiggyBankView", &UpDownBar::PiggyBankView)
        .Field("DailyButtonArrow", &UpDownBar::DailyButtonArrow)
        .Field("DailyButtonArrowSprites", &UpDownBar::DailyButtonArrowSprites)
        .Field("ProfileIcon", &UpDownBar::ProfileIcon)
        .Field("Homebutton", &UpDownBar::Homebutton)
        .Field("HomeBtnObjInstance", &UpDownBar::HomeBtnObjInstance)
        .Field("MailNewIcon", &UpDownBar::MailNewIcon)
        .Field("ShopStates", &UpDownBar::ShopStates)
        .Method("OnHomeClick", &UpDownBar::OnHomeClick)
        .Method("OnClickFriendBtn", &UpDownBar::OnClickFriendBtn)
        .Method("OnClickSettingBtn", &UpDownBar::OnClickSettingBtn)
        .Method("OnClickQuestsBtn", &UpDownBar::OnClickQuestsBtn)
        .Method("OnClickShopBtn", &UpDownBar::OnClickShopBtn)
        .Method("OnClickBigWheelBtn", &UpDownBar::OnClickBigWheelBtn)
        .Method("OnClickStoreInfoBtn", &UpDownBar::OnClickStoreInfoBtn)
        .Method("OnClickPiggyBtn", &UpDownBar::OnClickPiggyBtn)
        .Method("OnClickRewardAdsBtn", &UpDownBar::OnClickRewardAdsBtn)
        .Method("OnClickDealBtn", &UpDownBar::OnClickDealBtn)
        .Method("OnClickDailyBtn", &UpDownBar::OnClickDailyBtn)
        .Method("OnClickMailBtn", &UpDownBar::OnClickMailBtn);
}
