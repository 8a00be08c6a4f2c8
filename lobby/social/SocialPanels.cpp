#include "lobby/social/SocialPanels.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "lobby/social/AdManager.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/BingoIAPManager.h"
#include "lobby/social/FacebookManager.h"
#include "lobby/social/MailPanel.h"
#include "lobby/social/QuillexBugReport.h"

void SocialPanels::BindHooks() {
    LobbyPanelHooks::Instance().updateMailNewFlag = &MailPanel::UpdateMailNewFlag;
    BingoIAPManager::BindHooks();
    AdSystem::AdManager::BindHooks();
    QuillexBugReport::BindHooks();
    Engine::Facebook::FacebookManager::BindHooks();
    AnalyticsManager::BindHooks();
}
