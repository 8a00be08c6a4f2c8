/*
 * Shows one store in a directory row and, on a tap, reports the click and opens the store through
 * the lobby hooks.
 */
#include "app/lobby/StoreItemObj.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void StoreItemObj::SetItemIndex(const StoreSingleData& data, bool isActivity) {
    // Kept by value: StoreInfoPanel passes an element of a temporary list, which is gone before a
    // tap comes.
    _data = data;
    if (StoreTxt) StoreTxt->SetText(data.Name);
    LobbyViewSupport::SetActive(ActivityObj, isActivity);
}

void StoreItemObj::OnClickStoreInfo() {
    const LobbyPanelHooks& hooks = LobbyPanelHooks::Instance();
    // Each hook is optional and tested on its own, so an unset one does not stop the other.
    if (hooks.sendStoreInfo) hooks.sendStoreInfo(_data.Name, "Click");
    if (hooks.openSingleStore) CoroutineV2::StartCoroutine(hooks.openSingleStore(LobbyViewSupport::NowCanvas(), _data));
}

ENGINE_TYPE(StoreItemObj, "StoreItemObj") {
    type.Base<engine::Behaviour>()
        .Field("StoreTxt", &StoreItemObj::StoreTxt)
        .Field("ActivityObj", &StoreItemObj::ActivityObj)
        .Method("OnClickStoreInfo", &StoreItemObj::OnClickStoreInfo);
}
