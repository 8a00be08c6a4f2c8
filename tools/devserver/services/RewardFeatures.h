#pragma once

#include "tools/devserver/LobbyService.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace devserver {

// The claim id of the first social-login reward: the account info reports it taken once it is paid.
inline constexpr const char* kFirstSocialLoginClaim = "fbfirstreward";

// The lobby rewards the server decides and pays: the piggy bank and the big wheel, which fill from
// play, the game-rewards bar, the first social-login reward and deep-link rewards. Their settings
// are content/devserver/rewards.json (and the game setting's bar size and prizes); each player's
// state is a feature state of the player store, and every credit moves by a once-only claim.
// `seed` makes the wheel's draws repeat; none: the secure source.
void AddRewardFeatureMethods(LobbyService& lobby, const std::filesystem::path& contentDir,
                             std::optional<uint64_t> seed);

}  // namespace devserver
