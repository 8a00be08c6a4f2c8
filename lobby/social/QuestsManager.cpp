/*
 * Fetches the player's quest statuses and quest list, keeps them in the shared QuestsData, and
 * sends progress and collections back. Init runs the session, status and list steps in that order.
 * A new list raises UpdateQuestsPanel and starts the countdown that runs Init again at the daily
 * reset. Replies pass through Answered, so a refused request changes no quest data. The list and
 * the status records are separate: quests describe the task, records hold value, change and
 * collect flags, and the quest id joins them. QuestsGameController feeds a running game's progress
 * into those quests.
 */
#include "lobby/social/QuestsManager.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/MainControl.h"
#include "app/RequestIdSession.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/QuestsData.h"
#include "data/models/ResourceManager.h"
#include "engine/runtime/Log.h"
#include "lobby/social/QuestsKinds.h"
#include "net/transport/NetManager.h"
#include "net/transport/RID91Request.h"
#include "net/transport/RID92Request.h"
#include "net/transport/RID93Request.h"
#include "net/transport/RID96Request.h"
#include "net/transport/RID97Request.h"

#include <memory>
#include <optional>

using Common::Data::CSGameConfig;
using Common::Data::QuestsData;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using LobbyViewSupport::Msg;

namespace {

constexpr const char* kLog = "QuestsManager";
constexpr float kCollectedRedrawDelay = 1.1f;

// Registers an empty QuestsData on first use, so callers need no set-up step before reading or
// writing it.
QuestsData& Data() {
    if (!GameDatasManager::Contains<QuestsData>()) GameDatasManager::Register(std::make_shared<QuestsData>());
    return GameDatasManager::Get<QuestsData>();
}

void Raise(LobbyUpdate update) { EventManager::RaiseLobby(update); }

// The request's routine on the request-id transport, to wait on; an empty handle when the send
// ended at once (no session), the request then holding no result.
engine::CoroutineHandle Sent(std::shared_ptr<Engine::Net::BaseRequestV2> request) {
    return Engine::Net::NetManager::Send(std::move(request));
}

// Whether the request came back with a result and status 0. A refusal shows the network message,
// string 201 for status 11 and 1001 for any other; nothing is stored. No result: nothing shown.
bool Answered(const Engine::Net::BaseRequestV2& request) {
    if (!request.IsResultCorrect()) return false;
    if (request.Status == 0) return true;
    if (MainControl* root = MainControl::Instance()) root->ShowNetErrorMsg(Msg(request.Status == 11 ? 201 : 1001));
    return false;
}

}  // namespace

QuestsManager& QuestsManager::Instance() {
    static QuestsManager manager;
    return manager;
}

void QuestsManager::Reset() {
    StopTimer();
    _isShowNotification = false;
    listUnanswered_ = false;
}

void QuestsManager::SetIsShowNotification(bool value) {
    _isShowNotification = value;
    Raise(LobbyUpdate::UpdateQuestsNotification);
}

// The vector is a copy that shares the quests, so the stored list may be replaced while a caller
// walks it. The cast is unchecked: whatever is put into QuestsList must be a QuestsBase.
std::vector<std::shared_ptr<QuestsBase>> QuestsManager::List() {
    std::vector<std::shared_ptr<QuestsBase>> list;
    for (const auto& entry : Data().QuestsList) list.push_back(std::static_pointer_cast<QuestsBase>(entry));
    return list;
}

engine::Coroutine QuestsManager::Init() {
    // The quests travel in the gateway's session: one is opened when none is held, and opened
    // again after a fetch that got no answer (the gateway may have dropped the one held).
    if (listUnanswered_) {
        co_yield RequestIdSession::Reopen();
    } else {
        co_yield RequestIdSession::OpenIfClosed();
    }
    // Statuses come first, so that they are stored by the time the list fetch raises its redraw. A
    // failed status fetch does not stop the list fetch.
    co_yield GetQuestsStatus();
    co_yield GetQuestsList();
}

engine::Coroutine QuestsManager::GetQuestsStatus() {
    auto request = std::make_shared<RID91Request>();
    co_yield Sent(request);
    if (!Answered(*request)) co_return;
    try {
        Data().SetQuestsStatus(request->Result);
    } catch (const std::exception& e) {
        // A reply that cannot be read is logged and goes no further, so Init still moves on to the
        // list.
        engine::Log::Error(kLog, std::string("the quest statuses do not read: ") + e.what());
    }
}

engine::Coroutine QuestsManager::GetQuestsList() {
    auto request = std::make_shared<RID92Request>();
    co_yield Sent(request);
    // Only a missing result sets this. A refusal is still an answer and clears it, so the next
    // Init keeps the session it has; after silence, the retry offered below reopens it.
    listUnanswered_ = request->Result == nullptr;
    if (request->Result == nullptr) {
        // Nothing came: a retry offer, which fetches everything again.
        CSMessage::createOkUI(Msg(1204),
                              [](const engine::ObjectArray&) { QuestsManager::Instance().GetQuestsDataFromServer(0); });
        co_return;
    }
    if (!Answered(*request)) co_return;
    const Json result = request->Result;
    // Built apart from the stored list, because one bad row throws halfway through; the stored
    // list is replaced only by a complete one.
    std::vector<std::shared_ptr<QuestsBase>> list;
    try {
        list = CreateQuestsList(result);
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, e.what());  // the old list, reset time and countdown stay
        co_return;
    }
    QuestsData& data = Data();
    data.QuestsList.assign(list.begin(), list.end());
    data.DailyTimeStamp = result["dy"][1][0].IntValue();
    // The list and the reset time are both stored before the event, as its handlers read the list
    // straight from QuestsData.
    Raise(LobbyUpdate::UpdateQuestsPanel);
    OnCountDown(data.DailyTimeStamp);
}

// Sends the changed values, as an empty object when nothing changed. The change flags and the
// temporary copies are cleared only once the server accepts; after a refusal or no answer they
// stay for the next send.
engine::Coroutine QuestsManager::UpdateQuestsStatus() {
    auto request = std::make_shared<RID93Request>(CreateSendQuestsList());
    co_yield Sent(request);
    if (!Answered(*request)) co_return;
    ClearIsChange();
    CSGameConfig::ClearTempDaily();
    CSGameConfig::ClearTempAchieve();
}

engine::Coroutine QuestsManager::GetQuestsRewards(QuestsBase* data, std::function<void()> CallBack) {
    // Only daily quests and achievements can be collected here; null and the rewards bar end the
    // routine without a request.
    if (!data || (data->QuestsType != ::QuestsType::Daily && data->QuestsType != ::QuestsType::Achieve)) co_return;
    // The quest may be replaced by a refetch meanwhile: its id and row find it again.
    const int32_t questsId = data->_questsId;
    // One collection of a quest at a time: a second tap while the first is answered, or after
    // it was paid, asks nothing.
    const QuestsStatusSingleData* status = data->QestsStatusSingleData();
    if ((status && status->IsCollect) || !collecting_.insert(questsId).second) co_return;
    // Lives in the coroutine's frame, so the id is released on each way out, including a refusal,
    // and after a success only once the redraw has been raised.
    const CollectHold hold{collecting_, questsId};
    std::shared_ptr<Engine::Net::BaseRequestV2> request;
    // The request names the quest by its row in the daily or achievement sheet, QuestsIndex, while
    // the status record is found by quest id. `data` must not be read after the wait that follows.
    if (data->QuestsType == ::QuestsType::Daily)
        request = std::make_shared<RID96Request>(data->QuestsIndex);
    else
        request = std::make_shared<RID97Request>(data->QuestsIndex);
    co_yield Sent(request);
    if (!Answered(*request)) co_return;
    if (CallBack) CallBack();
    ResourceManager::AddResourceItemsFromServer(request->Result);
    // Looks the record up anew, since the statuses may have been replaced during the wait. Marking
    // it here makes a later tap stop at the IsCollect test above, without a new fetch.
    for (QuestsStatusSingleData& record : Data().QuestsStatusList)
        if (record.QuestsId == questsId) {
            record.IsCollect = true;
            break;
        }
    // Leaves the row in place for 1.1 seconds while the callback's effect plays; the redraw would
    // otherwise follow at once, and it drops a collected achievement from the page.
    co_yield engine::WaitForSeconds(kCollectedRedrawDelay);
    Raise(LobbyUpdate::UpdateQuestsPanel);
}

// Appends an achievement by its sheet row without a fetch. A missing table or row leaves the data
// as it was. No event is raised here, so an open page is not redrawn by this call.
void QuestsManager::AddNextAchieve(int32_t questsIndex) {
    if (!TableManager::ContainsTable("#quests") || !CSSettingsV3::Quests()->Achieve()) return;
    const auto* row = CSSettingsV3::Quests()->Achieve()->Item(questsIndex);
    if (!row) return;
    QuestsData& data = Data();
    data.AddQuests(row->QuestsId);
    // The section's title counts as well, which makes the result the next free position: a title
    // and three achievements give 4.
    int32_t index = 0;
    for (const auto& quest : List())
        if (quest->QuestsType == ::QuestsType::Achieve) ++index;
    data.QuestsList.push_back(
        CreateSingleQuests(index, questsIndex, row->QuestsId, row->Reward, ::QuestsType::Achieve));
}

// Reads `dy`[0] as the daily row ids and `ah` as the achievement row ids; a null section adds no
// quests. The result holds three titles, then the dailies, then the achievements. One unknown row
// id throws and gives up the whole list.
std::vector<std::shared_ptr<QuestsBase>> QuestsManager::CreateQuestsList(const Json& questsList) const {
    std::vector<std::shared_ptr<QuestsBase>> list;
    for (::QuestsType type : {::QuestsType::Daily, ::QuestsType::Achieve, ::QuestsType::GameRewards}) {
        // A title is a bare QuestsBase that never goes through Init; the page and the checks here
        // know it by QuestsIndex 0.
        auto title = std::make_shared<QuestsBase>();
        title->QuestsType = type;
        list.push_back(std::move(title));
    }
    const auto* book = TableManager::ContainsTable("#quests") ? &CSSettingsV3::Quests() : nullptr;
    const Json daily = questsList["dy"][0];
    const Json achieve = questsList["ah"];
    for (int32_t i = 0; daily != nullptr && i < daily.Count(); ++i) {
        const int32_t rowId = daily[i].IntValue();
        const auto* row = book && (*book)->Daily() ? (*book)->Daily()->Item(rowId) : nullptr;
        if (!row) throw std::invalid_argument("no daily quest row " + std::to_string(rowId));
        // Positions start at 1 so that the title, at 0, sorts ahead of them: ids [12, 7] give row
        // 12 position 1 and row 7 position 2.
        list.push_back(CreateSingleQuests(i + 1, rowId, row->QuestsId, row->Reward, ::QuestsType::Daily));
    }
    for (int32_t i = 0; achieve != nullptr && i < achieve.Count(); ++i) {
        const int32_t rowId = achieve[i].IntValue();
        const auto* row = book && (*book)->Achieve() ? (*book)->Achieve()->Item(rowId) : nullptr;
        if (!row) throw std::invalid_argument("no achievement row " + std::to_string(rowId));
        list.push_back(CreateSingleQuests(i + 1, rowId, row->QuestsId, row->Reward, ::QuestsType::Achieve));
    }
    return list;
}

// Two ids meet here: `questsIndex` is the row in the daily or achievement sheet, `questsId` the
// row in the quests sheet. The latter's Unlock selects the class and its Param supplies the
// parameters; the rewards come from the caller's sheet.
std::shared_ptr<QuestsBase> QuestsManager::CreateSingleQuests(int32_t index, int32_t questsIndex, int32_t questsId,
                                                              Json rewards, ::QuestsType queststype) const {
    const auto* row = TableManager::ContainsTable("#quests") ? CSSettingsV3::Quests()->Item(questsId) : nullptr;
    if (!row) throw std::invalid_argument("no quest " + std::to_string(questsId));
    std::shared_ptr<QuestsBase> quest = GetQuestsInstance(static_cast<QuestsUnlockType>(row->Unlock));
    quest->Init(index, questsIndex, questsId, row->Param, std::move(rewards), queststype);
    return quest;
}

std::shared_ptr<QuestsBase> QuestsManager::GetQuestsInstance(QuestsUnlockType UnlockTyp) const {
    return MakeQuests(static_cast<int32_t>(UnlockTyp));
}

// Maps quest id to value, for example {"12":5}. Collected quests are left out even if their value
// changed.
Json QuestsManager::CreateSendQuestsList() const {
    Json body = Json::Parse(std::string_view("{}"));
    for (const QuestsStatusSingleData& status : Data().QuestsStatusList)
        if (status.IsChange && !status.IsCollect) body.Set(std::to_string(status.QuestsId), Json(status.QuestsValue));
    return body;
}

void QuestsManager::ClearIsChange() {
    for (QuestsStatusSingleData& status : Data().QuestsStatusList) status.IsChange = false;
}

// Keeps unsent progress in the game config, split by section and stored with the reset time of the
// day it belongs to. It walks the quests and not the records, because only a quest knows its
// section. With nothing to keep, empty objects overwrite the earlier copies.
void QuestsManager::SetQuestsTemp() {
    Json daily = Json::Parse(std::string_view("{}"));
    Json achieve = Json::Parse(std::string_view("{}"));
    for (const auto& quest : List()) {
        if (quest->QuestsIndex == 0) continue;
        const QuestsStatusSingleData* status = quest->QestsStatusSingleData();
        if (!status || !status->IsChange || status->IsCollect) continue;
        Json& target = quest->QuestsType == ::QuestsType::Daily ? daily : achieve;
        // The choice above falls to `achieve` for whatever is not daily, so this test keeps other
        // types out of it.
        if (quest->QuestsType == ::QuestsType::Daily || quest->QuestsType == ::QuestsType::Achieve)
            target.Set(std::to_string(status->QuestsId), Json(status->QuestsValue));
    }
    CSGameConfig::SetTempDailyStatus(daily.ToString());
    CSGameConfig::SetTempAchieveStatus(achieve.ToString());
    CSGameConfig::SetTempDailyTimeStamp(Data().DailyTimeStamp);
}

// Lowers the flag first, then raises it for each finished quest. Every step raises the event: two
// finished quests give false, true, true. The record is tested before IsFinish, so a quest without
// one is passed over.
void QuestsManager::CheckNotification() {
    SetIsShowNotification(false);
    for (const auto& quest : List())
        if (quest->QuestsIndex != 0 && quest->QestsStatusSingleData() && quest->IsFinish()) SetIsShowNotification(true);
}

// A reset time already past refetches at once; otherwise the old countdown is dropped first, so
// that only one runs. A remainder of 0 still goes through the timer.
void QuestsManager::OnCountDown(int32_t timestamp) {
    const int32_t remaining = TimerEx::CeilDiff(timestamp);
    if (remaining < 0) {
        GetQuestsDataFromServer(0);
        return;
    }
    StopTimer();
    _timer = TimerEx::Countdown(this, static_cast<float>(remaining))
                 ->OnCompleted(TimerEx::TimerCallback::Bind(this, &QuestsManager::GetQuestsDataFromServer));
    _timer->Start(0);
}

// The unused float is there to fit the timer's callback; direct callers pass 0.
void QuestsManager::GetQuestsDataFromServer(float) {
    CoroutineV2::StartCoroutine(Init());
    StopTimer();
}

void QuestsManager::StopTimer() {
    if (!_timer) return;
    _timer->Remove();
    // The bind must name the same object and method as in OnCountDown to match the handler added
    // there.
    _timer->RemoveEvent(TimerEx::TimerCallback::Bind(this, &QuestsManager::GetQuestsDataFromServer));
    TimerEx::RemoveTimer(this);
    _timer.reset();
}

// Takes the matching quests once, at construction; those from a later fetch are not added. For
// game 3, parameters starting with 3 or 0 match and 5 does not.
QuestsGameController::QuestsGameController(int32_t gameType) : _gameType(gameType) {
    for (const auto& quest : QuestsManager::List()) {
        if (quest->Index == 0 || quest->QuestsIndex == 0) continue;
        const int32_t kind = static_cast<int32_t>(quest->UnlockType());
        // A quest without a game parameter gets -1, so that it is not mistaken for 0, which means
        // any game.
        const int32_t game = quest->Param != nullptr && quest->Param.IsArray() && quest->Param.Count() > 0
                                 ? quest->Param[0].IntValue()
                                 : -1;
        if (kind < 101 && (game == gameType || game == 0)) QuestsGameList.push_back(quest);
    }
}

// What `AddValue` means depends on the kind: the single-win kind tests it against its threshold
// and counts one, the others hand it to QuestsBase.
void QuestsGameController::SetValue(QuestsUnlockType type, int32_t AddValue) {
    for (const auto& quest : QuestsGameList)
        if (quest->UnlockType() == type) quest->SetQuestsValue(AddValue);
}
