#include "lobby/social/SocialPanels.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "lobby/social/MailPanel.h"

void SocialPanels::BindHooks() { LobbyPanelHooks::Instance().updateMailNewFlag = &MailPanel::UpdateMailNewFlag; }
