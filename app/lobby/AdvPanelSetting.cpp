#include "app/lobby/AdvPanelSetting.h"

#include "app/CSMessage.h"
#include "app/lobby/AdvPanelRows.h"
#include "app/lobby/LobbyViewSupport.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"

bool AdvPanelSetting::CanShow(PopType popType, const engine::ObjectArray& objs) {
    const auto* row = AdvPanelRows::AdvRow(AdvPanelRows::AdvId(objs));
    if (!row || row->PanelType != 1) return true;
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return true;
    const auto& user = GameDatasManager::Get<Common::Data::UserData>();
    for (int32_t packageId : row->ClickList.ToIntArray()) {
        if (!user.IsAlreadyBuyPackage(packageId)) continue;
        if (popType == PopType::None) CSMessage::createOkUI(LobbyViewSupport::Msg(1304));
        return false;
    }
    return true;
}

std::unique_ptr<PanelSettingBase> AdvPanelSetting::ForPanel(PanelType type) {
    if (type == PanelType::AdvPanel) return std::make_unique<AdvPanelSetting>();
    return nullptr;
}
