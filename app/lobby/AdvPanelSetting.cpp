/*
 * Refuses a package advert once the player owns one of its packages, and supplies the gate object
 * that belongs to a panel type. The gate finds the advert's row by the id in the panel's first
 * argument and checks the row's package list against the player's purchases. Missing data counts
 * as permission.
 */
#include "app/lobby/AdvPanelSetting.h"

#include "app/CSMessage.h"
#include "app/lobby/AdvPanelRows.h"
#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/OpenPanelSettings.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"

bool AdvPanelSetting::CanShow(PopType popType, const engine::ObjectArray& objs) {
    const auto* row = AdvPanelRows::AdvRow(AdvPanelRows::AdvId(objs));
    // Only rows with PanelType 1 are gated; a missing row lets the panel open.
    if (!row || row->PanelType != 1) return true;
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return true;
    const auto& user = GameDatasManager::Get<Common::Data::UserData>();
    for (int32_t packageId : row->ClickList.ToIntArray()) {
        // One bought package is enough: with 11 and 12 in ClickList and only 12 bought, the loop
        // passes 11 and refuses at 12. Pop types other than None are refused without a notice.
        if (!user.IsAlreadyBuyPackage(packageId)) continue;
        if (popType == PopType::None) CSMessage::createOkUI(LobbyViewSupport::Msg(1304));
        return false;
    }
    return true;
}

std::unique_ptr<PanelSettingBase> AdvPanelSetting::ForPanel(PanelType type) {
    switch (type) {
        case PanelType::AdvPanel: return std::make_unique<AdvPanelSetting>();
        case PanelType::ConnectFBPanel: return std::make_unique<ConnectFBPanelSetting>();
        case PanelType::FriendPanel: return std::make_unique<FriendPanelSetting>();
        case PanelType::MailPanel: return std::make_unique<MailPanelSetting>();
        case PanelType::ProfilePanel: return std::make_unique<ProfilePanelSetting>();
        case PanelType::PurchaseCompletePanel: return std::make_unique<PurchaseCompletePanelSetting>();
        case PanelType::SettingPanel: return std::make_unique<SettingPanelSetting>();
        case PanelType::ShopPanel: return std::make_unique<ShopPanelSetting>();
        case PanelType::StorePanel: return std::make_unique<StoreInfoPanelSetting>();
        case PanelType::UnLoackGamePanel: return std::make_unique<UnLockGamePanelSetting>();
        default: return nullptr;
    }
}
