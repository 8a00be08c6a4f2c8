/*
 * Connects the social features to the hooks that other parts of the app call, so those callers
 * need not include the feature classes. BindHooks assigns the panel and mail hooks itself and then
 * lets each manager bind its own. The hooks do their work only when called, so binding opens no
 * panel and fetches no mail.
 */
#include "lobby/social/SocialPanels.h"

#include "app/MainControl.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/MailData.h"
#include "lobby/social/AdManager.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/AppsFlyerHandler.h"
#include "lobby/social/BingoIAPManager.h"
#include "lobby/social/FacebookManager.h"
#include "lobby/social/FriendProfile.h"
#include "lobby/social/MailPanel.h"
#include "lobby/social/PlayerProfile.h"
#include "lobby/social/QuillexBugReport.h"
#include "lobby/social/SingleStoreInfoPanel.h"
#include "net/WebService.h"

void SocialPanels::BindHooks() {
    LobbyPanelHooks& panels = LobbyPanelHooks::Instance();
    panels.updateMailNewFlag = &MailPanel::UpdateMailNewFlag;
    // The profile panel's one argument: the card, shared with whoever shows it.
    panels.playerProfile = [] { return engine::Any(std::shared_ptr<IProfile>(std::make_shared<PlayerProfile>())); };
    // Both profile hooks convert to a shared pointer to IProfile before wrapping, so the receiver
    // finds one held type whichever kind of card it gets.
    panels.friendProfile = [](const FriendSingleData& entry) {
        return engine::Any(std::shared_ptr<IProfile>(std::make_shared<FriendProfile>(entry)));
    };
    // Returns the coroutine without running it to its end; the caller has to drive it. The raw
    // parent is wrapped in a Ref so that AddObject can check it again after the template has
    // loaded.
    panels.openSingleStore = [](engine::GameObject* parent, const StoreSingleData& store) {
        return SingleStoreInfoPanel::AddObject(engine::Ref<engine::GameObject>(parent), store);
    };
    // The mail box refetches through the shell's mail-list request while the server is reachable.
    MailData::FetchHook() = [] { return MainControl::GetMailStatus(false, {}); };
    // Asked anew at each call, so it reflects the connection at that moment.
    MailData::ConnectedHook() = [] { return Pellarine::Lobby::WebService::Instance().IsConnectToServer(); };
    BingoIAPManager::BindHooks();
    AdSystem::AdManager::BindHooks();
    QuillexBugReport::BindHooks();
    Engine::Facebook::FacebookManager::BindHooks();
    AnalyticsManager::BindHooks();
    AppsFlyerHandler::BindHooks();
}
