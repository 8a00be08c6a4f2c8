/*
 * Runs the bonus battle of a card by joining the views in m_Controllers to one state holder and
 * one data object. A state asked for by a view goes through the holder to the subscribed views and
 * to OnStateChanged, which saves, ends or starts the battle. BonusSceneShown begins a new battle,
 * while RecoverToSomeRound puts saved progress back and goes on at Fighting; both use the card set
 * by BeginPlayGround. Describe, taps and AwaitedMove only read this state and put it into words.
 */
#include "bingo/halvane/client/views/BonusGameManager.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/halvane/client/views/BonusBattleAnimController.h"
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"
#include "bingo/halvane/client/views/BonusBattlePointcontainer.h"
#include "bingo/halvane/client/views/BonusBoardPointController.h"
#include "bingo/halvane/client/views/BonusFadeBoardController.h"
#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "bingo/halvane/client/views/BonusLevelUpBoardController.h"
#include "bingo/halvane/client/views/BonusShowBossPageController.h"
#include "bingo/halvane/client/views/SettlementBoardController.h"
#include "bingo/halvane/client/views/TextLabelFitSize.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "engine/object/GameObject.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

#include <cmath>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusGameManager, "Korvane.Bingo.Halvane.BonusGameManager") {
    type.Base<engine::Behaviour>()
        .Field("m_Controllers", &BonusGameManager::m_Controllers)
        .Field("m_Points", &BonusGameManager::m_Points)
        .Field("m_Fight", &BonusGameManager::m_Fight);
}

namespace {
// Null when there is no current model or it is of another kind, so the callers test it before use.
RIZori::Halvane::PatternBingoManager* Model() {
    return dynamic_cast<RIZori::Halvane::PatternBingoManager*>(RIZori::PatternBingoModel::Current());
}
}  // namespace

BonusGameManager::BonusGameManager() = default;
// A copy (a prefab's instance) wires its own views when it starts.
BonusGameManager::BonusGameManager(const BonusGameManager& other)
    : engine::Behaviour(other),
      Client::IBonusGameManager(),
      INotification(),
      m_Controllers(other.m_Controllers),
      m_Points(other.m_Points),
      m_Fight(other.m_Fight) {}
BonusGameManager::~BonusGameManager() = default;

void BonusGameManager::Start() {
    for (auto& ref : m_Controllers) {
        BonusGameControllerBase* controller = ref.Get();
        if (!controller) continue;
        // Has to come before CallChangeState is set below, because the base InitData clears that
        // callback.
        controller->InitData(&m_Data);
        m_Data.m_OnRecover.push_back([ref] {
            if (ref) ref->OnRecover();
        });
        // The callbacks hold the Ref rather than the pointer, so a view destroyed before the
        // manager is skipped.
        m_BonusState.Subscribe([ref](EBonusState state) {
            if (ref) ref->OnChangeState(state);
        });
        controller->CallChangeState = [this](EBonusState state) { m_BonusState.DoChangeState(state); };
    }
    m_BonusState.Subscribe([this](EBonusState state) { OnStateChanged(state); });
    wired_ = true;
}

void BonusGameManager::OnDestroy() {
    // InitData is called here for its side effect: the base version clears CallChangeState, which
    // captured this manager and must not be called once it is gone.
    for (auto& ref : m_Controllers)
        if (BonusGameControllerBase* controller = ref.Get()) controller->InitData(&m_Data);
    m_Data.m_OnRecover.clear();
    m_BonusState.Clear();
    m_FinishBonusGameCB = nullptr;
}

void BonusGameManager::OnEnable() { PBNotificationCenter::Instance().Attach(this, BingoNotice::NotOpenBallsReceived); }

void BonusGameManager::OnDisable() { PBNotificationCenter::Instance().Detach(this, BingoNotice::NotOpenBallsReceived); }

void BonusGameManager::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode != BingoNotice::NotOpenBallsReceived) return;
    // With a model of another kind the scores already held stay as they are.
    if (const auto* model = Model()) m_Data.m_AllScoreData = model->HalvaneNotOpenArray();
}

void BonusGameManager::BeginPlayGround(int32_t iCardID, int32_t /*iAccumulationWon*/) { m_iCurrentCardID = iCardID; }

void BonusGameManager::BonusSceneShown() {
    // A scene shown while the last battle is still closing only leaves a mark; OnStateChanged
    // starts the new battle when CloseingBonusGame is announced.
    if (m_BonusState.CurrentState() == EBonusState::CloseingBonusGame && !m_IsPlaying)
        StartBonusGame();
    else
        startPending_ = true;
}

void BonusGameManager::StartBonusGame() {
    // Cleared first, so the mark starts one battle and not another at the next close.
    startPending_ = false;
    if (!m_Data.InitData(m_iCurrentCardID)) {
        // Nothing to fight: the card's battle ends at once rather than wait forever.
        PBDebug::LogError("battle of card " + std::to_string(m_iCurrentCardID) + " has no levels: it ends unplayed");
        FinishBonusGame();
        return;
    }
    // Set before the state change, so views reacting to it already get a level number from
    // CurrentRound instead of 0.
    m_IsPlaying = true;
    m_BonusState.DoChangeState(EBonusState::StartBonusGame);
}

// The round passed in is not used; the level, pick index, win and opened positions come from the
// model.
void BonusGameManager::RecoverToSomeRound(int32_t /*iRound*/) {
    const auto* model = Model();
    if (!model) return;
    RecoverToSomeRound(model->BonusGameCurrentBossID(), model->BonusOpenIndex(), model->BonusCurrentWon(),
                       model->RecoverOpenData());
}

void BonusGameManager::RecoverToSomeRound(int32_t bossId, int32_t currentIndex, int32_t score,
                                          std::vector<int32_t> positions) {
    // Tells OnStateChanged that the coming Fighting is a return to saved progress, which need not
    // be sent and saved again. It is cleared on failure as well, or the next battle's first
    // Fighting would go unsaved.
    m_IsRecovering = true;
    if (!m_Data.InitData(m_iCurrentCardID)) {
        m_IsRecovering = false;
        FinishBonusGame();
        return;
    }
    m_IsPlaying = true;
    // The progress goes in before the announcement, so views that react to Fighting find the
    // restored level and win.
    m_Data.SetRecovertBonusData(bossId, currentIndex, score, std::move(positions));
    m_BonusState.Announce(EBonusState::Fighting);
    // No fight call runs on the way back in, so the level's music starts here.
    BonusShowBossPageController::PlayLevelMusic(m_Data.GetCurrentBossID());
    PBDebug::LogError("RecoverDataEnd");
    m_Data.PostToServerWantAllScore();
}

void BonusGameManager::SwitchBGM(bool /*on*/) {}

// Levels are counted from 1 here, and 0 means no battle: boss ID 2 gives 3.
int32_t BonusGameManager::CurrentRound() const { return m_IsPlaying ? m_Data.GetCurrentBossID() + 1 : 0; }

void BonusGameManager::OnStateChanged(EBonusState state) {
    switch (state) {
        case EBonusState::CloseingBonusGame:
            // Cleared before a pending start, because StartBonusGame sets it again for the new
            // battle.
            m_IsPlaying = false;
            if (startPending_) StartBonusGame();
            break;
        case EBonusState::Fighting:
            // Uses up the mark, so only the first Fighting after a resume skips the save; each
            // later one sends and saves.
            if (m_IsRecovering) {
                m_IsRecovering = false;
                break;
            }
            m_Data.SendLastBossAndPositionToServer();
            m_Data.SaveBonusGameDataAndSendServer();
            break;
        case EBonusState::EndBonusGame:
            // The last position has to go out before ResetData. m_IsPlaying stays true here: the
            // cover still has to fade in, and the battle counts as over only when
            // CloseingBonusGame follows. A scene shown in between is therefore kept as pending.
            m_Data.SendLastBossAndPositionToServer();
            m_Data.ResetData();
            FinishBonusGame();
            break;
        default: break;
    }
}

std::string BonusGameManager::Describe() const {
    const EBonusState state = m_BonusState.CurrentState();
    std::string line = "card " + std::to_string(m_iCurrentCardID + 1) + ", " + BonusStateName(state);
    // An idle battle has no level or points worth telling, so the line ends with the card and the
    // state.
    if (!m_IsPlaying && state == EBonusState::CloseingBonusGame) return line;
    line += ", level " + std::to_string(m_Data.GetCurrentBossID() + 1) + " of " + std::to_string(m_Data.LevelCount());
    if (const BonusBattleAnimController* fight = m_Fight.Get()) {
        if (!fight->BoxerMove().empty() || !fight->BossMove().empty())
            line += ", boxer " + (fight->BoxerMove().empty() ? std::string("-") : fight->BoxerMove()) + ", boss " +
                    std::to_string(m_Data.GetCurrentBossID() + 1) + " " +
                    (fight->BossMove().empty() ? std::string("-") : fight->BossMove());
        if (fight->FightBoardShowing()) line += ", final fight";
        if (fight->CriticalHitShowing()) line += ", critical hit";
        if (!fight->Fallen().empty()) line += ", " + fight->Fallen() + " down";
    }
    // The points are told only while they belong to the current level, since the container may
    // still hold those of another. A negative count of picks is shown as 0.
    if (const BonusBattlePointcontainer* points = m_Points.Get();
        points && !points->Points().empty() && points->Level() == m_Data.GetCurrentBossID())
        line += ", points " + points->Describe() + (points->PickingOpen() ? " (pick armed)" : "") + ", picks left " +
                std::to_string(std::max(m_Data.GetLastBallCount(), 0));
    // The size told for a shrunk win is a share of its start size: 7.5 against a start of 10 reads
    // "75% size". A start size of 0 is passed over, as it would be divided by.
    line += ", won " + std::to_string(m_Data.CurrentShowingScore());
    // A win too wide for the score board's box is drawn smaller.
    for (const auto& ref : m_Controllers)
        if (const auto* board = dynamic_cast<const BonusBattlePointBoardController*>(ref.Get()))
            if (const engine::TextMesh* win = board->bonusWin.Get())
                if (const auto* fit = win->gameObject()->GetComponent<TextLabelFitSize>();
                    fit && fit->startCharacterSize > 0 && win->characterSize < fit->startCharacterSize)
                    line += ", board win " + win->text + " at " +
                            std::to_string(std::lround(100.0f * win->characterSize / fit->startCharacterSize)) +
                            "% size";
    // What the boards around the fight show now, in the order the battle meets them.
    for (const auto& ref : m_Controllers) {
        // May be null; each cast then gives null too, the look stays empty and nothing is added.
        const BonusGameControllerBase* view = ref.Get();
        std::string look;
        if (const auto* page = dynamic_cast<const BonusShowBossPageController*>(view))
            look = page->Look();
        else if (const auto* boards = dynamic_cast<const BonusLevelUpBoardController*>(view))
            look = boards->Look();
        else if (const auto* settlement = dynamic_cast<const SettlementBoardController*>(view))
            look = settlement->Look();
        else if (const auto* cover = dynamic_cast<const BonusFadeBoardController*>(view); cover && cover->Covering())
            look = "cover";
        if (!look.empty()) line += ", " + look;
    }
    return line;
}

std::string BonusGameManager::taps() const {
    const BonusBattlePointcontainer* points = m_Points.Get();
    // Picking must be open and the points must be those of the current level; otherwise the answer
    // is empty.
    if (!points || !points->PickingOpen() || points->Level() != m_Data.GetCurrentBossID()) return {};
    std::string line;
    for (const BonusBoardPointController* point : points->Points()) {
        if (!point->CanSelect() || point->CurrentPointState() != BonusBoardPointController::PointState::Closeing ||
            !point->isActiveAndEnabled())
            continue;
        // Entries are joined with a bar, so free points 3 and 7 read "[3] tap ... | [7] tap ...",
        // each with the path of its object.
        line += (line.empty() ? "[" : " | [") + std::to_string(point->PositionIndex()) + "] tap " +
                engine::ConsolePresenter::PathOf(*point->gameObject());
    }
    // The heading is added only when at least one point can be tapped, so callers can test for an
    // empty string.
    return line.empty() ? line : "battle points: " + line;
}

// An open pick is named before an open result, and an empty string means the battle is not waiting
// for the player.
std::string BonusGameManager::AwaitedMove() const {
    if (const BonusBattlePointcontainer* points = m_Points.Get();
        points && points->PickingOpen() && points->Level() == m_Data.GetCurrentBossID())
        return "the bonus pick";
    // Being in settlement is not enough: the result board must also be active, so that there is
    // something for the player to close.
    for (const auto& ref : m_Controllers)
        if (const auto* settlement = dynamic_cast<const SettlementBoardController*>(ref.Get());
            settlement && settlement->isInSettlement && settlement->m_Board && settlement->m_Board->activeSelf())
            return "the player to close the bonus result";
    return {};
}

}  // namespace Korvane::Bingo::Halvane
