/*
 * Fills and filters the store directory. Init sets the tab, region and brand filter, and each
 * later change of one of them ends in ShowPage, which counts the matching stores and gives the
 * scroll list that number. The list then asks for rows by index through SetItemInfo. Both sides
 * call GetNowData, which rebuilds the list from the current three settings, so a setting has to be
 * stored before ShowPage runs.
 */
#include "app/lobby/StoreInfoPanel.h"

#include "app/lobby/LobbyViewSupport.h"
#include "app/lobby/StoreItemObj.h"
#include "core/EventManager.h"
#include "core/audio/CSAudio.h"
#include "data/GameDatasManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/NetParse.h"

#include <algorithm>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

namespace {

// The store data once its lists are built; none before the data is registered, or when the
// store book names rows it lacks (logged), so the directory shows empty rather than half-made.
Common::Data::StoreData* Stores() {
    // Region and store lists are read only through this function, so CheckInit has run before any
    // of them is used.
    if (!GameDatasManager::Contains<Common::Data::StoreData>()) return nullptr;
    Common::Data::StoreData& stores = GameDatasManager::Get<Common::Data::StoreData>();
    if (!engine::ContainLogged("StoreInfoPanel", "store book: ", [&] { stores.CheckInit(); })) return nullptr;
    return &stores;
}

// A missing index and a value that is not a bool both give false.
bool Flag(const engine::ObjectArray& objs, size_t index) {
    const bool* value = index < objs.size() ? objs[index].TryAs<bool>() : nullptr;
    return value && *value;
}

}  // namespace

void StoreInfoPanel::Awake() {
    for (const engine::Ref<TabButton>& tab : TabButtons) {
        if (!tab) continue;
        // The listener outlives this loop, so it captures its own copy of the reference.
        engine::Ref<TabButton> button = tab;
        tab->OnValueChanged.AddListener(engine::WeakBind(this, [button](StoreInfoPanel& panel, bool isOn) {
            // A change to off is ignored; the page follows the tab that was switched on.
            if (isOn) panel.TabSwitch(button.Get());
        }));
    }
    if (ScrollRectObj) {
        ScrollRectObj->OnItemIndexChanged().AddListener(engine::WeakBind(this, &StoreInfoPanel::SetItemInfo));
    }
    if (RegionDropDown) {
        RegionDropDown->onValueChanged().AddListener(engine::WeakBind(this, &StoreInfoPanel::OnClickRegion));
    }
}

engine::Coroutine StoreInfoPanel::Init(::PopType popType, engine::ObjectArray objs) {
    PopType = popType;
    Hide();
    SetText(StoreInfoTitle, Msg(409));
    SetText(AllStoreText, Msg(404));
    SetText(ActivityText, Msg(405));
    SetText(AreaText, Msg(406));
    SetText(TESSOMARText, Msg(407));
    // The silent setter clears the last opening's selection without running TabSwitch for each
    // button.
    for (const engine::Ref<TabButton>& tab : TabButtons)
        if (tab) tab->SetIsOnWithoutDispatchEvent(false);
    if (!TabButtons.empty() && TabButtons[0]) TabButtons[0]->SetIsOnWithoutDispatchEvent(true);
    // This must be settled before the tab is chosen and the page shown below, as both read it.
    _nowType = Flag(objs, 0) ? StoreTabType::ACTIVI_STORE : StoreTabType::ALLS_TORE;

    // Region 0 means no region filter, so the directory opens with every region.
    _regionId = 0;
    if (RegionDropDown) {
        RegionDropDown->ClearOptions();
        std::vector<std::string> names;
        if (Common::Data::StoreData* stores = Stores())
            for (const StoreRegionData& region : stores->RegionList()) names.push_back(region.Name);
        RegionDropDown->AddOptions(names);
        // A notifying setter would run OnClickRegion here, with its click sound and a page change
        // in the middle of the set-up.
        RegionDropDown->SetValueWithoutNotify(0);
        if (engine::Text* caption = RegionDropDown->captionText())
            caption->SetText(names.empty() ? std::string() : names[0]);
    }
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                              EventCallback::Bind(this, &StoreInfoPanel::CloseUI));

    // Button positions are one below the enum values: ACTIVI_STORE is 2 and sits at position 1.
    const size_t tab = _nowType == StoreTabType::ACTIVI_STORE ? 1 : 0;
    if (tab < TabButtons.size() && TabButtons[tab]) {
        if (tab == 0) TabButtons[0]->SetIsOnWithoutDispatchEvent(false);  // so switching it on raises the change
        TabButtons[tab]->SetIsOn(true);
    }
    SetText(StoreNotActivityText, Msg(403));
    _isFilterTessomar = Flag(objs, 1);
    // Switching the tab on may already have shown a page, but with the filter's earlier value.
    // This call counts again with the new one, and also covers a missing tab button.
    ShowPage(_nowType);
    LobbyViewSupport::SetActive(FilterTessomarCheck, _isFilterTessomar);
    Show();
    // Nothing above suspends; this statement is what makes the function a coroutine.
    co_return;
}

void StoreInfoPanel::ShowPage(StoreTabType type) {
    // GetNowData picks its source by _nowType, so the type is stored before the count is taken.
    _nowType = type;
    LobbyViewSupport::SetActive(FilterTessomarBar, type == StoreTabType::ALLS_TORE);
    const int32_t count = static_cast<int32_t>(GetNowData().size());
    if (ScrollRectObj) ScrollRectObj->SetItemCount(count);
    // The notice shows for any empty result, whether the store data is missing or the filters left
    // nothing.
    LobbyViewSupport::SetActive(StoreNotActivityPanel, count == 0);
}

// The page comes from the button object's name, not its place in TabButtons: "Button2" loses its
// six-letter prefix, and the remaining 2 is ACTIVI_STORE. Renaming the object therefore breaks its
// tab.
void StoreInfoPanel::TabSwitch(TabButton* btn) {
    if (!btn) return;
    std::string name = btn->gameObject()->name();
    const std::string prefix = "Button";
    if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
    int32_t tab = 0;
    // A tab named otherwise than "Button<number>" keeps the current page.
    if (!engine::NetParse::TryParse(name, tab) || (tab != static_cast<int32_t>(StoreTabType::ALLS_TORE) &&
                                                   tab != static_cast<int32_t>(StoreTabType::ACTIVI_STORE)))
        return;
    ShowPage(static_cast<StoreTabType>(tab));
}

void StoreInfoPanel::OnClickRegion(int32_t index) {
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CLICK);
    Common::Data::StoreData* stores = Stores();
    // The index is checked against the list as it is now, which may be empty if the store data
    // could not be built.
    if (!stores || index < 0 || static_cast<size_t>(index) >= stores->RegionList().size()) return;
    // The drop-down was filled in RegionList order, so its index is also the region's position
    // there.
    _regionId = stores->RegionList()[static_cast<size_t>(index)].Id;
    ShowPage(_nowType);
}

void StoreInfoPanel::OnClickFilterTessomar() {
    _isFilterTessomar = !_isFilterTessomar;
    LobbyViewSupport::SetActive(FilterTessomarCheck, _isFilterTessomar);
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CLICK);
    ShowPage(_nowType);
}

// Copies the matching stores into a new list. With region 2 chosen, stores in regions 2, 3 and 2
// leave two; if the brand filter then drops one, the page has a single row and only index 0 is
// valid.
std::vector<StoreSingleData> StoreInfoPanel::GetNowData() const {
    Common::Data::StoreData* stores = Stores();
    if (!stores) return {};
    const auto& source = _nowType == StoreTabType::ACTIVI_STORE ? stores->ActivityStoreList() : stores->AllStoreList();
    std::vector<StoreSingleData> list;
    for (const StoreSingleData& store : source)
        if (_regionId == 0 || store.Region == _regionId) list.push_back(store);
    // The stable sort keeps stores of equal name in source order, so an index means the same store
    // on every rebuild.
    std::stable_sort(list.begin(), list.end(),
                     [](const StoreSingleData& a, const StoreSingleData& b) { return a.Name < b.Name; });
    if (_isFilterTessomar) std::erase_if(list, [](const StoreSingleData& store) { return !store.IsTessomar; });
    return list;
}

void StoreInfoPanel::SetItemInfo(int32_t index, engine::GameObject* go) {
    StoreItemObj* row = go ? go->GetComponent<StoreItemObj>() : nullptr;
    // The list is rebuilt for each row, so the work grows with rows shown times stores. The range
    // check below covers an index from a longer, earlier page.
    const std::vector<StoreSingleData> list = GetNowData();
    if (!row || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    row->SetItemIndex(list[static_cast<size_t>(index)], _nowType == StoreTabType::ACTIVI_STORE);
}

void StoreInfoPanel::CloseUI(const Common::Event::EventParam&) { OnClose(); }

void StoreInfoPanel::OnClose() { PanelBase::OnClose(); }

void StoreInfoPanel::OnDestroy() {
    // Bound to the same object and method as in Init, so that it names the callback registered
    // there.
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                             EventCallback::Bind(this, &StoreInfoPanel::CloseUI));
}

// Only the two click handlers are reachable by name; the tab, region and row handlers are attached
// in Awake.
ENGINE_TYPE(StoreInfoPanel, "StoreInfoPanel") {
    type.Base<PanelBase>()
        .Field("StoreInfoTitle", &StoreInfoPanel::StoreInfoTitle)
        .Field("AllStoreText", &StoreInfoPanel::AllStoreText)
        .Field("ActivityText", &StoreInfoPanel::ActivityText)
        .Field("AreaText", &StoreInfoPanel::AreaText)
        .Field("TESSOMARText", &StoreInfoPanel::TESSOMARText)
        .Field("TabButtons", &StoreInfoPanel::TabButtons)
        .Field("ScrollRectObj", &StoreInfoPanel::ScrollRectObj)
        .Field("RegionDropDown", &StoreInfoPanel::RegionDropDown)
        .Field("StoreNotActivityPanel", &StoreInfoPanel::StoreNotActivityPanel)
        .Field("StoreNotActivityText", &StoreInfoPanel::StoreNotActivityText)
        .Field("FilterTessomarBar", &StoreInfoPanel::FilterTessomarBar)
        .Field("FilterTessomarCheck", &StoreInfoPanel::FilterTessomarCheck)
        .Method("OnClickClose", &StoreInfoPanel::OnClickClose)
        .Method("OnClickFilterTessomar", &StoreInfoPanel::OnClickFilterTessomar);
}
