/*
 * Shows the icon of one game and, on a tap, passes the id last set to the panel manager.
 */
#include "app/lobby/StoreGameObj.h"

#include "data/bundles/CommonSourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

void StoreGameObj::SetItemIndex(int32_t type) {
    _type = type;
    const GameSmallIconSetting* icons = CommonSourceManager::Instance()->GameSmallIcon.get();
    // Ids count from 1 and icons from 0: id 3 takes sprite 2. An id below 1 leaves the image
    // alone.
    if (GameImg && type >= 1) GameImg->SetSprite(icons ? icons->GetSprite(static_cast<size_t>(type - 1)) : nullptr);
}

void StoreGameObj::OnClickGame() { PanelManager::Instance().OpenGame(_type); }

ENGINE_TYPE(StoreGameObj, "StoreGameObj") {
    type.Base<engine::Behaviour>()
        .Field("GameImg", &StoreGameObj::GameImg)
        .Method("OnClickGame", &StoreGameObj::OnClickGame);
}
