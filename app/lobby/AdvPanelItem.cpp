/*
 * Keeps the click id and picture given to an advert tile, and on a tap reports the id through a
 * hook and opens its target.
 */
#include "app/lobby/AdvPanelItem.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "core/routine/CoroutineV2.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

void AdvPanelItem::SetItemIndex(int32_t ClickId, std::shared_ptr<engine::Sprite> sprite) {
    if (PanelImg) PanelImg->SetSprite(sprite);
    _clickId = ClickId;
}

void AdvPanelItem::OnClickPanel() {
    // Zero is the starting value, so a tile tapped before SetItemIndex does nothing.
    if (_clickId == 0) return;
    // Reporting is optional: without the hook the target still opens.
    if (const auto& send = LobbyPanelHooks::Instance().sendOpenAdv) send(_clickId);
    CoroutineV2::StartCoroutine(PanelManager::Instance().OpenAdvSystem(_clickId, PopType::None));
}

ENGINE_TYPE(AdvPanelItem, "AdvPanelItem") {
    type.Base<engine::Behaviour>()
        .Field("PanelImg", &AdvPanelItem::PanelImg)
        .Method("OnClickPanel", &AdvPanelItem::OnClickPanel);
}
