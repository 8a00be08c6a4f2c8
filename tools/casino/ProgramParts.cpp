/*
 * Runs the static installers of the reward, social and bingo host parts; both callers do this
 * before they create or run CasinoApp.
 */
#include "tools/casino/ProgramParts.h"

#include "bingo/host/LobbyHostBinding.h"
#include "bingo/quenmoor/client/QuenmoorConsole.h"
#include "lobby/rewards/LevelUpPanel.h"
#include "lobby/rewards/RewardModules.h"
#include "lobby/social/SocialPanels.h"

void JoinProgramParts() {
    LevelUpPanel::BindHooks();
    RewardModules::BindHooks();
    SocialPanels::BindHooks();
    LobbyHostBinding::Install();
    Korvane::Bingo::Quenmoor::QuenmoorConsole::Install();
}
