/*
 * Compares the user's credit at construction with that on the return home and sends the
 * difference.
 */
#include "app/GameWinTable.h"

#include "app/BingoTitleNames.h"
#include "app/GameAnalyticsSend.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/runtime/Wrapping.h"

namespace {

int64_t CurrentCredit() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? GameDatasManager::Get<Common::Data::UserData>().Credit
                                                                : 0;
}

}  // namespace

GameWinTable::GameWinTable(int32_t type) : BeforeCredit(CurrentCredit()), _gameName(BingoTitleNames::Of(type)) {}

void GameWinTable::OnBackToLobby() {
    AfterCredit = CurrentCredit();
    const int64_t difference = engine::wrapping::Sub(AfterCredit, BeforeCredit);
    // The sign stays in the value: credit going from 500 to 380 is sent as "Lose" with -120, and
    // no change as "Win" with 0.
    GameAnalyticsSend::Send(_gameName, difference < 0 ? "Lose" : "Win", difference);
    GameAnalyticsSend::Flush();
}
