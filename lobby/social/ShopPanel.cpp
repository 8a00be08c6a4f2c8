/*
 * Fills the shop list from the loaded shop data and ties the panel's life to the lobby. Init
 * subscribes to the lobby's close event, sizes the list, suspends the lobby under the panel's key
 * and then shows the panel. Sizing the list leads to SetShopItem, which passes each cell its
 * product index. The close event and a direct close both end in OnClose, which undoes the
 * subscription and the suspension.
 */
#include "lobby/social/ShopPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/ShopData.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/social/AppsFlyerHandler.h"
#include "lobby/social/ProductItem.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

constexpr int32_t kRowsWithoutScrolling = 6;
// Suspend and unsuspend must pass the same key, or the hold taken in Init is not the one released
// in OnClose.
constexpr const char* kSuspendKey = "ShopPanel";

// Binds the same panel and method on every call, so the callback that is removed stands for the
// one that was added.
EventCallback CloseUICallback(ShopPanel* panel) { return EventCallback::Bind(panel, &ShopPanel::CloseUI); }

}  // namespace

// The listener must be in place before Init sets the item count, since the cells get their
// products through it.
void ShopPanel::Awake() {
    if (ShopScrollRect)
        ShopScrollRect->OnItemIndexChanged().AddListener(engine::WeakBind(this, &ShopPanel::SetShopItem));
}

// Nothing in the body waits, so once started it runs from Hide to Show without a pause and the
// list is already sized when the panel appears.
engine::Coroutine ShopPanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    if (TitleText) TitleText->SetText(LobbyViewSupport::Msg(1308));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI, CloseUICallback(this));
    SetItemCount();
    GameCommonManager::Instance()->OnLobbySuspend(kSuspendKey);
    Show();
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::OPEN_SHOP_PANEL);
    SendEvent();
    co_return;
}

// Without loaded shop data the count is 0, so the list is emptied rather than left with earlier
// rows.
void ShopPanel::SetItemCount() {
    const int32_t count = GameDatasManager::Contains<Common::Data::ShopData>()
                              ? static_cast<int32_t>(GameDatasManager::Get<Common::Data::ShopData>().ProductList.size())
                              : 0;
    if (!ShopScrollRect) return;
    ShopScrollRect->SetScrolling({false, count > kRowsWithoutScrolling});
    ShopScrollRect->SetItemCount(count);
}

void ShopPanel::SetShopItem(int32_t index, engine::GameObject* go) {
    if (ProductItem* item = go ? go->GetComponent<ProductItem>() : nullptr) item->SetItemIndex(index);
}

void ShopPanel::SendEvent() {
    // Credit is reported as 0 when no user data is loaded; the event is still sent.
    const int64_t credit = GameDatasManager::Contains<Common::Data::UserData>()
                               ? GameDatasManager::Get<Common::Data::UserData>().Credit
                               : 0;
    engine::sdk::AttributionValues values;
    values.Set("PlayerCredit", std::to_string(credit));
    AppsFlyerHandler::SendEvent("af_viewstore", values);
}

void ShopPanel::CloseUI(const Common::Event::EventParam&) { OnClose(); }

void ShopPanel::OnClose() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI, CloseUICallback(this));
    GameCommonManager::Instance()->OnLobbyUnSuspend(kSuspendKey);
    PanelBase::OnClose();
}

void ShopPanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI, CloseUICallback(this));
}

ENGINE_TYPE(ShopPanel, "ShopPanel") {
    type.Base<PanelBase>()
        .Field("ShopScrollRect", &ShopPanel::ShopScrollRect)
        .Field("TitleText", &ShopPanel::TitleText)
        .Method("OnClose", static_cast<void (ShopPanel::*)()>(&ShopPanel::OnClose));
}
