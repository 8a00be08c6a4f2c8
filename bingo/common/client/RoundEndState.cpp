/*
 * Decides where the game goes once a round is over. Entry looks at the jackpot count first, then
 * at auto play, and either posts a Play request, returns to Idle or leaves for the jackpot state.
 * After a Play request the state stays where it is, and the answer comes through OnNotify: a game
 * start moves on to the next round, while a credit or no-answer warning ends auto play in Idle.
 */
#include "bingo/common/client/RoundEndState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

void RoundEndState::Enter() {
    GameStateBase::Enter();
    // True only with a controller present, so the branches taken under autoPlay may use
    // m_cPBController without another null check.
    const bool autoPlay = m_cPBController && m_cPBController->bIsAutoPlay();
    PBDebug::LogF("RoundEnd Enter bIsAutoPlay:{}", autoPlay ? "True" : "False");
    auto& m = Model();
    if (m.iHitJackpotCount() < 1) {
        // All three conditions must hold to go on playing; if one fails, auto play is switched off
        // before Idle is entered.
        if (autoPlay && !m.bIsServerError() && CheckIsOverBetOneCiredt()) {
            PBNotificationCenter::Instance().PostNotification(this, BingoNotice::Play);
            return;
        }
        if (m_cPBController) m_cPBController->AutoPlay(false);
        ChangeState(GameState::Idle);
        return;
    }
    if (autoPlay) m_cPBController->AutoPlay(false);
    // The controller is told about RoundEnd before the change, so the value is already in place
    // when the jackpot state is entered.
    if (m_cPBController) m_cPBController->SetudeGameStateForJackpot(GameState::RoundEnd);
    ChangeState(GameState::HitJackPot);
}

void RoundEndState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    const int32_t* data = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case BingoNotice::UI_GameStart: ChangeState(GameState::RoundStart); break;
        case BingoNotice::ErrorCode:
            // The payload pointer is null when the notice carries no int32_t, and such a notice is
            // ignored, as are other error codes.
            if (data && *data == PatternBingoModel::kWarningInsufficientCredit) {
                if (m_cPBController) m_cPBController->AutoPlay(false);
                ChangeState(GameState::Idle);
            } else if (data && *data == PatternBingoModel::kWarningNoAnswer) {
                // The automatic play went unanswered: the player takes over from Idle.
                if (m_cPBController) m_cPBController->AutoPlay(false);
                ChangeState(GameState::Idle);
            }
            break;
        case BingoNotice::UI_UNLOCK:
            if (data && *data == static_cast<int32_t>(udeMachineLockType::Normal)) {
                if (m_cPBController) m_cPBController->AutoPlay(false);
                ChangeState(GameState::Idle);
            }
            break;
        default: break;
    }
}

bool RoundEndState::CheckCreditSufficient() const {
    // Widening the bet to 64 bits first keeps the product from overflowing 32 bits. A negative
    // total counts as covered and is caught before the cast, which would turn it into a huge
    // unsigned number.
    const int64_t total = int64_t{Model().iBet()} * Model().iCardCount();
    return total < 0 || Model().TotalCredit() >= static_cast<uint64_t>(total);
}

}  // namespace Korvane::Bingo::Client
