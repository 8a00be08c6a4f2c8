/*
 * Runs a series of pop-ups one after another and remembers which ones the player has hidden for
 * the day. InitPopPanel stores the list and starts PopPanelStart, which takes one entry and opens
 * it; a closing panel comes back through the nextPopPanelStart hook, which saves the hide flag and
 * starts the next entry. An empty list ends the series. A series cut short by a game, or due while
 * the lobby is off screen, is kept in stopped_ until ResumeStopped starts it again. The hide
 * record lives in PlayerPrefs as JSON.
 */
#include "app/lobby/PopFlowManager.h"

#include "app/MainControl.h"
#include "core/extensions/ListExtension.h"
#include "core/routine/CoroutineV2.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Log.h"
#include "ui/core/PanelManager.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace {

bool RowExists(const SinglePopData& entry) {
    // An unset hook counts as a missing row, so the entry is skipped and the series does not wait
    // for a panel that cannot open.
    const PanelManagerHooks& hooks = PanelManager::Hooks();
    if (entry.Type == AdvType::Panel) return hooks.hasAdvRow && hooks.hasAdvRow(entry.Id);
    return hooks.advSystemRow && hooks.advSystemRow(entry.Id).has_value();
}

}  // namespace

std::function<int32_t()>& PopFlowManager::today() {
    static std::function<int32_t()> day = [] { return engine::DateTime::Now().Day(); };
    return day;
}

std::function<bool()>& PopFlowManager::lobbyOnScreen() {
    // Returned by reference so that it can be replaced. The default says yes, so unless it is
    // assigned no series is parked.
    static std::function<bool()> onScreen = [] { return true; };
    return onScreen;
}

void PopFlowManager::OnSingletonAwake() {
    PanelManager::Hooks().nextPopPanelStart = [](PopType popType) {
        PopFlowManager::Instance()->NextPopPanelStart(popType);
    };
}

void PopFlowManager::OnSingletonDestroy() {
    PopPanelComplete();
    PanelManager::Hooks().nextPopPanelStart = {};
}

engine::Coroutine PopFlowManager::InitPopPanel(std::vector<SinglePopData> list, PopType popType) {
    // Must be set before the routine starts, since NextPopPanelStart ignores calls while it is
    // false.
    _isProcess = true;
    popDatas = std::move(list);
    // Flags from another day have to go before PopPanelStart reads them.
    RefreshRecord();
    PopPanel = CoroutineV2::StartCoroutine(PopPanelStart(popType));
    co_return;
}

engine::Coroutine PopFlowManager::PopPanelStart(PopType popType) {
    if (MainControl* root = MainControl::Instance(); root && root->IsDoForceLogout) co_return;
    PopHideFlag = false;
    if (popDatas.empty()) {
        CloseAllPanel();
        co_return;
    }
    // Every entry of the start-up series comes this way, so none of them (its game offer among
    // them) comes up over a game, however the series and the game's opening fall together.
    if (popType == PopType::Init && !lobbyOnScreen()()) {
        // Nothing has been taken from the list yet, so the parked series keeps this entry too.
        Park(popType);
        co_return;
    }
    const SinglePopData entry = ListExtension::ExRemoveAt(popDatas, 0);
    // NextPopPanelStart files the hide flag under this id, and StopForGame needs the entry itself
    // because it is no longer in popDatas.
    _nowPanelId = entry.Id;
    nowEntry_ = entry;
    nowPopType_ = popType;
    switch (entry.Type) {
        case AdvType::Panel: {
            if (popType == PopType::Init) {
                // Only the start-up series honours the hide list. With entries 3 and 5 and 3
                // marked true, 3 is passed over and 5 is tried next; an id seen for the first time
                // is entered as false and shown.
                auto& hidden = TodayDontShowHandler().PopHideList;
                if (!hidden.contains(entry.Id)) {
                    hidden.Set(entry.Id, false);
                    SaveRecord();
                } else if (hidden.At(entry.Id)) {
                    // NextPopPanelStart writes PopHideFlag back to the record, so without this
                    // line skipping a hidden panel would clear its mark.
                    PopHideFlag = true;
                    NextPopPanelStart(popType);
                    co_return;
                }
            }
            if (!RowExists(entry)) break;
            // The routine ends once the panel has been opened; the next step comes from the
            // panel's closing.
            co_yield PanelManager::Instance().OpenAdvPanel(entry.Id, popType);
            co_return;
        }
        case AdvType::System:
            if (!RowExists(entry)) break;
            co_yield PanelManager::Instance().OpenAdvSystem(entry.Id, popType);
            co_return;
    }
    // No panel will open, so none will close to move the series on: skip the entry.
    engine::Log::Warning("PopFlowManager", "pop-up " + std::to_string(entry.Id) + " has no advert row; skipped");
    NextPopPanelStart(popType);
}

void PopFlowManager::NextPopPanelStart(PopType popType) {
    if (!_isProcess) return;
    TodayDontShowHandler().PopHideList.Set(_nowPanelId, PopHideFlag);
    SaveRecord();
    PopPanel = CoroutineV2::StartCoroutine(PopPanelStart(popType));
}

void PopFlowManager::CloseAllPanel() {
    // Cleared before the panels are removed, otherwise their closing would start the next entry
    // through NextPopPanelStart.
    _isProcess = false;
    nowEntry_.reset();
    PanelManager::Instance().RemoveAllPanel();
    PopPanelComplete();
}

// Stopped before its panel closes: a panel closing while the series runs moves it on.
void PopFlowManager::StopForGame() {
    if (_isProcess) {
        // The entry on screen goes back to the front: stopped at 5 in the series 3, 5, 8, the rest
        // is 5, 8. It is gathered before CloseAllPanel, which resets nowEntry_. When no series
        // runs, one stopped earlier stays in stopped_.
        std::vector<SinglePopData> rest;
        if (nowEntry_) rest.push_back(*nowEntry_);
        rest.insert(rest.end(), popDatas.begin(), popDatas.end());
        if (!rest.empty()) stopped_ = StoppedSeries{nowPopType_, std::move(rest)};
    }
    // Its game offer is a dialog, which no closing of panels takes off.
    PanelManager::Instance().WithdrawSeriesOffer();
    CloseAllPanel();
}

void PopFlowManager::Park(PopType popType) {
    stopped_ = StoppedSeries{popType, std::move(popDatas)};
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    popDatas.clear();
    _isProcess = false;
    nowEntry_.reset();
}

void PopFlowManager::ResumeStopped() {
    // While another series runs, the stopped one is kept for a later call.
    if (!stopped_ || _isProcess) return;
    StoppedSeries series = std::move(*stopped_);
    // Reset before the restart, because the new series may park itself and fill stopped_ again.
    stopped_.reset();
    CoroutineV2::StartCoroutine(InitPopPanel(std::move(series.entries), series.popType));
}

void PopFlowManager::PopPanelComplete() {
    if (PopPanel) engine::RoutineRunner::Get().Stop(PopPanel);
    PopPanel = {};
}

std::vector<SinglePopData> PopFlowManager::ToPopDataList(const std::vector<int32_t>& intList, AdvType type) {
    std::vector<SinglePopData> list;
    list.reserve(intList.size());
    for (int32_t id : intList) list.push_back(SinglePopData{type, id});
    return list;
}

::TodayDontShowHandler& PopFlowManager::TodayDontShowHandler() {
    if (!_todayDontShowHandler) {
        _todayDontShowHandler.emplace();
        const std::string text = engine::PlayerPrefs::GetString(PopPanelHideKey);
        if (!text.empty()) {
            try {
                const nlohmann::json node = nlohmann::json::parse(text);
                // JSON object keys are strings, so "12" is turned back into the id 12; a key that
                // is no number throws and is caught below.
                for (const auto& [id, flag] : node.at("PopHideList").items())
                    _todayDontShowHandler->PopHideList.Set(std::stoi(id), flag.get<bool>());
                _todayDontShowHandler->DateFlag = node.at("DateFlag").get<int32_t>();
            } catch (const std::exception& e) {
                // The failure may come after some flags were already read, so the half-filled
                // record is replaced by a new one.
                _todayDontShowHandler.emplace();
                // Only this class writes the value; a damaged one starts the day afresh.
                engine::Log::Warning("PopFlowManager", std::string("unreadable ") + PopPanelHideKey + ": " + e.what());
            }
        }
    }
    return *_todayDontShowHandler;
}

void PopFlowManager::RefreshRecord() {
    const int32_t day = today()();
    ::TodayDontShowHandler& record = TodayDontShowHandler();
    // Within the same day the marks stay, even when several series start.
    if (record.DateFlag == day) return;
    record.PopHideList.clear();
    record.DateFlag = day;
    SaveRecord();
}

void PopFlowManager::SaveRecord() {
    const ::TodayDontShowHandler& record = TodayDontShowHandler();
    nlohmann::ordered_json hidden = nlohmann::ordered_json::object();
    // The whole record is rewritten each time, for example
    // {"PopHideList":{"12":true},"DateFlag":5}. TodayDontShowHandler reads these same two names,
    // so change them together.
    for (const auto& [id, flag] : record.PopHideList) hidden[std::to_string(id)] = flag;
    const nlohmann::ordered_json node{{"PopHideList", hidden}, {"DateFlag", record.DateFlag}};
    engine::PlayerPrefs::SetString(PopPanelHideKey, node.dump());
}

ENGINE_TYPE(PopFlowManager, "PopFlowManager") { type.Base<engine::Behaviour>(); }
