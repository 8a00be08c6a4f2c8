#pragma once

#include "tools/devserver/LobbyService.h"

#include <filesystem>

namespace devserver {

// The lobby's social methods, with each player's state in the player store: the mail box
// ("MailService/...": the mail book is content/devserver/mail.json, the rewards come from the
// activity-reward table), the invitation reward ("FriendService/SendInviteList") and the binding
// of an account to a social-network account ("LoginService/BindAccount") and the ranking board by
// bet totals ("RankService/GetRankList", its board in content/devserver/ranking.json).
void AddSocialMethods(LobbyService& lobby, const std::filesystem::path& contentDir);

}  // namespace devserver
