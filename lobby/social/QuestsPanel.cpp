/*
 * Shows the quests page: loads its template, fetches the quests, and fills a scroll view from a
 * filtered and sorted view of the manager's list. The page keeps no quests of its own, only the
 * chosen dropdown section. FilterLists computes the view afresh both for the row count and for
 * each row, so the two agree as long as the quests do not change in between. The manager's
 * UpdateQuestsPanel event causes a recount, and CloseLobbyUI destroys the page.
 */
#include "lobby/social/QuestsPanel.h"

#include "app/MainControl.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "lobby/social/QuestsItem.h"
#include "lobby/social/QuestsManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <algorithm>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

engine::Coroutine QuestsPanel::Open(engine::Ref<engine::GameObject> parent) {
    // Loaded before the fetch, so a missing template ends the routine without a request to the
    // server.
    const std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/QuestsPanel");
    if (!prefab) {
        engine::Log::Error("QuestsPanel", "the quests page's template did not load");
        co_return;
    }
    co_yield QuestsManager::Instance().Init();
    // The parent is resolved only after the wait, as it may have been destroyed while the quests
    // were fetched.
    engine::GameObject* under = parent.Get();
    if (!under) co_return;
    co_yield AfterLoadAssest(engine::Ref<engine::GameObject>(engine::Object::Instantiate(*prefab, under->transform())));
}

engine::Coroutine QuestsPanel::AfterLoadAssest(engine::Ref<engine::GameObject> resObj) {
    MainControl* root = MainControl::Instance();
    if (root) root->SetMask(MainControl::MaskType::ResourceLoading, true, false);
    QuestsPanel* page = resObj ? resObj->GetComponent<QuestsPanel>() : nullptr;
    if (page) {
        // The page stays hidden under the loading mask until its rows are set.
        resObj->SetActive(false);
        co_yield page->Init();
        // Both the page and MainControl are looked up again after the wait, since either may be
        // gone. The mask is lifted even when the template has no QuestsPanel.
        if (resObj) resObj->SetActive(true);
    }
    if ((root = MainControl::Instance())) root->SetMask(MainControl::MaskType::ResourceLoading, false, false);
}

void QuestsPanel::Awake() {
    if (DailyQuestsScrollRect)
        DailyQuestsScrollRect->OnItemIndexChanged().AddListener(
            engine::WeakBind(this, &QuestsPanel::SetQuestsItemInfo));
    if (RegionDropDown)
        RegionDropDown->onValueChanged().AddListener(engine::WeakBind(this, &QuestsPanel::OnClickSwitchList));
}

engine::Coroutine QuestsPanel::Init() {
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::UpdateQuestsPanel,
                              EventCallback::Bind(this, &QuestsPanel::SetScrollRectlItemCount));
    LobbyViewSupport::AddOnce(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                              EventCallback::Bind(this, &QuestsPanel::CloseUI));
    CreateDropdown();
    SetScrollRectlItemCount();
    // Opening the page counts as having seen the news: the event this raises turns the button's
    // badge off.
    QuestsManager::Instance().SetIsShowNotification(false);
    co_return;
}

void QuestsPanel::CreateDropdown() {
    // OnClickSwitchList casts the chosen position to DropDownType, so these names must stay in the
    // enum's order.
    static const std::vector<std::string> names{"All", "GameRewards", "DailyQuests", "Achievement"};
    _dropDownType = DropDownType::All;
    if (!RegionDropDown) return;
    RegionDropDown->AddOptions(names);
    // Set without notifying, because Init counts the rows itself right after this.
    RegionDropDown->SetValueWithoutNotify(static_cast<int32_t>(_dropDownType));
    RegionDropDown->RefreshShownValue();
}

void QuestsPanel::OnClickSwitchList(int32_t index) {
    // Keeps the cast within the four sections: -1 becomes 0 and 7 becomes 3.
    _dropDownType = static_cast<DropDownType>(std::clamp(index, 0, 3));
    SetScrollRectlItemCount();
}

void QuestsPanel::SetScrollRectlItemCount(const Common::Event::EventParam&) {
    if (DailyQuestsScrollRect) DailyQuestsScrollRect->SetItemCount(static_cast<int32_t>(FilterLists().size()));
}

void QuestsPanel::SetQuestsItemInfo(int32_t index, engine::GameObject* go) {
    const std::vector<std::shared_ptr<QuestsBase>> shown = FilterLists();
    QuestsItem* row = go ? go->GetComponent<QuestsItem>() : nullptr;
    // The view may have shrunk since the rows were counted, so an index past its end leaves the
    // row as it is.
    if (row && index >= 0 && static_cast<size_t>(index) < shown.size())
        row->SetItemIndex(shown[static_cast<size_t>(index)]);
}

// False only for a collected achievement, which leaves the page; collected dailies and all titles
// stay.
bool QuestsPanel::FilterAchieveIsCollect(const QuestsBase& data) {
    return !(data.QuestsType == QuestsType::Achieve && data.QuestsIndex != 0 && data.IsCollect());
}

// True for a quest that can be collected now: finished, not yet collected and not a title.
bool QuestsPanel::FilterIsCollect(const QuestsBase& data) {
    return data.QuestsIndex != 0 && !data.IsCollect() && data.IsFinish();
}

std::vector<std::shared_ptr<QuestsBase>> QuestsPanel::FilterLists() const {
    std::vector<std::shared_ptr<QuestsBase>> shown;
    for (const auto& quest : QuestsManager::List()) {
        if (!FilterAchieveIsCollect(*quest)) continue;
        const bool keep =
            _dropDownType == DropDownType::All ||
            (_dropDownType == DropDownType::GameRewards && quest->QuestsType == QuestsType::GameRewards) ||
            (_dropDownType == DropDownType::DailyQuests && quest->QuestsType == QuestsType::Daily) ||
            (_dropDownType == DropDownType::Achievement && quest->QuestsType == QuestsType::Achieve);
        if (keep) shown.push_back(quest);
    }
    // One section alone reads in its book's order, its title first.
    if (_dropDownType == DropDownType::DailyQuests || _dropDownType == DropDownType::Achievement) {
        // The title has Index 0 and the quests count from 1, so the title leads.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
        return shown;
    }
    if (_dropDownType == DropDownType::GameRewards) return shown;
    // The bar, then each section: its title, the collectable quests, the others; ties keep the list's order.
    const auto order = [](QuestsType type) {
        return type == QuestsType::GameRewards ? 0 : type == QuestsType::Daily ? 1 : 2;
    };
    // A daily title with an unfinished quest 1 and a finished, uncollected quest 2 reads title, 2,
    // 1. Collected dailies rank with the unfinished ones, below what can be collected.
    std::stable_sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) {
        if (order(a->QuestsType) != order(b->QuestsType)) return order(a->QuestsType) < order(b->QuestsType);
        if ((a->QuestsIndex == 0) != (b->QuestsIndex == 0)) return a->QuestsIndex == 0;
        // Must stay false when both or neither can be collected: a sort needs equal items to
        // compare false both ways.
        return FilterIsCollect(*a) && !FilterIsCollect(*b);
    });
    return shown;
}

void QuestsPanel::CloseUI(const Common::Event::EventParam&) { OnClose(); }

void QuestsPanel::OnClose() { engine::Object::Destroy(gameObject()); }

// Takes back the two subscriptions made in Init, so that events raised after the page is gone no
// longer reach it.
void QuestsPanel::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::UpdateQuestsPanel,
                             EventCallback::Bind(this, &QuestsPanel::SetScrollRectlItemCount));
    LobbyViewSupport::Remove(EventManager::LobbyEvent(), LobbyUpdate::CloseLobbyUI,
                             EventCallback::Bind(this, &QuestsPanel::CloseUI));
}

ENGINE_TYPE(QuestsPanel, "QuestsPanel") {
    type.Base<engine::Behaviour>()
        .Field("DailyQuestsScrollRect", &QuestsPanel::DailyQuestsScrollRect)
        .Field("RegionDropDown", &QuestsPanel::RegionDropDown)
        .Method("OnClickSwitchList", &QuestsPanel::OnClickSwitchList)
        .Method("OnClose", &QuestsPanel::OnClose);
}
