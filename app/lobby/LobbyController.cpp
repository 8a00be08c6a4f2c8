#include "app/lobby/LobbyController.h"

#include "app/BingoGameTempManager.h"
#include "app/CSLocalNotification.h"
#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/LobbyGameUpdate.h"
#include "app/MainControl.h"
#include "app/bridge/BingoGameLoader.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameLoaderSupport.h"
#include "app/bridge/GameSingleLoaderBase.h"
#include "app/bridge/SlotGameLoader.h"
#include "app/lobby/LobbyBingoHost.h"
#include "app/lobby/LobbyMain.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/PopFlowManager.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "core/utility/ApplicationEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/UserData.h"
#include "data/bundles/BundleDownload.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/models/AdvData.h"
#include "data/models/CSGameConfig.h"
#include "data/tables/LanguageManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/SceneManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "net/DataStruct/GameSettingService.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"
#include "ui/core/PanelManager.h"
#include "ui/widgets/GameObjectExtension.h"
#include "ui/widgets/ScrollingDataCollection.h"

#include <algorithm>
#include <cmath>

using Common::Audio::CSAudio;
using Common::Data::AdvData;
using Common::Data::CSGameConfig;
using Common::Data::LobbyData;
using Common::Data::UserData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::DeepLinkUpdate;
using Common::Event::EventTable::LobbyUpdate;
using Korvane::Slot::SlotGameToLobbyUpdate;
using Pellarine::Lobby::WebService;
// The channel's own enum; LobbyGameUpdate's of the same name is the hub's.
using BingoGameToLobbyChannel = Pellarine::BingoGame::BingoGameToLobbyUpdate;

namespace {

UserData& User() { return GameDatasManager::Get<UserData>(); }
LobbyStageHooks& Hooks() { return LobbyStageHooks::Instance(); }
const void* WebServiceOwner() { return &WebService::Instance(); }

// Runs a routine on the web service's owner, so it outlives the stage and stops with the service.
std::shared_ptr<IEnumeratorV2> StartOnWebService(engine::Coroutine routine) {
    auto handle = CoroutineV2::Single(std::move(routine));
    handle->Start(WebServiceOwner());
    return handle;
}

engine::Coroutine RunHook(const std::function<engine::Coroutine()>& hook) {
    if (hook) co_yield hook();
}

const engine::ObjectArray& Args(const Common::Event::EventParam& obj) {
    static const engine::ObjectArray none;
    return obj ? *obj : none;
}

template <class T>
std::optional<T> Arg(const Common::Event::EventParam& obj, size_t index) {
    const engine::ObjectArray& args = Args(obj);
    if (index >= args.size()) return std::nullopt;
    if (const T* value = args[index].TryAs<T>()) return *value;
    return std::nullopt;
}

// A number argument of either width.
std::optional<int64_t> IntegerArg(const Common::Event::EventParam& obj, size_t index) {
    if (auto wide = Arg<int64_t>(obj, index)) return wide;
    if (auto narrow = Arg<int32_t>(obj, index)) return *narrow;
    return std::nullopt;
}

engine::GameObject* NowCanvas() { return engine::GameObject::FindWithTag("MainCanvas"); }

constexpr int32_t kSlotGameStateIdle = 2;
constexpr int32_t kSlotGameSceneBase = 2;

}  // namespace

// ---- life ----

// An object destroyed without its hooks (an engine reset) still leaves the game's hooks.
LobbyController::~LobbyController() {
    RemoveGameHooks();
    RemoveAppEvents();
}

void LobbyController::Awake() {
    _bingoGameLoader = std::make_shared<BingoGameLoader>();
    _slotGameLoader = std::make_shared<SlotGameLoader>();
    _bingoServer = Hooks().bingoServer ? Hooks().bingoServer() : nullptr;
    CSLocalNotification::Init();
    LobbyGameUpdate::GameIdleUpdate().Add(
        LobbyGameUpdate::LevelUpHandler::Bind(this, &LobbyController::OnBingoGameIdle));
    LobbyGameUpdate::GameStateChangeUpdate().Add(
        engine::Delegate<void(LobbyGameUpdate::GameState)>::Bind(this, &LobbyController::OnBingoGameStateChange));
    // What the rest of the app asks of the lobby reads the class-wide flags.
    LobbyShellHooks::Instance().lobbyGameType = [] { return static_cast<int32_t>(LobbyController::LobbyGameType); };
    PanelManager::Hooks().checkGameOpen = &LobbyController::CheckGameOpen;
    PanelManager::Hooks().isGameShowing = [] { return LobbyController::LobbyMode == LobbyType::GAME; };
    PanelManager::Hooks().nowGameType = [] { return LobbyController::NowGameType; };
    PopFlowManager::lobbyOnScreen() = [stage = engine::Ref<LobbyController>(this)] {
        const LobbyController* live = stage.Get();
        return !live || live->LobbyOnScreen();
    };
    if (engine::SceneManager::CanLoad("GameContainer"))
        engine::SceneManager::LoadSceneAsync("GameContainer", engine::LoadSceneMode::Additive);
}

void LobbyController::OnDestroy() {
    RemoveEvent();
    RemoveAppEvents();
    StopAllCoroutines();
    CSLocalNotification::Reset();
    _bingoServer = nullptr;
    RemoveGameHooks();
    PopFlowManager::lobbyOnScreen() = [] { return true; };
}

void LobbyController::RemoveGameHooks() {
    LobbyGameUpdate::GameIdleUpdate().Remove(
        LobbyGameUpdate::LevelUpHandler::Bind(this, &LobbyController::OnBingoGameIdle));
    LobbyGameUpdate::GameStateChangeUpdate().Remove(
        engine::Delegate<void(LobbyGameUpdate::GameState)>::Bind(this, &LobbyController::OnBingoGameStateChange));
}

engine::Coroutine LobbyController::AwakeStage(engine::ObjectArray) {
    RegisterEvent();
    GameObjectExtension::ExRemoveAllChildren(LobbyContainer.Get());
    LobbyMode = LobbyType::LOBBY;
    // A game opened before the lobby is up would have the lobby's view, bars and loading page
    // put back over it: it waits.
    waking_ = true;
    co_yield GameDatasManager::Get<LobbyData>().InitLobbyData();
    co_yield LobbyMain::AddObject(Container());
    co_yield RunHook(Hooks().barsInit);
    co_yield RunHook(Hooks().checkUnfinishedPurchases);
    if (MainControl* root = MainControl::Instance()) co_yield root->EnumeratorHideLoadingPage(0.5f);
    waking_ = false;
    co_yield RunHook(Hooks().uploadInstallInfo);
    co_yield PopFlow();
    RemoveAppEvents();  // a second wake adds them once
    ApplicationEx::OnAppPause += ApplicationEx::AppEvent::Handler::Bind(this, &LobbyController::OnAppPause);
    ApplicationEx::OnAppRestore += ApplicationEx::AppEvent::Handler::Bind(this, &LobbyController::OnAppRestore);
}

void LobbyController::RemoveAppEvents() {
    ApplicationEx::OnAppPause -= ApplicationEx::AppEvent::Handler::Bind(this, &LobbyController::OnAppPause);
    ApplicationEx::OnAppRestore -= ApplicationEx::AppEvent::Handler::Bind(this, &LobbyController::OnAppRestore);
}

// The stage's twelve registrations, each handed to `apply` with its channel, event and handler.
template <class F>
void LobbyController::forEachRegistration(F&& apply) {
    using Self = LobbyController;
    auto* lobby = EventManager::LobbyEvent();
    auto* slot = EventManager::SlotGameToLobbyEvent();
    auto bind = [this](void (Self::*handler)(const EventParam&)) { return EventCallback::Bind(this, handler); };
    apply(lobby, LobbyUpdate::OpenGame, bind(&Self::OnOpenGame));
    apply(lobby, LobbyUpdate::Home, bind(&Self::Home));
    apply(lobby, LobbyUpdate::OnCouponDone, bind(&Self::ResetGameTask));
    apply(lobby, LobbyUpdate::UpdateMoneyToGame, bind(&Self::UpdateMoneyToBingoGame));
    apply(slot, SlotGameToLobbyUpdate::ON_ERROR_RESPONSE, bind(&Self::OnSlotGameResponseError));
    apply(slot, SlotGameToLobbyUpdate::ON_CREDIT_CHANGE, bind(&Self::SlotGameUpdateLobbyCredit));
    apply(slot, SlotGameToLobbyUpdate::ON_SPIN_DOWN, bind(&Self::OnSlotSpinDown));
    apply(EventManager::BingoGameToLobbyEvent(), BingoGameToLobbyChannel::ON_CREDIT_NOT_ENOUGH,
          bind(&Self::OnCreditNotEnough));
    apply(slot, SlotGameToLobbyUpdate::ON_CREDIT_NOT_ENOUGH, bind(&Self::OnCreditNotEnough));
    apply(slot, SlotGameToLobbyUpdate::ON_GAME_STATE_CHANGE, bind(&Self::OnSlotGameStateChange));
    apply(lobby, LobbyUpdate::UpdateAbsoluteMoneyToGame, bind(&Self::UpdateAbsoluteMoneyToGame));
    apply(EventManager::DeepLinkEvent(), DeepLinkUpdate::OnDeepLinkTrigger, bind(&Self::OnDeepLinkTrigger));
}

void LobbyController::RegisterEvent() {
    forEachRegistration([](auto* channel, auto type, const EventCallback& callback) {
        if (channel) channel->AddCallbackOnce(type, callback);
    });
}

void LobbyController::RemoveEvent() {
    forEachRegistration([](auto* channel, auto type, const EventCallback& callback) {
        if (channel) channel->RemoveCallback(type, callback);
    });
}

engine::GameObject* LobbyController::Container() { return engine::GameObject::Find("LobbyContainer"); }

engine::AudioListener* LobbyController::GetAduionListener() {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<engine::AudioListener>() : nullptr;
}

bool LobbyController::CheckGameOpen(int32_t gameId) {
    const auto& ids = CSGameConfig::OpenGameIdList;
    return std::find(ids.begin(), ids.end(), gameId) != ids.end();
}

void LobbyController::Update() {
    if (LobbyMode == LobbyType::GAME && LobbyGameType == ::LobbyGameType::BingoGame && _bingoServer)
        _bingoServer->DrainQueues();
}

// ---- what a slot game reads ----

int64_t LobbyController::LobbyCredit() { return User().Credit; }
std::string LobbyController::GetJWT() { return User().JWT().value_or(""); }
void LobbyController::SetJWT(const std::string& jwt) { User().SetJWT(jwt); }
bool LobbyController::IsDoRefreshJWT() {
    MainControl* root = MainControl::Instance();
    return root && root->IsDoRefreshJWT;
}

// Bet ids start at 1; a level without a row or with no slot bet allowed still offers the lowest bet.
int32_t LobbyController::GetMaxBetID() {
    const auto* row = CSSettingsV3::Level()->Item(User().Level());
    const int32_t maxBetId = row ? row->SlotMaxBetId : 0;
    if (maxBetId >= 1) return maxBetId;
    engine::Log::Warning("LobbyController",
                         "level " + std::to_string(User().Level()) + " has no slot bet; the lowest bet is offered");
    return 1;
}

// ---- relays ----

void LobbyController::SlotGameUpdateLobbyCredit(const EventParam& obj) {
    if (auto credit = IntegerArg(obj, 0)) User().SetMoneyAbsolute(*credit, true);
}

void LobbyController::OnSlotSpinDown(const EventParam& obj) {
    auto bet = IntegerArg(obj, 0);
    if (!bet) return;
    UserData& user = User();
    user.SetGameRewardsValue(static_cast<int32_t>(user.GameRewardsValue() + *bet));
    user.SetExp(user.Exp + *bet, true);
}

void LobbyController::OnBingoGameUpdateCredit(int64_t money) { User().SetMoneyAbsolute(money, false); }
void LobbyController::OnBingoGameUpdateGameRewardsValue(int64_t value) {
    User().SetGameRewardsValue(static_cast<int32_t>(value));
}
void LobbyController::OnBingoGameUpdateLevelExp(int64_t value) { User().SetExp(User().Exp + value, true); }

void LobbyController::OnBingoGameUpdatTakeWinMoney() {
    if (_bingoServer)
        BingoGameTempManager::Instance()->SetBingoGameTakeWinTemp(
            BingoGameTempManager::RecordCredit(_bingoServer->GetAllWinMoney()));
}

void LobbyController::UpdateMoneyToBingoGame(const EventParam&) {
    if (LobbyMode == LobbyType::LOBBY || LobbyGameType == ::LobbyGameType::SlotGame || !_bingoServer) return;
    _bingoServer->SetMoney(User().Credit);
}

void LobbyController::UpdateAbsoluteMoneyToGame(const EventParam&) {
    if (LobbyMode != LobbyType::GAME || LobbyGameType != ::LobbyGameType::BingoGame || !_bingoServer) return;
    _bingoServer->SetMoneyAbsolute(User().Credit);
}

void LobbyController::ResetGameTask(const EventParam&) {
    if (_bingoServer) _bingoServer->ResetTaskValue();
}

// ---- game-state notices ----

void LobbyController::OnSlotGameStateChange(const EventParam& obj) {
    if (IntegerArg(obj, 0) != kSlotGameStateIdle || IntegerArg(obj, 1) != kSlotGameSceneBase) return;
    if (User().IsLevelUpCheck && Hooks().checkLvUpRewardsStatus)
        CoroutineV2::StartCoroutine(Hooks().checkLvUpRewardsStatus());
    DailyBonusCheck();
}

void LobbyController::OnBingoGameIdle(const engine::ObjectArray&) { DailyBonusCheck(); }

// While today's bonus waits, each idle of a game and each resume offers its panel, over the game as
// in the lobby. In the lobby it waits for a start-up series to end: the series offers the panel
// itself, and finding it open already it would never go on.
void LobbyController::DailyBonusCheck() {
    if (!CSGameConfig::DailyBounsPopFlag()) return;
    if (LobbyMode == LobbyType::LOBBY && PopFlowManager::Instance()->IsProcess()) return;
    StartCoroutine(PanelManager::Instance().AddObject(PanelType::DailyBounsPanel, NowCanvas(), PopType::None, {}));
}

// Back at the lobby from a game: the series the game stopped goes on.
void LobbyController::LobbyPopUpsGoOn() {
    if (LobbyMode != LobbyType::LOBBY) return;
    PopFlowManager::Instance()->ResumeStopped();
}

void LobbyController::OnBingoGameStateChange(LobbyGameUpdate::GameState state) {
    if (state != LobbyGameUpdate::GameState::DealingBall) return;
    const std::string serial = NameDealtRound(_bingoServer);
    if (Hooks().barsSetBingoSN) Hooks().barsSetBingoSN(serial);
}

// Each new round dealt gets a serial of its own; a round resumed in its deal (after going home or a
// restart) keeps the one it was dealt with, which its win is recorded under, so the lobby server
// pays that win once.
std::string LobbyController::NameDealtRound(LobbyBingoHost* host) {
    std::string serial = host ? host->RoundSerial() : std::string();
    if (serial.empty()) {
        serial = GetBingoSN();
        if (host) host->SetRoundSerial(serial);
    }
    BingoGameTempManager::Instance()->SetBingoGameSNTemp(serial);
    return serial;
}

std::string LobbyController::GetBingoSN() {
    const std::string seconds = std::to_string(static_cast<int64_t>(std::trunc(TimerEx::Add(0))));
    const std::string tail = seconds.size() > 6 ? seconds.substr(seconds.size() - 6) : seconds;
    return "SN:" + std::to_string(CSGameConfig::SSID()) + "-" + tail + "-" +
           std::to_string(engine::Random::Global().Next(1000, 9999));
}

void LobbyController::OnSlotGameResponseError(const EventParam& obj) {
    const int32_t code = static_cast<int32_t>(IntegerArg(obj, 0).value_or(-1));
    if (LobbyStatus::IsSessionEnded(code)) {
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(code, "");
        return;
    }
    CSMessage::createOkUI(LobbyViewSupport::Msg(1208) + "\n(" + std::to_string(code) + ")",
                          engine::WeakBind(this, [](LobbyController& live,
                                                    const engine::ObjectArray&) { live.Home(engine::ObjectArray{}); }),
                          "", "");
}

void LobbyController::OnDeepLinkTrigger(const EventParam&) {
    if (PopFlowManager::Instance()->IsProcess()) {
        engine::Log::Info("LobbyController", "[OnDeepLinkTrigger]:PopFlowManager is process.");
        return;
    }
    if (Hooks().deepLinkTrigger) Hooks().deepLinkTrigger();
}

void LobbyController::OnAppPause() {
    if (LobbyMode == LobbyType::GAME && Hooks().analyticsOnBackToLobby) Hooks().analyticsOnBackToLobby();
}

void LobbyController::OnAppRestore() {
    if (LobbyMode == LobbyType::GAME && Hooks().analyticsInitial) Hooks().analyticsInitial(NowGameType);
    DailyBonusCheck();
    if (Hooks().sendAttributionEvent) Hooks().sendAttributionEvent("af_session");
}

// ---- start-up pop-ups ----

engine::Coroutine LobbyController::PopFlow() {
    constexpr int32_t kDeepLinkEntry = 117;
    std::vector<SinglePopData> list{{AdvType::System, kDeepLinkEntry}};
    if (const auto* layout = CSSettingsV3::Adv()->Layout()->Item(1)) {
        for (int32_t i = 0; i < layout->Data.Count(); ++i)
            list.push_back({AdvType::System, layout->Data[i].IntValue()});
    } else {
        engine::Log::Warning("LobbyController", "the advert layout has no row 1; no system pop-ups at start-up");
    }
    const AdvData& adverts = GameDatasManager::Get<AdvData>();
    for (const SinglePopData& entry : PopFlowManager::ToPopDataList(adverts.AdvPanelList, AdvType::Panel))
        list.push_back(entry);
    for (const SinglePopData& entry : PopFlowManager::ToPopDataList(adverts.ShopPopPackageList, AdvType::Panel))
        list.push_back(entry);
    list.push_back({AdvType::System, kDeepLinkEntry});
    co_yield PopFlowManager::Instance()->InitPopPanel(std::move(list), PopType::Init);
}

// ---- opening a game ----

void LobbyController::OnOpenGame(const EventParam& obj) {
    const auto id = IntegerArg(obj, 0);
    if (!id) return;
    lastAsked_ = static_cast<int32_t>(*id);
    StartCoroutine(StartOpenGame(lastAsked_, ++opensAsked_));
}

std::shared_ptr<GameIconSingleData> LobbyController::GameEntry(int32_t gameId) {
    if (!GameDatasManager::Contains<LobbyData>()) return nullptr;
    const auto& games = GameDatasManager::Get<LobbyData>().GameList;
    if (!games) return nullptr;
    for (const auto& entry : *games)
        if (entry && entry->GameId == gameId) return entry;
    return nullptr;
}

std::optional<std::string> LobbyController::WhyGameCannotOpen(int32_t gameId) {
    const auto entry = GameEntry(gameId);
    if (!entry) return "game " + std::to_string(gameId) + " is not in the lobby's game list";
    const auto loader = GameLoaderSupport::FindSingleLoader(gameId, static_cast<int32_t>(entry->LobbyGameType));
    if (loader && !loader->BundlePath.empty()) return std::nullopt;
    const auto* row = CSSettingsV3::Game()->GameId()->Item(gameId);
    std::string why = (row ? row->Name : "game " + std::to_string(gameId)) + " has no game to load in this build";
    if (User().Level() < entry->UnLockLevel)
        why += " (its icon unlocks at level " + std::to_string(entry->UnLockLevel) + ")";
    return why;
}

namespace {

// Counts an open from its ask until it has opened its game or given up; done once.
class OpenInFlight {
public:
    OpenInFlight(engine::Ref<LobbyController> stage, int32_t& count) : stage_(std::move(stage)), count_(count) {
        ++count_;
    }
    OpenInFlight(const OpenInFlight&) = delete;
    OpenInFlight& operator=(const OpenInFlight&) = delete;
    ~OpenInFlight() { Done(); }
    void Done() {
        if (stage_ && !done_) --count_;
        done_ = true;
    }

private:
    engine::Ref<LobbyController> stage_;
    int32_t& count_;
    bool done_ = false;
};

}  // namespace

engine::Coroutine LobbyController::StartOpenGame(int32_t GameId, uint64_t ask) {
    OpenInFlight inFlight(engine::Ref<LobbyController>(this), opensRunning_);
    // An open that opens nothing lets the start-up series it held back go on.
    auto givenUp = [this, &inFlight] {
        inFlight.Done();
        LobbyPopUpsGoOn();
    };
    // A return from a game still unloads it: opened now, the new game's scene would go with it.
    // The lobby still coming up would put its view back over the game. Of the opens asked
    // meanwhile only the last goes on: the player gets the game asked for last.
    if (homing_ || waking_) {
        if (homing_) openWaiting_ = true;
        while (homing_ || waking_) co_yield nullptr;
        if (ask != opensAsked_) {
            engine::Log::Info("LobbyController", "open " + std::to_string(GameId) + ": a later open takes its place");
            co_return;
        }
    }
    // A game that cannot load leaves the lobby as it is.
    if (const std::optional<std::string> why = WhyGameCannotOpen(GameId)) {
        engine::Log::Warning("LobbyController", "open " + std::to_string(GameId) + ": " + *why);
        givenUp();
        co_return;
    }
    // Over a game the lobby goes home first, as its play buttons over a game do: a second game
    // opened beside the first would load its scene next to it and never start. The game on screen
    // stays as it is.
    if (LobbyMode == LobbyType::GAME) {
        if (GameId == NowGameType) {
            engine::Log::Info("LobbyController", "open " + std::to_string(GameId) + ": the game is open already");
            co_return;
        }
        // Unless another open has been asked for since, which then opens instead.
        std::function<void()> openAtHome = [this, GameId, ask] {
            if (ask != opensAsked_) return;
            EventManager::RaiseLobby(LobbyUpdate::OpenGame, engine::ObjectArray{engine::Any(GameId)});
        };
        openWaiting_ = true;
        Home(engine::ObjectArray{engine::Any(openAtHome)});
        co_return;
    }
    const auto entry = GameEntry(GameId);
    if (entry->LobbyGameType == ::LobbyGameType::SlotGame) {
        NowGameType = GameId;
        OpenSlotGame(GameId);
    } else {
        if (!OpenBingoGame(GameId)) {
            givenUp();
            co_return;
        }
        NowGameType = GameId;
    }
    PopFlowManager::Instance()->CloseAllPanel();
}

void LobbyController::LeaveLobbyForGame(int32_t gameId) {
    PopFlowManager::Instance()->StopForGame();
    GameObjectExtension::ExRemoveAllChildren(LobbyContainer.Get());
    PanelManager::Instance().RemoveAllPanel();
    if (MainControl* root = MainControl::Instance())
        CoroutineV2::StartCoroutine(root->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::GameLoading, gameId));
    GameObjectExtension::ExRemoveAllChildren(Container());
    LobbyMode = LobbyType::GAME;
}

void LobbyController::OpenSlotGame(int32_t gameId) {
    LobbyGameType = ::LobbyGameType::SlotGame;
    CSAudio::StopMusic();
    LeaveLobbyForGame(gameId);

    GameBridge* bridge = GameBridge::Instance();
    bridge->RegisterJWT(&LobbyController::GetJWT, &LobbyController::SetJWT);
    bridge->RegisterGameToLobbyEvent(
        [](SlotGameToLobbyUpdate evt, const engine::ObjectArray& obj) {
            if (auto* channel = EventManager::SlotGameToLobbyEvent()) channel->DispatchCallback(evt, obj);
        },
        &LobbyController::LobbyCredit);
    bridge->RegisterForceLogOutCallBack([](const std::string& msg) {
        if (MainControl* root = MainControl::Instance()) root->ForceLogout(msg);
    });
    bridge->RegisterCheckJWTRefreshCallBack(&LobbyController::IsDoRefreshJWT);
    static const std::function<bool()> soundCheck = &CSAudio::GameMusic;
    bridge->RegisterSoundCheckCallBack(soundCheck);
    bridge->RegisterGetMaxBetIdCallBack(&LobbyController::GetMaxBetID);
    bridge->SwitchSlotGameProvider();
    bridge->OnLanguageChange(static_cast<int32_t>(LanguageManager::GetLanguageType()));
    GameInfo info;
    info.gameServerIp = Config::SlotGameServerPath();
    info.gameServerPort = "";
    // The lobby hands a slot game its game-server address alone: the other records, the jackpot
    // pools among them, stay empty and the game keeps its own defaults for them.
    bridge->GameProvider().LobbyToGameData().gameInfo = info;
    bridge->Load();

    // The bars first: a loader that fails at once puts them back for the lobby.
    if (Hooks().barsOnEnterGame) Hooks().barsOnEnterGame();
    if (Hooks().setSlotGameLastGameId) Hooks().setSlotGameLastGameId(gameId);
    gameLoading_ = CoroutineV2::StartCoroutine(
        _slotGameLoader->LoadSlotGame(gameId, engine::WeakBind(this, &LobbyController::updateProgress),
                                      engine::WeakBind(this, &LobbyController::LoadFailCallBack)));
}

bool LobbyController::OpenBingoGame(int32_t gameId) {
    // The title's game server is built before the lobby is left: one that cannot be (its math
    // refuses the return setting it was given) is not left for, and the player is told, the
    // credit untouched.
    if (_bingoServer) {
        const UserData& user = User();
        // The host keeps the player's whole 64-bit credit.
        if (!_bingoServer->SetGame(gameId, user.Level(), user.Credit, user.GameRewardsValue(),
                                   CSGameConfig::TotalBetMax,
                                   engine::WeakBind(this, &LobbyController::OnBingoGameUpdateCredit),
                                   engine::WeakBind(this, &LobbyController::OnBingoGameUpdateGameRewardsValue),
                                   engine::WeakBind(this, &LobbyController::OnBingoGameUpdateLevelExp))) {
            engine::Log::Warning("LobbyController",
                                 "open " + std::to_string(gameId) + ": its game server cannot be built");
            // Not the general not-open text: the table is there, its setting is what it cannot deal.
            CSMessage::createOkUI(LobbyViewSupport::Msg(LobbyViewSupport::kCannotOpenAtSettingRow), {}, "", "");
            return false;
        }
    }
    LobbyGameType = ::LobbyGameType::BingoGame;
    CSAudio::StopMusic();
    if (engine::AudioListener* listener = GetAduionListener()) listener->SetEnabled(false);
    LeaveLobbyForGame(gameId);
    if (Hooks().analyticsInitial) Hooks().analyticsInitial(gameId);
    LobbyGameUpdate::Init();
    LobbyGameUpdate::RegisterGameToLobbyEvent([](BingoGameToLobbyChannel evt, const engine::ObjectArray& obj) {
        if (auto* channel = EventManager::BingoGameToLobbyEvent()) channel->DispatchCallback(evt, obj);
    });

    if (_bingoServer) {
        _bingoServer->SetMoneyTempProcress(engine::WeakBind(this, &LobbyController::OnBingoGameUpdatTakeWinMoney));
        _bingoServer->SetReConnectCallBack(
            engine::WeakBind(this, [](LobbyController& live, const engine::ObjectArray& obj) { live.Home(obj); }));
        TryConnectServer();
    }
    if (Hooks().sendGameEvent) {
        const std::string name = Hooks().bingoGameName ? Hooks().bingoGameName(gameId) : std::to_string(gameId);
        Hooks().sendGameEvent(name, "OpenGame", 1);
    }
    if (Hooks().barsOnEnterGame) Hooks().barsOnEnterGame();
    gameLoading_ = CoroutineV2::StartCoroutine(
        _bingoGameLoader->LoadBingoGame(gameId, engine::WeakBind(this, &LobbyController::updateProgress),
                                        engine::WeakBind(this, &LobbyController::LoadFailCallBack)));
    return true;
}

void LobbyController::TryConnectServer() {
    if (_bingoServer && !_bingoServer->ConnectProbe()) _bingoServer->ResrartServer();
}

void LobbyController::updateProgress(int32_t obj) {
    MainControl* root = MainControl::Instance();
    if (!root) return;
    if (obj >= 100)
        CoroutineV2::StartCoroutine(root->EnumeratorHideLoadingPage(0.5f));
    else
        root->SetLoadingPageProgress(obj);
}

void LobbyController::LoadFailCallBack() { StartCoroutine(unloadFailedGame()); }

engine::Coroutine LobbyController::PreLoadMirazel() {
    const auto& versions = LobbyAssetBundleManager::Instance()->AssetBundleDatas;
    const auto version = versions.find("mirazel");
    // Without a manifest entry there is no version to cache under.
    if (version == versions.end()) {
        engine::Log::Warning("LobbyController", "the bundle manifest has no mirazel entry; nothing preloaded");
        co_return;
    }
    const std::shared_ptr<BundleDownload> request =
        BundleDownload::Create(PathSetting::GameStreaming() + "mirazel", version->second.Hash);
    request->Send();
    while (!request->isDone()) co_yield nullptr;
    if (!request->error().empty()) engine::Log::Warning("LobbyController", "mirazel preload: " + request->error());
    // Only the cached copy is wanted; the game opens its own when it loads.
    if (std::shared_ptr<engine::AssetBundle> bundle = request->assetBundle()) bundle->Unload(true);
    request->Dispose();
}

// The failing loader has already undone the opening (GameLoadFailure: loading page, bars, bridge,
// hub, analytics), so the lobby only brings its main view back; undoing those again would close
// the game's records and move the bars twice. A loader may fail inside the opening itself, so this
// waits for the opening to end first.
engine::Coroutine LobbyController::unloadFailedGame() {
    co_yield nullptr;
    co_yield gameUnLoad(false);
    LobbyPopUpsGoOn();
}

// ---- going home ----

void LobbyController::Home(const EventParam& obj) { Home(Args(obj)); }

void LobbyController::Home(engine::ObjectArray obj) {
    // Already home, or a return is under way: the one running brings the lobby back.
    if (LobbyMode == LobbyType::LOBBY || homing_) return;
    if (!obj.empty()) {
        if (const std::string* text = obj[0].TryAs<std::string>(); text && *text == "disconnect") {
            CSMessage::createOkUI(LobbyViewSupport::Msg(1208), {}, "", "");
            obj[0] = engine::Any();
        }
    }
    if (LobbyGameType == ::LobbyGameType::BingoGame) {
        if (_bingoServer)
            BingoGameTempManager::Instance()->SetBingoGameTakeWinTemp(
                BingoGameTempManager::RecordCredit(_bingoServer->GetAllWinMoney()));
        if (Hooks().updateBingoBetAmount) StartOnWebService(Hooks().updateBingoBetAmount({}));
        if (_bingoServer) _bingoServer->ClearGameWinMoney();
        LobbyGameUpdate::OnRelease();
    }
    homing_ = true;
    StartCoroutine(HomeProcess(std::move(obj)));
}

engine::Coroutine LobbyController::HomeProcess(engine::ObjectArray obj) {
    const std::function<void()>* callback = nullptr;
    if (!obj.empty()) callback = obj[0].TryAs<std::function<void()>>();
    if (Hooks().analyticsOnBackToLobby) Hooks().analyticsOnBackToLobby();
    // A game still loading is let finish first: its scene, loaded after the bridge let go of its
    // game, would start without the lobby as a game of its own that no return home unloads, and
    // the next title opened would show it and never leave its Init.
    while (gameLoading_.IsRunning()) co_yield nullptr;
    GameBridge::Instance()->OnRelease();
    {
        auto refresh = CoroutineV2::Serial(RoutineFactoryList{
            [] { return CoroutineV2::Single(RunHook(Hooks().getAccountInfo)); },
            [] { return CoroutineV2::Single(RunHook(Hooks().getGameRewardData)); },
        });
        refresh->Start(WebServiceOwner());
        while (!refresh->isDone()) co_yield nullptr;
    }
    if (Hooks().barsOnBackToLobby) Hooks().barsOnBackToLobby();
    if (MainControl* root = MainControl::Instance())
        co_yield root->EnumeratorShowLoadingPage(LoadingPage::LoadingTipsType::LoadingTip);
    co_yield gameUnLoad(true);
    homing_ = false;
    co_yield OnLoadProgress();
    co_yield RunHook(Hooks().checkLvUpRewardsStatus);
    openWaiting_ = false;
    if (callback && *callback) (*callback)();
    LobbyPopUpsGoOn();
}

engine::Coroutine LobbyController::gameUnLoad(bool clear) {
    if (engine::AudioListener* listener = GetAduionListener()) listener->SetEnabled(true);
    engine::AudioListener::SetVolume(1);
    if (clear) {
        if (LobbyGameType == ::LobbyGameType::BingoGame) {
            co_yield _bingoGameLoader->UnLoadGameScene({});
            co_yield LobbyMain::AddObject(Container());
        } else if (LobbyGameType == ::LobbyGameType::SlotGame) {
            co_yield _slotGameLoader->UnLoadGameScene({});
            co_yield LobbyMain::AddObject(Container());
        }
    } else {
        _bingoGameLoader->ClearWebRequestConnect();
        StartCoroutine(LobbyMain::AddObject(Container()));
    }
    LobbyMode = LobbyType::LOBBY;
    LobbyGameType = ::LobbyGameType::None;
}

engine::Coroutine LobbyController::OnLoadProgress() {
    MainControl* root = MainControl::Instance();
    for (int32_t i = 0; i <= 100; ++i) {
        if (root && root->FullLoadingMask) root->FullLoadingMask->SetLoadProgress(i);
        co_yield engine::WaitForEndOfFrame();
    }
    if (root) co_yield root->EnumeratorHideLoadingPage(0.5f);
}

void LobbyController::GameDisconnect() {
    EventManager::RaiseLobby(LobbyUpdate::Home, engine::ObjectArray{engine::Any(std::string("disconnect"))});
    if (_bingoServer) _bingoServer->DisConnect();
}

void LobbyController::OnCreditNotEnough(const EventParam&) {
    constexpr int32_t kCreditShortageEntry = 111;
    std::vector<SinglePopData> list =
        PopFlowManager::ToPopDataList(GameDatasManager::Get<AdvData>().ShopAllPackageList, AdvType::Panel);
    list.push_back({AdvType::System, kCreditShortageEntry});
    CoroutineV2::StartCoroutine(PopFlowManager::Instance()->InitPopPanel(std::move(list), PopType::Deal));
    StartOnWebService(SendCreditNotEnoughAnalysis());
}

engine::Coroutine LobbyController::SendCreditNotEnoughAnalysis() {
    using namespace Pellarine::Lobby::DataStruct;
    LoginService_CreditNotEnough_Request request;
    request.Level = User().Level();
    request.Credit = User().Credit;
    auto status = std::make_shared<std::optional<int32_t>>();
    WebService::Post<LoginService_CreditNotEnough_Response>(
        Config::LobbyServerPath() + "LoginService/CreditNotEnough", request,
        [status](LoginService_CreditNotEnough_Response reply) { *status = reply.statusCode(); }, true,
        WebService::eRequestLevel::LOW, {}, true);
    while (!status->has_value()) co_yield nullptr;
    if (**status != LobbyStatus::Success) {
        if (MainControl* root = MainControl::Instance()) root->CommonResponseError(**status, "");
    }
}

ENGINE_TYPE(LobbyController, "LobbyController") {
    type.Base<BaseUIStage>();
    type.Field("LobbyContainer", &LobbyController::LobbyContainer);
    type.Method("GameDisconnect", &LobbyController::GameDisconnect);
}
