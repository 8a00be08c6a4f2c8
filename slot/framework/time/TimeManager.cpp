/*
 * Keeps a game clock and completes keyed deadlines against it. The clock lives in file-level
 * variables, while the deadlines belong to the singleton instance. AddListener puts a request into
 * the pending map; FixedUpdate takes it out once it is due and either calls it back or moves it to
 * the completed map, where CheckRequestAlreadyComplete_byKey collects it. SetServerTime has to
 * come before deadlines are set, since the clock stands at 0 until then. A separate device clock
 * supplies the local UTC offset and the calendar comparisons.
 */
#include "slot/framework/time/TimeManager.h"

#include "engine/loop/Time.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/ErrorBoundary.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Korvane::Slot {

namespace {

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Outside the instance, so Reset drops the deadlines but does not touch the clock.
int64_t m_ServerTime = 0;
// The stopwatch: the engine's real time when it was started, or none before the first set.
bool stopWatchRunning = false;
double stopWatchStart = 0;
// Never null, since SetDeviceClock puts the system clock in place of null; DeviceTime calls it
// unchecked.
int64_t (*deviceClock)() = &SystemMilliseconds;

// Fractions of a millisecond are cut off: 1.2345 seconds give 1234. A negative difference counts
// as 0, so the clock never falls below the server time last set.
int64_t StopWatchMilliseconds() {
    if (!stopWatchRunning) return 0;
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - stopWatchStart;
    return elapsed > 0 ? static_cast<int64_t>(elapsed * 1000.0) : 0;
}

engine::DateTime UtcOf(int64_t unixMilliseconds) {
    return engine::DateTime(engine::DateTime::UnixEpochTicks + unixMilliseconds * engine::DateTime::TicksPerMillisecond,
                            engine::DateTimeKind::Utc);
}

// The difference is in ticks, hence the division. Two hours ahead of UTC gives 7,200,000; zones
// behind UTC give a negative value.
int64_t UtcOffsetMilliseconds(int64_t unixMilliseconds) {
    const engine::DateTime utc = UtcOf(unixMilliseconds);
    return (utc.ToLocalTime() - utc) / engine::DateTime::TicksPerMillisecond;
}

engine::DateTime LocalDate(int64_t unixMilliseconds) { return UtcOf(unixMilliseconds).ToLocalTime().Date(); }

// Whole days since 1970 UTC, rounded down also before 1970. Exact: a float of today's milliseconds is
// only good to about two minutes, which would move the day change.
int64_t DayNumber(int64_t time) {
    // Integer division cuts toward zero, so -1 / 86,400,000 is 0; the negative remainder moves it
    // to day -1. Exactly -86,400,000 has no remainder and stays at -1.
    const int64_t day = time / TimeManager::oneDayMilliseconds;
    return time % TimeManager::oneDayMilliseconds < 0 ? day - 1 : day;
}

}  // namespace

int64_t TimeRequest::Timeleft() const {
    return (deathTime - TimeManager::CurrentTime()) * engine::DateTime::TicksPerMillisecond;
}

int64_t TimeManager::ServerTime() { return m_ServerTime; }

// The start is taken anew so that time elapsed before this call is not counted twice. Pending
// deadlines are absolute and do not move: a jump forward can make them due on the next fixed step.
void TimeManager::SetServerTime(int64_t milliseconds) {
    m_ServerTime = milliseconds;
    stopWatchStart = engine::Time::realtimeSinceStartupAsDouble();
    stopWatchRunning = true;
}

int64_t TimeManager::CurrentTime() { return m_ServerTime + StopWatchMilliseconds(); }

int64_t TimeManager::CurrentTime_Local() { return CurrentTime() + UtcOffsetMilliseconds(DeviceTime()); }

// At exactly midnight the remainder is 0 and the result is a full day, not 0.
int64_t TimeManager::TimeUntilEndOfDay() { return oneDayMilliseconds - CurrentTime() % oneDayMilliseconds; }

// Weeks are blocks of seven days from 1970-01-01, a Thursday, so this one ends at Thursday 00:00
// UTC.
int64_t TimeManager::TimeUntilEndOfWeek() { return millisecondsOfPerWeek - CurrentTime() % millisecondsOfPerWeek; }

int64_t TimeManager::TimeUntilEndOfDay_Local() { return oneDayMilliseconds - CurrentTime_Local() % oneDayMilliseconds; }

int64_t TimeManager::TimeUntilEndOfWeek_Local(int32_t targetDayOfWeek) {
    // The local time read as if it were UTC gives the local calendar.
    const int32_t today = UtcOf(CurrentTime_Local()).DayOfWeek();
    // Adding 7 keeps the difference from going negative once the target day has passed. On Friday
    // (5) with target Monday (1), 8 - 5 gives 3 days, plus the rest of Friday: the end of Monday.
    const int32_t target = targetDayOfWeek + (today > targetDayOfWeek ? 7 : 0);
    return ((target - today) % 7) * oneDayMilliseconds + TimeUntilEndOfDay_Local();
}

bool TimeManager::IsDayChanged(int64_t time) { return DayNumber(time) < DayNumber(CurrentTime()); }

// The argument must already be in local milliseconds; only the current time is shifted here.
bool TimeManager::IsDayChanged_Local(int64_t time) { return DayNumber(time) < DayNumber(CurrentTime_Local()); }

bool TimeManager::IsSameDay(int64_t time) { return LocalDate(time) == LocalDate(DeviceTime()); }

bool TimeManager::IsPreviousDays(int64_t time) { return time < DeviceTime() && !IsSameDay(time); }

bool TimeManager::IsNextDays(int64_t time) { return time > DeviceTime() && !IsSameDay(time); }

void TimeManager::SetDeviceClock(int64_t (*nowMilliseconds)()) {
    deviceClock = nowMilliseconds ? nowMilliseconds : &SystemMilliseconds;
}

int64_t TimeManager::DeviceTime() { return deviceClock(); }

// The pending check precedes the map changes, so a throw leaves both maps as they were. An old
// completion under the key is dropped, or it would be taken for this deadline's. A time already
// past is handled on a later fixed step, not inside this call.
std::shared_ptr<TimeRequest> TimeManager::AddListener(int64_t deathTime, engine::MulticastDelegate<void()> callback,
                                                      const std::string& key) {
    TimeManager* self = Instance();
    const std::string used = key.empty() ? self->GetNewDefaultKey() : key;
    if (self->requests.ContainsKey(used))
        throw std::invalid_argument("TimeManager: a deadline is pending under the key \"" + used + "\" already");
    auto request = std::make_shared<TimeRequest>(deathTime, std::move(callback));
    self->completeRequest.Remove(used);
    self->requests.Add(used, request);
    self->countdown = true;
    return request;
}

std::shared_ptr<TimeRequest> TimeManager::AddListener_CoolDown(float seconds,
                                                               engine::MulticastDelegate<void()> callback,
                                                               const std::string& key) {
    return AddListener(CurrentTime() + static_cast<int64_t>(seconds * 1000), std::move(callback), key);
}

std::shared_ptr<TimeRequest> TimeManager::GetRequest_byKey(const std::string& key) {
    const std::shared_ptr<TimeRequest>* found = Instance()->requests.Find(key);
    return found ? *found : nullptr;
}

void TimeManager::RemoveListener(const std::shared_ptr<TimeRequest>& request) {
    auto& pending = Instance()->requests;
    // A request does not know its key, so the map is searched for the same object.
    auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& entry) { return entry.second == request; });
    if (it != pending.end()) pending.erase(it);
}

void TimeManager::RemoveListener(const std::string& key) {
    if (!key.empty()) Instance()->requests.Remove(key);
}

bool TimeManager::CheckRequestAlreadyComplete_byKey(const std::string& key) { return completeRequest.Remove(key); }

std::string TimeManager::GetNewDefaultKey() { return defaultKey + std::to_string(++curDefaultKeyIndex); }

// The base call comes last because the object may be gone after it. Dropped deadlines are not
// called back.
void TimeManager::Reset() {
    countdown = false;
    requests.Clear();
    completeRequest.Clear();
    SingletonBase::Reset();
}

// Due keys are collected first because callbacks may add or remove requests, which must not happen
// during the walk over the map. One reading of the clock serves the whole step, and a deadline
// equal to it is due.
void TimeManager::FixedUpdate() {
    if (!countdown) return;
    const int64_t now = CurrentTime();
    needCompleteKeys.clear();
    for (const auto& [key, request] : requests)
        if (request->deathTime <= now) needCompleteKeys.push_back(key);

    const engine::Ref<TimeManager> self(this);
    for (size_t i = 0; i < needCompleteKeys.size(); ++i) {
        const std::string& key = needCompleteKeys[i];
        std::shared_ptr<TimeRequest>* found = requests.Find(key);
        if (!found) continue;  // an earlier callback removed it
        std::shared_ptr<TimeRequest> request = std::move(*found);
        // Out of the pending map before the call, so the callback may arm its own key again.
        requests.Remove(key);
        if (request->callback.Empty()) {
            completeRequest.TryAdd(key, std::move(request));
            continue;
        }
        // A throwing callback is logged and contained, so the other due deadlines still get their
        // turn.
        engine::ContainLogged("TimeManager", "a deadline's callback failed: ", [&] { request->callback(); });
        if (!self) return;  // the callback reset the clock and its object went
    }
    // Worked out after the callbacks, so a deadline they added keeps the steps going.
    countdown = !requests.Empty();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TimeManager, "Korvane.Slot.TimeManager") {
    using Korvane::Slot::TimeManager;
    type.Base<engine::Behaviour>()
        .Field("curDefaultKeyIndex", &TimeManager::curDefaultKeyIndex)
        .Field("countdown", &TimeManager::countdown);
}
