// The controller's way into the jackpot mini game and back, and the "Client" object it keeps.
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTimmerAddLevel.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/HeartBufferControl.h"
#include "bingo/common/client/MainClient.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/minigame/MiniGameController.h"
#include "bingo/common/minigame/WaitToMiniGameBoardControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/WeakBind.h"
#include "ui/core/ResourcePrefabs.h"

namespace Korvane::Bingo::Client {

using engine::GameObject;

namespace {
constexpr const char* kMiniGameScene = "Zorbane";
constexpr const char* kWaitToMiniGameTemplate = "MiniGame/WaitToMiniGame";
}  // namespace

// Senders address the object by name ("ReqAccount", "OnlineButtonEvent"); it outlives the scene,
// so a later game scene finds the one made here.
void PBController::EnsureClient() {
    client = GameObject::Find("Client");
    if (client) return;
    GameObject* made = GameObject::Create("Client");
    made->AddComponent<MainClient>();
    client = made;
}

Common::WaitToMiniGameBoardControl* PBController::WaitToMiniGameBoard() const {
    return static_cast<Common::WaitToMiniGameBoardControl*>(m_WaitToMiniGameBoard.Get());
}

void PBController::CreateWaitToMiniGameBoard() {
    const std::shared_ptr<GameObject> made = ResourcePrefabs::Load(kWaitToMiniGameTemplate);
    GameObject* copy = made ? Object::Instantiate(*made) : nullptr;
    auto* board = copy ? copy->GetComponent<Common::WaitToMiniGameBoardControl>() : nullptr;
    if (copy) {
        // It goes with the game's scene.
        copy->SetName(made->name());
        engine::SceneManager::MoveGameObjectToScene(copy, gameObject()->scene());
    }
    if (!board) {
        if (copy) Object::Destroy(copy);
        PBDebug::LogError(std::string("PBController: no count-down board in the template ") + kWaitToMiniGameTemplate);
        return;
    }
    m_WaitToMiniGameBoard = board;
    board->m_PBcontrol = this;
    board->SetPosition(m_eCurrentScene);
    LampsOff();
}

// The board, or the heart gauge while the mini game is not yet standing by, counts the seconds.
void PBController::MiniGameCountDown(int32_t seconds) {
    if (m_IsPlayingMiniGame) return;
    if (MachineLock() && m_IsStandbyIntoMiniGame()) {
        if (!m_WaitToMiniGameBoard) CreateWaitToMiniGameBoard();
        if (Common::WaitToMiniGameBoardControl* board = WaitToMiniGameBoard()) board->SetBoardSecondText(seconds);
        return;
    }
    if (GameObject* gauge = m_HeartBuffer.Get())
        if (auto* heart = gauge->GetComponent<HeartBufferControl>()) heart->SetWaitToMiniGameSecond(seconds);
}

// The board plays its way in; at its end the script's card, balls and pool go to the mini game's
// scene. The board is let go: it removes itself once that scene shows.
void PBController::EnterMiniGame(const Notification& notify) {
    IJackpotGameData* const* script = notify.m_data.TryAs<IJackpotGameData*>();
    if (!script || !*script) {
        PBDebug::LogError("PBController: a jackpot script without its game data");
        return;
    }
    if (!m_WaitToMiniGameBoard) CreateWaitToMiniGameBoard();
    if (!MachineLock()) {
        SetMachineLock(true);
        m_bIsLock = true;
    }
    if (Common::WaitToMiniGameBoardControl* board = WaitToMiniGameBoard()) {
        board->OnIntoMiniGame();
        board->OnMoviePlayOver =
            engine::WeakBind(this, [cards = (*script)->CardNumbers(), balls = (*script)->AllDealingBalls(),
                                    pool = (*script)->JackpotAmount()](PBController& controller) {
                controller.CreateMiniGameScene(cards, &balls, pool);
            });
    }
    m_WaitToMiniGameBoard = nullptr;
}

void PBController::CreateMiniGameScene(const std::vector<int32_t>& cardNumber, const std::vector<int32_t>* ballNumber,
                                       int32_t poolNumber) {
    // A mini game whose scene never comes would hold the machine for good: the game goes on.
    if (!engine::SceneManager::CanLoad(kMiniGameScene)) {
        PBDebug::LogError(std::string("mini game scene ") + kMiniGameScene + " cannot be loaded");
        ChangeScene(SCENE_ID::BASE);
        return;
    }
    Common::CustomTimmerAddLevel::AddTimerByAddLevel(
        kMiniGameScene,
        engine::WeakBind(this, [cardNumber, balls = ballNumber ? *ballNumber : std::vector<int32_t>{},
                                hasBalls = ballNumber != nullptr, poolNumber](PBController& controller) {
            controller.OnMiniGameSceneAdded(cardNumber, balls, hasBalls, poolNumber);
        }));
}

void PBController::OnMiniGameSceneAdded(const std::vector<int32_t>& cardNumber, const std::vector<int32_t>& ballNumber,
                                        bool hasBalls, int32_t poolNumber) {
    if (m_cMessageBoardController && m_cMessageBoardController->IsShowing())
        m_cMessageBoardController->ControlMiniGameBlackScene(m_bIsLock);
    m_IsPlayingMiniGame = true;
    GameObject* game = GameObject::Find("MiniGame");
    auto* miniGame = game ? game->GetComponent<Common::MiniGameController>() : nullptr;
    if (!miniGame) {
        PBDebug::LogError("PBController: the mini game's scene has no MiniGame with its MiniGameController");
        m_IsPlayingMiniGame = false;
        ChangeScene(SCENE_ID::BASE);
        return;
    }
    miniGame->OnPlayOver = engine::WeakBind(this, [](PBController& controller) {
        controller.m_IsPlayingMiniGame = false;
        controller.ChangeScene(SCENE_ID::BASE);
    });
    // The mini game's assets go with their last holder: nothing is left to release when it ends.
    miniGame->SetCardNumber(&cardNumber);
    if (hasBalls) miniGame->SetShootNumber(&ballNumber);
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    miniGame->SetCurrentCredit(static_cast<int32_t>(model ? model->Money() : 0));
    miniGame->SetCurrentPoolNumber(poolNumber);
    ChangeScene(SCENE_ID::MINI);
    if (ZorbaneBGM)
        if (auto* music = ZorbaneBGM->GetComponent<engine::AudioSource>()) music->mute = true;
}

void PBController::ChangeScene(SCENE_ID nextScene) {
    m_eCurrentScene = m_eNextScene = nextScene;
    if (nextScene == SCENE_ID::BASE) {
        // The announced mini game is over, played or not.
        m_IsStartMiniGame = false;
        m_IsPlayingMiniGame = false;
        const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
        if (!model || (!model->bIsLock() && !model->bIsServerError())) {
            SetMachineLock(false);
            m_bIsLock = false;
        }
        for (GameObject* camera : {m_GameCamera.Get(), m_BallCamera.Get()})
            if (camera) camera->SetActive(true);
    } else if (nextScene == SCENE_ID::MINI) {
        for (GameObject* camera : {m_GameCamera.Get(), m_BallCamera.Get()})
            if (camera) camera->SetActive(false);
    }
}

}  // namespace Korvane::Bingo::Client
