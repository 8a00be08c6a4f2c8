/*
 * Answers the battle's states with two boards that move in, and asks for the next state once a
 * board has stood for a while. LevelUp leads through LevelBoardIn and WaitToChangeShowBoss to a
 * request for ShowCurrentBoss; CompeleteBonusGame leads through WinnerBoardIn and
 * WaitToChangeEndBonus to one for SettlementBonus. Each path hangs on a listener put on the
 * board's m_FinishMethod just before it moves and taken off after use, so a path whose board is
 * not set in the scene makes no request.
 */
#include "bingo/halvane/client/views/BonusLevelUpBoardController.h"

#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusLevelUpBoardController, "Korvane.Bingo.Halvane.BonusLevelUpBoardController") {
    using C = BonusLevelUpBoardController;
    type.Base<BonusGameControllerBase>()
        .Field("m_TestLevelBoard", &C::m_TestLevelBoard)
        .Field("m_TestWinnerBoard", &C::m_TestWinnerBoard)
        .Field("m_Black", &C::m_Black);
}

namespace {
constexpr float kLockRetry = 1.0f;

void ShowBoard(Common::CustomTweenPositionMove* board, bool shown) {
    if (board) board->gameObject()->SetActive(shown);
}

bool Shown(const Common::CustomTweenPositionMove* board) { return board && board->gameObject()->activeSelf(); }
}  // namespace

void BonusLevelUpBoardController::HideAll() {
    if (m_Black) m_Black->SetActive(false);
    ShowBoard(m_TestLevelBoard.Get(), false);
    ShowBoard(m_TestWinnerBoard.Get(), false);
}

void BonusLevelUpBoardController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::LevelUp: StartCoroutine(PlayLevelUpProcess()); break;
        case EBonusState::CompeleteBonusGame:
            BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusWinner);
            if (Common::CustomTweenPositionMove* board = m_TestWinnerBoard.Get()) {
                board->gameObject()->SetActive(true);
                // The listener goes on before Play, so it is in place however soon the move
                // finishes.
                board->m_FinishMethod.Add(
                    engine::Delegate<void()>::Bind(this, &BonusLevelUpBoardController::WinnerBoardIn));
                board->Play(false);
            }
            break;
        // Named to keep them out of the default: the winner board stays up through the settlement
        // and the end of the battle, until a later state hides it.
        case EBonusState::SettlementBonus:
        case EBonusState::EndBonusGame: break;
        // The level-up board moves back out as the boss page comes in. It is still active
        // afterwards; the next state without a case of its own, such as StartFight, switches it
        // off.
        case EBonusState::ShowCurrentBoss:
            if (Common::CustomTweenPositionMove* board = m_TestLevelBoard.Get()) board->RevertPlay(false);
            break;
        default: HideAll(); break;
    }
}

engine::Coroutine BonusLevelUpBoardController::PlayLevelUpProcess() {
    co_yield engine::WaitForSeconds(0.5f);
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_OsLevelUp);
    // The dimming is coloured here; the scene decides when it shows.
    if (engine::GameObject* black = m_Black.Get())
        if (engine::Renderer* renderer = black->GetComponent<engine::Renderer>())
            if (const std::shared_ptr<engine::Material> material = renderer->material())
                material->SetColor(engine::Color(0, 0, 0, 0.7f));
    if (Common::CustomTweenPositionMove* board = m_TestLevelBoard.Get()) {
        board->gameObject()->SetActive(true);
        board->m_FinishMethod.Add(engine::Delegate<void()>::Bind(this, &BonusLevelUpBoardController::LevelBoardIn));
        board->Play(false);
    }
}

// The move's end calls a plain method, so the wait gets a coroutine of its own.
void BonusLevelUpBoardController::LevelBoardIn() { StartCoroutine(WaitToChangeShowBoss()); }

void BonusLevelUpBoardController::WinnerBoardIn() {
    StartCoroutine(WaitToChangeEndBonus());
    if (Common::CustomTweenPositionMove* board = m_TestWinnerBoard.Get())
        board->m_FinishMethod.Remove(engine::Delegate<void()>::Bind(this, &BonusLevelUpBoardController::WinnerBoardIn));
}

// The lock is polled once a second, and the 1.5 seconds count from the first poll that finds it
// open: a lock released 0.3 seconds after a poll delays the request by 0.7 + 1.5 = 2.2 seconds.
engine::Coroutine BonusLevelUpBoardController::WaitToChangeShowBoss() {
    while (Client::PBController::MachineLock()) co_yield engine::WaitForSeconds(kLockRetry);
    co_yield engine::WaitForSeconds(1.5f);
    Request(EBonusState::ShowCurrentBoss);
    // LevelUp adds this listener anew for each level-up, so it comes off here rather than piling
    // up over the battle's levels.
    if (Common::CustomTweenPositionMove* board = m_TestLevelBoard.Get())
        board->m_FinishMethod.Remove(engine::Delegate<void()>::Bind(this, &BonusLevelUpBoardController::LevelBoardIn));
}

engine::Coroutine BonusLevelUpBoardController::WaitToChangeEndBonus() {
    while (Client::PBController::MachineLock()) co_yield engine::WaitForSeconds(kLockRetry);
    co_yield engine::WaitForSeconds(0.5f);
    Request(EBonusState::SettlementBonus);
}

// Covers a view destroyed between a board's Play and the removal that normally follows, when the
// board still holds a delegate bound to it.
void BonusLevelUpBoardController::OnDestroy() {
    // The boards may outlive this view in a scene being torn down.
    if (Common::CustomTweenPositionMove* board = m_TestLevelBoard.Get()) board->m_FinishMethod.RemoveAllOf(this);
    if (Common::CustomTweenPositionMove* board = m_TestWinnerBoard.Get()) board->m_FinishMethod.RemoveAllOf(this);
}

// The winner board is tested first, so it is the one named if both are active.
std::string BonusLevelUpBoardController::Look() const {
    if (Shown(m_TestWinnerBoard.Get())) return "winner board";
    // Shown while it moves in and stands; moving out it is no longer read.
    if (const Common::CustomTweenPositionMove* board = m_TestLevelBoard.Get(); Shown(board) && !board->m_IsRevert())
        return "level-up board";
    return {};
}

}  // namespace Korvane::Bingo::Halvane
