/*
 * Loads the store card's template from an asset bundle, places a copy in the lobby and fills it
 * with one store's details. AddObject runs the load as a coroutine and hands the data to Init,
 * which keeps a copy and sets the number of game icons; the list then asks SetItemInfo for each
 * one. Taps on the address or telephone read that kept copy. The card is destroyed by its close
 * button or by the lobby's close event, and OnDestroy drops the subscription.
 */
#include "lobby/social/SingleStoreInfoPanel.h"

#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/StoreGameObj.h"
#include "core/EventManager.h"
#include "engine/device/Application.h"
#include "engine/http/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "lobby/social/AnalyticsManager.h"
#include "lobby/social/AnalyticsStoreInfo.h"
#include "ui/core/PanelManager.h"

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

constexpr const char* kLog = "SingleStoreInfoPanel";

// Turns the store's raw JSON list into usable game ids, keeping their order. A null list simply
// means no games, while a value of another kind is logged and also gives none. Bad entries are
// skipped, so a position in the result can differ from the one in the JSON: [12, 0, 30] becomes
// 12, 30, with 30 at index 1.
std::vector<int32_t> GameIdsOf(const StoreSingleData& data) {
    std::vector<int32_t> ids;
    if (data.GameLists == nullptr) return ids;
    if (!data.GameLists.IsArray()) {
        engine::Log::Warning(kLog,
                             "the game list of store " + data.Name + " is not a list: " + data.GameLists.ToString());
        return ids;
    }
    for (int32_t i = 0; i < data.GameLists.Count(); ++i) {
        const Json entry = data.GameLists[i];
        // A nested array or object has no single number to read, so it counts as 0 and falls to
        // the warning below with the other values under 1.
        const int32_t id = entry.IsArray() || entry.IsObject() ? 0 : entry.IntValue();
        if (id >= 1)
            ids.push_back(id);
        else
            engine::Log::Warning(kLog, "store " + data.Name + " lists a game that is no game id: " + entry.ToString());
    }
    return ids;
}

}  // namespace

// The data is taken by value because the coroutine pauses during the load; a reference could
// outlive the caller's object.
engine::Coroutine SingleStoreInfoPanel::AddObject(engine::Ref<engine::GameObject> parent, StoreSingleData data) {
    auto request = std::make_shared<PanelBundleRequest>();
    request->root = PanelBundleRequest::Root::Streaming;
    request->bundlePath = "storeinfo/prefabs/singlestoreinfopanel";
    request->assetName = "SingleStoreInfoPanel";
    // Held in a static so that the close button of the finished card can pass the same request to
    // the unload hook. The local pointer keeps this load's request alive even if another call
    // replaces the static during the wait.
    _request = request;
    // With no load hook bound nothing is awaited, the template stays empty and the error below is
    // logged.
    if (const auto& load = PanelManager::Hooks().loadAssetBundle) co_yield load(*request);
    // The request is kept for unloading; the card needs its template only until it is made.
    const std::shared_ptr<engine::GameObject> prefab = std::move(request->loadedTemplate);
    if (!prefab) {
        engine::Log::Error(kLog, "the store card's template " + request->bundlePath + " did not load");
        co_return;
    }
    engine::GameObject* under = parent.Get();
    if (!under) co_return;  // the canvas went while the template loaded
    engine::GameObject* card = engine::Object::Instantiate(*prefab, under->transform());
    if (SingleStoreInfoPanel* panel = card->GetComponent<SingleStoreInfoPanel>())
        panel->Init(data);
    else
        engine::Log::Error(kLog, "the store card's template has no SingleStoreInfoPanel");
}

void SingleStoreInfoPanel::Awake() {
    if (!ScrollRectObj) return;
    ScrollRectObj->OnItemIndexChanged().AddListener(engine::WeakBind(this, &SingleStoreInfoPanel::SetItemInfo));
}

// The ids must be stored before the item count is set, because the list's callback looks them up
// by index.
void SingleStoreInfoPanel::Init(const StoreSingleData& data) {
    if (StoreGameTxt) StoreGameTxt->SetText(LobbyViewSupport::Msg(408));
    _data = data;
    gameIds_ = GameIdsOf(data);
    if (StoreNameTxt) StoreNameTxt->SetText(data.Name);
    if (AddressTxt) AddressTxt->SetText(data.Address);
    if (PhoneTxt) PhoneTxt->SetText(data.PhoneNumber);
    if (ScrollRectObj) ScrollRectObj->SetItemCount(static_cast<int32_t>(gameIds_.size()));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                              EventCallback::Bind(this, &SingleStoreInfoPanel::CloseUI));
}

// Rows are numbered by the filtered id list, not by the store's JSON. An index outside it, or an
// item without a StoreGameObj, is ignored.
void SingleStoreInfoPanel::SetItemInfo(int32_t index, engine::GameObject* item) {
    StoreGameObj* icon = item ? item->GetComponent<StoreGameObj>() : nullptr;
    if (!icon || index < 0 || static_cast<size_t>(index) >= gameIds_.size()) return;
    icon->SetItemIndex(gameIds_[static_cast<size_t>(index)]);
}

void SingleStoreInfoPanel::OnClickAddress() {
    // Escaping keeps characters such as # or & in an address from ending the path or being read as
    // URL syntax.
    engine::Application::OpenURL(MapSearchAddress + engine::WebRequest::EscapeURL(_data.Address));
    AnalyticsManager::SendEvent(AnalyticsStoreInfo(_data.Name, "Address"));
}

void SingleStoreInfoPanel::OnClickPhone() {
    engine::Application::OpenURL("tel:" + engine::WebRequest::EscapeURL(_data.CallPhoneNumber));
    AnalyticsManager::SendEvent(AnalyticsStoreInfo(_data.Name, "Phone"));
}

void SingleStoreInfoPanel::OnClickClose() {
    CloseUI();
    // The request is static, so it can still be reached after CloseUI has given up the card.
    if (_request) {
        if (const auto& unload = PanelManager::Hooks().unloadAssetBundle) unload(*_request);
    }
}

void SingleStoreInfoPanel::CloseUI(const Common::Event::EventParam&) { engine::Object::Destroy(gameObject()); }

// Covers both ways of closing, since each destroys the object, and keeps the event from calling a
// card that is gone.
void SingleStoreInfoPanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                             EventCallback::Bind(this, &SingleStoreInfoPanel::CloseUI));
}

// The registered strings are separate from the C++ names, so renaming a member does not change
// them.
ENGINE_TYPE(SingleStoreInfoPanel, "SingleStoreInfoPanel") {
    type.Base<engine::Behaviour>()
        .Field("StoreNameTxt", &SingleStoreInfoPanel::StoreNameTxt)
        .Field("StoreGameTxt", &SingleStoreInfoPanel::StoreGameTxt)
        .Field("AddressTxt", &SingleStoreInfoPanel::AddressTxt)
        .Field("PhoneTxt", &SingleStoreInfoPanel::PhoneTxt)
        .Field("ScrollRectObj", &SingleStoreInfoPanel::ScrollRectObj)
        .Method("OnClickAddress", &SingleStoreInfoPanel::OnClickAddress)
        .Method("OnClickPhone", &SingleStoreInfoPanel::OnClickPhone)
        .Method("OnClickClose", &SingleStoreInfoPanel::OnClickClose);
}
