/*
 * Opens and closes lobby panels and routes advert, shop and game requests. A registry holds one
 * entry per panel kind; AddObject starts OpenPanel, which checks the entry's gate, loads the
 * template, makes the copy and awaits its Init, and RemovePanel frees the entry again.
 * SwitchSystem sends a request to a panel, a web page, a game offer or a purchase. App-specific
 * work goes through the shared Hooks, which may be unset. A popType other than None marks a
 * request as part of a pop-up flow, which must be told to go on when an item ends.
 */
#include "ui/core/PanelManager.h"

#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineExecutor.h"
#include "core/routine/CoroutineV2.h"
#include "engine/device/Application.h"
#include "ui/core/MessageManager.h"
#include "ui/core/MessageNormalData.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/widgets/GameObjectExtension.h"

using namespace engine;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

std::string Named(std::string_view text, std::string_view name) {
    return StringExtension::ExCombineString(text, std::string(name));
}

std::string Numbered(std::string_view text, int32_t value) { return StringExtension::ExCombineString(text, value); }

// The gate for kinds without a rule of their own: it lets them open at any time.
class OpenGate : public PanelSettingBase {
public:
    bool CanShow(PopType, const ObjectArray&) override { return true; }
};

}  // namespace

// One table for the whole process, made at the first call; each hook is tested before use because
// it may be empty.
PanelManagerHooks& PanelManager::Hooks() {
    static PanelManagerHooks hooks;
    return hooks;
}

void PanelManager::ExInitialize() {
    using R = PanelBundleRequest::Root;
    struct Row {
        PanelType type;
        R root;
        const char* path;
        const char* asset;
    };
    static const Row rows[] = {
        {PanelType::ConnectFBPanel, R::Streaming, "lobbymain/prefabs/connectfbpanel", "ConnectFBPanel"},
        {PanelType::AdvPanel, R::Streaming, "advpanel/prefabs/advpanel", "AdvPanel"},
        {PanelType::UnLoackGamePanel, R::Streaming, "unlockgame/prefabs/unlockgamepanel", "UnLockGamePanel"},
        {PanelType::StorePanel, R::Streaming, "storeinfopanel/prefabs/storeinfopanel", "storeinfopanel"},
        {PanelType::ShopPanel, R::Streaming, "shoppanel/prefabs/shoppanel", "ShopPanel"},
        {PanelType::ProfilePanel, R::Streaming, "profilepanel/prefabs/profilepanel", "ProfilePanel"},
        {PanelType::LevelUpPanel, R::Streaming, "levelup/prefabs/leveluppanel", "LevelUpPanel"},
        {PanelType::GameRewardRedeemImmediately, R::Web, "gamereward/prefabs/gamerewardredeemimmediately",
         "GameRewardRedeemImmediately"},
        {PanelType::GameRewardsPanel, R::Web, "gamereward/prefabs/gamerewardpanel", "GameRewardPanel"},
        {PanelType::FriendPanel, R::Streaming, "friend/prefabs/friendpanel", "FriendPanel"},
        {PanelType::FbRewardsPanel, R::Streaming, "lobbymain/prefabs/fbrewardspanel", "FbRewardsPanel"},
        {PanelType::DailyBounsPanel, R::Streaming, "dailybouns/prefabs/dailybonuspanel", "DailyBonusPanel"},
        {PanelType::SettingPanel, R::Streaming, "setting/prefabs/settingpanel", "SettingPanel"},
        {PanelType::DailyBingoPanel, R::Streaming, "dailybingo/prefabs/dailybingopanel", "DailyBingoPanel"},
        {PanelType::MailPanel, R::Streaming, "mail/prefabs/mailpanel", "MailPanel"},
        {PanelType::PurchaseCompletePanel, R::Streaming, "shoppanel/prefabs/purchasecompletepanel",
         "PurchaseCompletePanel"},
        {PanelType::TimeRewardsPanel, R::Web, "timerewards/prefabs/timerewardspanel", "TimeRewardsPanel"},
        {PanelType::BigWheelPanel, R::Web, "bigwheel/prefabs/bigwheelpanel", "BigWheelPanel"},
        {PanelType::PiggyBankPanel, R::Web, "piggybank/prefabs/piggybankpanel", "PiggyBankPanel"},
        {PanelType::DeepLinkRewardPanel, R::Streaming, "deeplinkpanel/prefabs/deeplinkrewardpanel",
         "DeepLinkRewardPanel"},
    };
    // Destroys the old entries, so a SinglePanel pointer taken before a rebuild must not be used
    // after it.
    PanelsLoader.clear();
    for (const Row& row : rows) {
        PanelBundleRequest request;
        request.root = row.root;
        request.bundlePath = row.path;
        request.assetName = row.asset;
        // A gate hook may also return nothing for a kind, and the open gate then stands in, so
        // SettingBase is set for each row.
        std::unique_ptr<PanelSettingBase> gate = Hooks().makeGate ? Hooks().makeGate(row.type) : nullptr;
        if (!gate) gate = std::make_unique<OpenGate>();
        PanelsLoader.emplace_back(row.type, std::make_unique<SinglePanel>(std::move(request), std::move(gate)));
    }
}

// The registry keeps ownership of the entry. Kinds without a row give null, which callers have to
// check.
SinglePanel* PanelManager::Entry(PanelType type) {
    for (auto& [key, entry] : PanelsLoader)
        if (key == type) return entry.get();
    return nullptr;
}

void PanelManager::SetResourceLoadingMask(bool isShow, bool isForceHide) {
    if (Hooks().setResourceLoadingMask) Hooks().setResourceLoadingMask(isShow, isForceHide);
}

void PanelManager::NextPopPanelStart(PopType popType) {
    if (Hooks().nextPopPanelStart) Hooks().nextPopPanelStart(popType);
}

GameObject* PanelManager::NowCanvas() { return GameObject::FindWithTag("MainCanvas"); }

Coroutine PanelManager::AddObject(PanelType panelType, GameObject* parent, PopType popType, ObjectArray objs) {
    // OpenPanel gets the flow through this field, not as an argument, and OnPanelClickClose reads
    // it too.
    curPopType_ = popType;
    if (Hooks().isDoForceLogout && Hooks().isDoForceLogout()) co_return;
    // The parent is passed on as a reference because it may be destroyed while the bundle loads.
    CoroutineHandle opening =
        CoroutineV2::StartCoroutine(OpenPanel(panelType, Ref<GameObject>(parent), std::move(objs)));
    addObjectCorotine = opening;
    // An open that was refused at once has already finished, and there is nothing to wait for.
    if (opening.IsRunning()) co_yield opening;
    // Another AddObject may have stored its own handle during the wait; only this call's handle is
    // cleared, so the newer open can still be cancelled.
    if (addObjectCorotine == opening) addObjectCorotine = CoroutineHandle();
}

Coroutine PanelManager::OpenPanel(PanelType panelType, Ref<GameObject> parent, ObjectArray objs) {
    const std::string_view name = PanelTypeName(panelType);
    DebugEx::Log(Named("<color=#F9F900>[PanelManager]:Open Panel:{1}</color>", name));
    SinglePanel* entry = Entry(panelType);
    if (!entry) {
        DebugEx::Log(Named("<color=red>[PanelManager]:PanelsLoader Null Panel:{1}</color>", name));
        co_return;
    }
    // Also true while the panel is still loading, so a second request cannot make a second copy.
    if (entry->IsActive) {
        DebugEx::Log(Named("<color=red>[PanelManager]:{1} is Already Loaded!</color>", name));
        co_return;
    }
    // A refused panel never reaches OnClose, which would normally continue the flow, so the flow
    // is moved on from here.
    if (!entry->SettingBase->CanShow(curPopType_, objs)) {
        DebugEx::Log(Named("<color=red>[PanelManager]:{1} is Done Need Show!</color>", name));
        if (curPopType_ != PopType::None) NextPopPanelStart(curPopType_);
        co_return;
    }
    curLoadPanelType = panelType;
    // Set before the first wait, so that requests arriving during the load are refused. Clearing
    // it during the load is also how RemovePanel and RemoveAllPanel call the opening off.
    entry->IsActive = true;
    entry->IsLoadDone = false;
    entry->Request.onProgress = [](float progress, float seconds) {
        if (Hooks().setMaskProgress) Hooks().setMaskProgress(progress, seconds);
    };
    entry->Request.onFail = [this] { SetResourceLoadingMask(false, false); };
    SetResourceLoadingMask(true, false);
    // With a loader hook the load may take many frames. Without one the template is fetched in a
    // single call, using the bundle path as resource path, and a failure is reported by hand.
    if (Hooks().loadAssetBundle) {
        co_yield Hooks().loadAssetBundle(entry->Request);
    } else {
        entry->Request.loadedTemplate = ResourcePrefabs::Load(entry->Request.bundlePath);
        if (!entry->Request.loadedTemplate && entry->Request.onFail) entry->Request.onFail();
    }
    // The registry may have been rebuilt while the bundle loaded, or the panel removed (a game
    // opened over the lobby meanwhile): it is not shown then.
    entry = Entry(panelType);
    if (!entry || !entry->IsActive) {
        SetResourceLoadingMask(false, false);
        co_return;
    }
    if (Hooks().setMaskProgress) Hooks().setMaskProgress(100, 0);
    GameObject* made =
        GameObjectExtension::ExAddChild(parent.Get(), entry->Request.GetGameObject(), std::string(), true);
    if (!made) co_return;
    entry->Panel = made->GetComponent<PanelBase>();
    // The mask stays up until Init has finished, so the player does not reach a half-filled panel.
    if (PanelBase* panel = entry->Panel.Get()) co_yield panel->Init(curPopType_, objs);
    SetResourceLoadingMask(false, false);
    // Looked up again because the registry may have been rebuilt while Init was running.
    if (SinglePanel* live = Entry(panelType)) live->IsLoadDone = true;
}

// Frees the entry and unloads its bundle but does not destroy the panel object; PanelBase::OnClose
// does that before calling here. A kind without an entry is ignored.
void PanelManager::RemovePanel(PanelType panelType) {
    SinglePanel* entry = Entry(panelType);
    if (!entry) return;
    if (Hooks().unloadAssetBundle) Hooks().unloadAssetBundle(entry->Request);
    entry->IsActive = false;
    entry->Panel = nullptr;
    DebugEx::Log(Named("[PanelManager]:Unload Panel:{1}", PanelTypeName(panelType)));
}

void PanelManager::RemoveAllPanel() {
    std::vector<Ref<PanelBase>> open;
    for (auto& [type, entry] : PanelsLoader) {
        if (entry->IsActive && entry->Panel) open.push_back(entry->Panel);
        // One still loading goes too: it would come up over whatever follows.
        else if (entry->IsActive && !entry->IsLoadDone)
            entry->IsActive = false;
    }
    // Closed in a second pass, since OnClose comes back through RemovePanel and changes the
    // entries. The references skip a panel that an earlier close has already destroyed.
    for (Ref<PanelBase>& panel : open)
        if (PanelBase* live = panel.Get()) live->OnClose();
}

void PanelManager::OnPanelClickClose() {
    DebugEx::Log(Named("<color=red>[PanelManager]:{1} is Load Close!</color>", PopTypeName(curPopType_)));
    // The handle is set only while an AddObject call waits for its panel; stopping it keeps the
    // rest of OpenPanel from running.
    if (addObjectCorotine) {
        if (auto* executor = Molvek::CoroutineV2Core::CoroutineExecutor::instance())
            executor->StopCoroutine(addObjectCorotine);
        addObjectCorotine = CoroutineHandle();
    }
    if (curPopType_ != PopType::None) NextPopPanelStart(curPopType_);
    if (SinglePanel* entry = Entry(curLoadPanelType); entry && !entry->IsLoadDone) entry->IsActive = false;
    SetResourceLoadingMask(false, false);
}

Coroutine PanelManager::OpenAdvPanel(int32_t id, PopType popType) {
    DebugEx::Log(Numbered("[PanelManager]:OpenAdvPanel ID:{1}", id));
    // An unset hook counts as a missing row, so the id is logged and nothing opens.
    if (!Hooks().hasAdvRow || !Hooks().hasAdvRow(id)) {
        DebugEx::LogError(Numbered("[PanelManager]:OpenAdvPanel ID:{1} is Null!!", id));
        co_return;
    }
    // Named first: g++ 12 cannot hold a braced list across a co_yield.
    ObjectArray objs(1, Any(id));
    co_yield AddObject(PanelType::AdvPanel, NowCanvas(), popType, objs);
}

Coroutine PanelManager::OpenAdvSystem(int32_t clickListIndex, PopType popType) {
    DebugEx::Log(Numbered("[PanelManager]:OpenAdvSystem ClickID:{1}", clickListIndex));
    std::optional<AdvSystemRow> row = Hooks().advSystemRow ? Hooks().advSystemRow(clickListIndex) : std::nullopt;
    if (!row) {
        DebugEx::LogError(Numbered("[PanelManager]:OpenAdvSystem ID:{1} is Null!!", clickListIndex));
        co_return;
    }
    // The row supplies both the kind of target and its number, and SwitchSystem decides what that
    // number means.
    co_yield SwitchSystem(row->systemType, row->systemId, NowCanvas(), popType);
}

Coroutine PanelManager::BuyPackage(int32_t shopPackageId) {
    DebugEx::Log(Numbered("[PanelManager]:BuyPackage ID:{1}", shopPackageId));
    const int32_t count = Hooks().packageCount ? Hooks().packageCount() : 0;
    // Ids run from 1 to the count: with 5 packages, 0 and 6 are refused. Without the count hook
    // the count is 0 and every id is refused.
    if (shopPackageId < 1 || shopPackageId > count) {
        DebugEx::LogError(Numbered("[PanelManager]:BuyPackage ID:{1} is Null!!", shopPackageId));
        co_return;
    }
    // Goes through SwitchSystem so that the already-bought check applies here too.
    co_yield SwitchSystem(SystemType::ShopPackage, shopPackageId, NowCanvas(), PopType::None);
}

// The index has a different meaning for each type: an advert id, a URL row, a game id, a PanelType
// number or a package id.
Coroutine PanelManager::SwitchSystem(SystemType type, int32_t index, GameObject* parent, PopType popType) {
    Ref<GameObject> parentRef(parent);
    ObjectArray objs(1, Any(index));
    switch (type) {
        case SystemType::AdvPanel: co_yield AddObject(PanelType::AdvPanel, parentRef.Get(), popType, objs); break;
        case SystemType::WebUrl: OpenUrl(index); break;
        case SystemType::Game: OpenGame(index, popType); break;
        case SystemType::LobbySystem: co_yield OpenLobbySystem(index, parentRef.Get(), popType); break;
        case SystemType::ShopPackage: {
            // Asked before the purchase, so a package already owned leads to a notice and not to a
            // second buy call.
            if (Hooks().isAlreadyBuyPackage && Hooks().isAlreadyBuyPackage(index)) {
                const std::string msg = Hooks().stringMsg ? Hooks().stringMsg(1304) : std::to_string(1304);
                if (Hooks().okDialog)
                    Hooks().okDialog(msg, {});
                else
                    MessageManager::AddMessage(MessageNormalData::CreateYes(msg, {}));
                break;
            }
            // Advert rows name packages by id; an id outside the shop's list buys nothing.
            const int32_t count = Hooks().packageCount ? Hooks().packageCount() : 0;
            // Checked here as well as in BuyPackage, because OpenAdvSystem arrives without passing
            // through it.
            if (index < 1 || index > count) {
                DebugEx::LogError(Numbered("[PanelManager]:BuyPackage ID:{1} is Null!!", index));
                break;
            }
            if (Hooks().buyPackage) Hooks().buyPackage(index);
            break;
        }
        case SystemType::VedioStreaming:
            co_yield AddObject(PanelType::Streaming, parentRef.Get(), popType, objs);
            break;
    }
}

Coroutine PanelManager::OpenLobbySystem(int32_t index, GameObject* parent, PopType popType) {
    ObjectArray none;
    // The index is taken as a PanelType number, so 14 opens SettingPanel. A number without a
    // registry entry is logged and dropped by OpenPanel.
    co_yield AddObject(static_cast<PanelType>(index), parent, popType, none);
}

void PanelManager::OpenUrl(int32_t urlIndex) {
    std::optional<std::string> url = Hooks().advUrl ? Hooks().advUrl(urlIndex) : std::nullopt;
    // An index without a URL opens nothing.
    if (url) Application::OpenURL(*url);
}

// Without the hook every game counts as unlocked.
bool PanelManager::CheckUnLockLevel(int32_t gameId) const {
    return !Hooks().checkUnLockLevel || Hooks().checkUnLockLevel(gameId);
}

// Without the hook every game counts as cached, so OpenGame offers to play and not to download.
bool PanelManager::CheckIsCache(int32_t gameId) const { return !Hooks().checkIsCache || Hooks().checkIsCache(gameId); }

void PanelManager::StartPreloadGame(int32_t gameId) {
    if (Hooks().startPreloadGame) Hooks().startPreloadGame(gameId);
}

void PanelManager::ReleaseSuspendKey() {
    if (Hooks().onLobbyUnSuspend) Hooks().onLobbyUnSuspend(OpenGameSuspendKey);
}

// Checks in turn whether the game is open, whether the player's level unlocks it and whether it is
// cached. The first two failures show a notice; otherwise the player is asked to play, or to
// download first. Nothing is started here: the work happens in the answers.
void PanelManager::OpenGame(int32_t gameId, PopType popType) {
    // The answers run after this call has returned and read the id from this field.
    _gameId = gameId;
    // Without the text hook the dialog shows the row number itself.
    auto msg = [](int32_t row) { return Hooks().stringMsg ? Hooks().stringMsg(row) : std::to_string(row); };
    // Whatever the answer, a series that offered the game goes on to its next entry: stopped here
    // it would never end, its adverts, shop offers and closing deep-link entry never shown and the
    // lobby's deep links dropped while it stands. An answer that opens the game has ended the
    // series already, so the call then does nothing.
    auto answered = [this, popType](std::function<void()> answer) {
        return [this, popType, answer = std::move(answer)] {
            // Cleared before the answer runs, so a WithdrawSeriesOffer reached from inside it
            // finds no offer to take back.
            if (popType != PopType::None) seriesOffer_.reset();
            if (answer) answer();
            if (popType != PopType::None) NextPopPanelStart(popType);
        };
    };
    // CreateYes runs its callback for OK and cancel alike, so done also runs when the notice is
    // dismissed.
    auto ok = [](const std::string& text, std::function<void()> done) {
        if (Hooks().okDialog) {
            Hooks().okDialog(text, std::move(done));
            return;
        }
        MessageManager::AddMessage(MessageNormalData::CreateYes(text, [done = std::move(done)](const ObjectArray&) {
            if (done) done();
        }));
    };
    // Returns the record so that the offer can be withdrawn later; the hook may return none, and
    // keepOffer then stores nothing.
    auto yesNo = [](const std::string& text, std::function<void()> yes,
                    std::function<void()> no) -> std::shared_ptr<MessageData> {
        if (Hooks().yesNoDialog) return Hooks().yesNoDialog(text, std::move(yes), std::move(no));
        std::shared_ptr<MessageData> data = MessageNormalData::CreateYesNo(
            text, [yes = std::move(yes)](const ObjectArray&) { yes(); },
            [no = std::move(no)](const ObjectArray&) { no(); });
        MessageManager::AddMessage(data);
        return data;
    };
    if (Hooks().checkGameOpen && !Hooks().checkGameOpen(gameId)) {
        // The empty answer does nothing itself but still moves a flow on to its next item.
        ok(msg(402), answered({}));
        return;
    }
    if (!CheckUnLockLevel(gameId)) {
        ok(msg(1201), answered({}));
        return;
    }
    // A series' offer is kept until it is answered, for a game opened meanwhile to take back.
    auto keepOffer = [this, popType](const std::shared_ptr<MessageData>& offer, bool suspends) {
        // Offers outside a flow are not tracked and stay until the player answers.
        if (popType == PopType::None || !offer) return;
        seriesOffer_ = offer;
        seriesOfferSuspends_ = suspends;
    };
    if (CheckIsCache(gameId)) {
        keepOffer(yesNo(msg(401), answered([this] { ClickPlayGame({}); }), answered([this] { ReleaseSuspendKey(); })),
                  false);
        return;
    }
    // Taken before the dialog is queued, so the lobby is already held when the question appears.
    if (Hooks().onLobbySuspend) Hooks().onLobbySuspend(OpenGameSuspendKey);
    // The key holds the game while the dialog waits; either answer ends the wait, so either
    // releases it, as nothing else would.
    const std::shared_ptr<MessageData> offer = yesNo(msg(1202), answered([this] {
                                                         ReleaseSuspendKey();
                                                         // A running game has to be left for the lobby before
                                                         // the download starts; from the lobby, closing its
                                                         // panels is enough.
                                                         if (Hooks().isGameShowing && Hooks().isGameShowing())
                                                             BackToLobbyDownloadGame({});
                                                         else
                                                             CloseUItoDownloadGame({});
                                                     }),
                                                     answered([this] { ReleaseSuspendKey(); }));
    // Passes true because a withdrawn record runs no callback, and the key then has to be released
    // by WithdrawSeriesOffer.
    keepOffer(offer, true);
}

void PanelManager::WithdrawSeriesOffer() {
    // The manager does not keep the record alive: once its dialog and queue have let go of it,
    // there is nothing to withdraw.
    std::shared_ptr<MessageData> offer = seriesOffer_.lock();
    seriesOffer_.reset();
    if (!offer) return;
    MessageManager::Withdraw(offer);
    // Stands in for the answer that will no longer come; an offer for a cached game took no key.
    if (seriesOfferSuspends_) ReleaseSuspendKey();
}

void PanelManager::CloseUItoDownloadGame(const ObjectArray&) {
    EventManager::RaiseLobby(LobbyUpdate::CloseLobbyUI);
    StartPreloadGame(_gameId);
}

void PanelManager::BackToLobbyDownloadGame(const ObjectArray&) {
    EventManager::RaiseLobby(LobbyUpdate::Home);
    StartPreloadGame(_gameId);
}

// With no game showing, the chosen one opens at once. If the same game is already running, closing
// the lobby's panels is all that happens. A different running game is left first.
void PanelManager::ClickPlayGame(const ObjectArray&) {
    EventManager::RaiseLobby(LobbyUpdate::CloseLobbyUI);
    const bool gameShowing = Hooks().isGameShowing && Hooks().isGameShowing();
    if (!gameShowing) {
        GotoOtherGame();
        return;
    }
    if (Hooks().nowGameType && Hooks().nowGameType() == _gameId) return;
    // The opening step travels with the Home event as a callback and is not called here, where the
    // old game is still showing.
    EventManager::RaiseLobby(LobbyUpdate::Home, {Any(std::function<void()>([this] { GotoOtherGame(); }))});
}

// Reads the id when it runs, not when the callback was made.
void PanelManager::GotoOtherGame() { EventManager::RaiseLobby(LobbyUpdate::OpenGame, {Any(_gameId)}); }
