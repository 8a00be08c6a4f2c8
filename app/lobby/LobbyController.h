#pragma once

#include "app/BaseUIStage.h"
#include "app/LobbyGameUpdate.h"
#include "core/BaseEvent.h"
#include "data/models/LobbyData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class BingoGameLoader;
class LobbyBingoHost;
class SlotGameLoader;
namespace engine {
class AudioListener;
}

// The lobby stage: builds the lobby view when it wakes, runs the start-up pop-ups, opens games
// and brings the player home, and relays credit, game-reward progress and experience between the
// player data and the running game. Its two class-wide flags tell the app whether a game is on
// screen and of which kind.
class LobbyController : public BaseUIStage {
public:
    using EventParam = Common::Event::EventParam;
    enum class LobbyType : int32_t { LOBBY = 0, GAME = 1 };

    engine::Ref<engine::GameObject> LobbyContainer;
    static inline LobbyType LobbyMode = LobbyType::LOBBY;
    static inline ::LobbyGameType LobbyGameType = ::LobbyGameType::None;
    // The game id of the game opened last.
    static inline int32_t NowGameType = 0;

    LobbyController() = default;
    LobbyController(const LobbyController& other) : BaseUIStage(other), LobbyContainer(other.LobbyContainer) {}
    ~LobbyController() override;

    SID NowSID() const override { return SID::LobbyController; }
    engine::Coroutine AwakeStage(engine::ObjectArray param) override;
    static bool CheckGameOpen(int32_t gameId);
    // Why game `gameId` cannot be opened here (not in the game list, nothing to load), with the
    // level its icon unlocks at; nothing when it can.
    static std::optional<std::string> WhyGameCannotOpen(int32_t gameId);
    // The first entry of the lobby's game list for `gameId`, or none.
    static std::shared_ptr<GameIconSingleData> GameEntry(int32_t gameId);
    // Called by name by a bingo client whose socket failed.
    void GameDisconnect();
    // A game shows and no return home is under way: a game opened now leaves it first.
    bool GameShowing() const { return LobbyMode == LobbyType::GAME && !homing_; }
    bool GoingHome() const { return homing_; }
    // The stage is still putting the lobby up (its view, bars and loading page): a game asked for
    // meanwhile opens once it is up.
    bool Waking() const { return waking_; }
    // The lobby has the screen: no game is shown or opening and no return home is under way.
    bool LobbyOnScreen() const {
        return LobbyMode == LobbyType::LOBBY && !homing_ && !openWaiting_ && opensRunning_ == 0;
    }
    // Until a return home has ended: the game asked for last, which opens once the lobby is back;
    // none when no open waits for the return.
    std::optional<int32_t> OpenAfterHome() const {
        return openWaiting_ ? std::optional<int32_t>(lastAsked_) : std::nullopt;
    }

    // What a slot game reads through the bridge.
    static int64_t LobbyCredit();
    static std::string GetJWT();
    static void SetJWT(const std::string& jwt);
    static int32_t GetMaxBetID();
    static bool IsDoRefreshJWT();

    // Relays and notices.
    void SlotGameUpdateLobbyCredit(const EventParam& obj);
    void OnSlotSpinDown(const EventParam& obj);
    void OnBingoGameUpdateCredit(int64_t money);
    void OnBingoGameUpdateGameRewardsValue(int64_t value);
    void OnBingoGameUpdateLevelExp(int64_t value);
    void OnBingoGameUpdatTakeWinMoney();
    void UpdateMoneyToBingoGame(const EventParam& obj);
    void UpdateAbsoluteMoneyToGame(const EventParam& obj);
    void ResetGameTask(const EventParam& obj);
    void OnSlotGameStateChange(const EventParam& obj);
    void OnBingoGameIdle(const engine::ObjectArray& obj);
    void OnBingoGameStateChange(LobbyGameUpdate::GameState state);
    void OnSlotGameResponseError(const EventParam& obj);
    void OnDeepLinkTrigger(const EventParam& obj);
    // Heard through ApplicationEx once the stage has woken.
    void OnAppPause();
    void OnAppRestore();
    static std::string GetBingoSN();
    // The serial of the bingo round whose balls are being dealt, stored in the play record: the
    // host's for a round it resumes, else a new one that the host keeps with the round.
    static std::string NameDealtRound(LobbyBingoHost* host);

    engine::Coroutine PopFlow();

    // Opening a game.
    void OnOpenGame(const EventParam& obj);
    // `ask` numbers the open among those asked: one asked later takes its place while a return
    // home is under way.
    engine::Coroutine StartOpenGame(int32_t GameId, uint64_t ask);
    void OpenSlotGame(int32_t gameId);
    // False, the lobby left as it is, when the title's game server cannot be built.
    bool OpenBingoGame(int32_t gameId);
    void TryConnectServer();
    void updateProgress(int32_t obj);
    void LoadFailCallBack();
    // Fetches the Mirazel bundle into the bundle cache ahead of its first opening; nothing starts it yet.
    static engine::Coroutine PreLoadMirazel();

    // Going home.
    void Home(const EventParam& obj);
    engine::Coroutine HomeProcess(engine::ObjectArray obj);
    engine::Coroutine gameUnLoad(bool clear);
    engine::Coroutine OnLoadProgress();
    void OnCreditNotEnough(const EventParam& obj);
    engine::Coroutine SendCreditNotEnoughAnalysis();

    void RegisterEvent();
    void RemoveEvent();

    static engine::GameObject* Container();
    static engine::AudioListener* GetAduionListener();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RemoveGameHooks();
    void RemoveAppEvents();
    // Clears the lobby's views and panels for game `gameId` and shows its loading page.
    void LeaveLobbyForGame(int32_t gameId);
    void DailyBonusCheck();
    void LobbyPopUpsGoOn();
    engine::Coroutine unloadFailedGame();
    template <class F>
    void forEachRegistration(F&& apply);
    void Home(engine::ObjectArray obj);

    std::shared_ptr<BingoGameLoader> _bingoGameLoader;
    LobbyBingoHost* _bingoServer = nullptr;
    std::shared_ptr<SlotGameLoader> _slotGameLoader;
    // A return home runs until the game's scene is gone; a second Home joins it.
    bool homing_ = false;
    // The open game's loader while it loads its bundle and scene.
    engine::CoroutineHandle gameLoading_;
    // The opens asked so far, the game of the last, and whether it waits for a return home.
    uint64_t opensAsked_ = 0;
    int32_t lastAsked_ = 0;
    bool openWaiting_ = false;
    // Set while the stage puts the lobby up; the opens asked for and not yet opened or given up.
    bool waking_ = false;
    int32_t opensRunning_ = 0;
};
