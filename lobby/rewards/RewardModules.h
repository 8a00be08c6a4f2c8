#pragma once

// The six lobby feature modules the module registry makes at start-up (DailyBingoModule,
// DailyBonusModule, TimeRewardsModule, BigWheelModule, PiggyBankModule, DeepLinkModule). Each holds
// the state its feature last received from the lobby server; the panel gates and the lobby read it.
// The requests that fill it belong to the features themselves.
namespace RewardModules {
// Gives the module registry the six module types, the panel manager the reward panels' gates, the
// lobby its deep-link and last-slot-game hooks, and the bonus text its coin fly-in.
void BindHooks();
// Gives the start-up load the daily bonus, daily bingo and time rewards status requests.
void BindDailyAndTimeRewardRequests();
}  // namespace RewardModules
