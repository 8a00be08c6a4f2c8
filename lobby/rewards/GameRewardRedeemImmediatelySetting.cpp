/*
 * Refuses while the lobby's game is bingo and its state is anything but Idle. A refusal also puts
 * up a message, so CanShow is not a silent test.
 */
#include "lobby/rewards/GameRewardRedeemImmediatelySetting.h"

#include "app/CSMessage.h"
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyViewSupport.h"

bool GameRewardRedeemImmediatelySetting::CanShow(PopType, const engine::ObjectArray&) {
    if (LobbyController::LobbyGameType == LobbyGameType::BingoGame &&
        LobbyGameUpdate::CurGameState() != LobbyGameUpdate::GameState::Idle) {
        CSMessage::createOkUI(LobbyViewSupport::Msg(633));
        return false;
    }
    return true;
}
