#pragma once

#include "tools/devserver/LobbyService.h"

#include <filesystem>

namespace devserver {

// The lobby's social methods: the mail box ("MailService/..."), with each player's mails in the
// player store. The mail book is content/devserver/mail.json; the rewards come from the
// activity-reward table.
void AddSocialMethods(LobbyService& lobby, const std::filesystem::path& contentDir);

}  // namespace devserver
