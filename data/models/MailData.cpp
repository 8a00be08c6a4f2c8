/*
 * Keeps the player's mail list and refetches it on a timer. SetData stores a reply and arms a
 * countdown; when that ends, OnCountDownComplete starts the fetch hook's coroutine, or rearms with
 * the last interval when there is no connection or no hook. Both hooks are function-local statics,
 * shared by all MailData objects. Titles and rewards are not stored: they are looked up by ID in
 * the activity-reward table at each call.
 */
#include "data/models/MailData.h"

#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "core/utility/RandomEx.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"

#include <algorithm>

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

namespace {

const Common::Settings::TablesV3::ActivityRewardTableRow* RowOf(int32_t id) {
    // An absent table gives null just like an unknown id, so callers need only one test.
    if (!TableManager::ContainsTable("#activity_reward")) return nullptr;
    return CSSettingsV3::ActivityReward()->Item(id);
}

}  // namespace

std::string MailItemData::Title() const {
    const auto* row = RowOf(ID);
    return row ? row->Name : std::string();
}

Json MailItemData::RewardLists() const {
    const auto* row = RowOf(ID);
    if (!row || row->Rewards == nullptr) return Json();
    Json lists = Json::Parse(std::string_view("[]"));
    // The row's rewards go in as one element, which adds an outer array around them.
    lists.AddItem(row->Rewards);
    return lists;
}

// The timer's callback is bound to this object, so it must be removed before the object goes.
MailData::~MailData() { ClearUpdateTimer(); }

std::function<engine::Coroutine()>& MailData::FetchHook() {
    static std::function<engine::Coroutine()> hook;
    return hook;
}

std::function<bool()>& MailData::ConnectedHook() {
    static std::function<bool()> hook;
    return hook;
}

void MailData::SetData(std::vector<std::vector<int32_t>> mailList, int32_t reFreshTimeStamp, bool newMailFlag) {
    _mailList.clear();
    for (const std::vector<int32_t>& mail : mailList) {
        if (mail.size() < 3) continue;  // no [key, id, time]
        _mailList.emplace_back(mail[0], mail[1], std::to_string(mail[2]));
    }
    _newFlag = newMailFlag;
    EventManager::RaiseLobby(LobbyUpdate::NewMailEvent, engine::ObjectArray{engine::Any(_newFlag)});
    _updateTime = reFreshTimeStamp;
    SetUpdateTimer(reFreshTimeStamp);
}

void MailData::SetUpdateTimer(int32_t time) {
    ClearUpdateTimer();
    // The random part is 1 or 2, so a time of 60 waits 61 or 62 seconds.
    const float seconds = static_cast<float>(time + RandomEx::GetInt(1, 3));
    _updateTimer = TimerEx::Countdown(this, seconds)
                       ->OnCompleted(TimerEx::TimerCallback::Bind(this, &MailData::OnCountDownComplete));
    _updateTimer->Start(0);
}

void MailData::ClearUpdateTimer() {
    if (!_updateTimer) return;
    _updateTimer->Remove();
    _updateTimer->RemoveEvent(TimerEx::TimerCallback::Bind(this, &MailData::OnCountDownComplete));
    TimerEx::RemoveTimer(this);
    _updateTimer.reset();
}

void MailData::OnCountDownComplete(float) {
    // Drops the finished timer first, so HasUpdateTimer is false once the fetch starts. That
    // branch does not rearm; the next SetData does.
    ClearUpdateTimer();
    const bool connected = !ConnectedHook() || ConnectedHook()();
    if (connected && FetchHook())
        CoroutineV2::StartCoroutine(FetchHook()());
    else
        SetUpdateTimer(_updateTime);
}

void MailData::ClearMailLists(const MailItemData* info) {
    if (!info) {
        _mailList.clear();
        return;
    }
    const auto mail =
        std::find_if(_mailList.begin(), _mailList.end(), [info](const MailItemData& m) { return m.KEY == info->KEY; });
    if (mail != _mailList.end()) _mailList.erase(mail);
}

void MailData::Clear() { ClearUpdateTimer(); }
