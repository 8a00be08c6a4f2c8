#pragma once

#include "core/singleton/SingletonBase.h"
#include "engine/runtime/OrderedMap.h"
#include "slot/framework/time/TimeRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The slot game's clock: a server time set once and advanced by a stopwatch on the engine's
// monotonic clock, day and week boundaries in UTC and in the device's local time, and keyed
// deadlines that are tested on every fixed step of the engine.
class TimeManager : public SingletonBase<TimeManager> {
public:
    static constexpr int64_t oneDayMilliseconds = 86'400'000;
    static constexpr int64_t millisecondsOfPerWeek = 604'800'000;
    static constexpr const char* defaultKey = "TimeManager_DefaultKey";

    int32_t curDefaultKeyIndex = 0;
    std::vector<std::string> needCompleteKeys;  // scratch of one step, kept to reuse its storage
    bool countdown = false;
    engine::OrderedMap<std::string, std::shared_ptr<TimeRequest>> requests;
    engine::OrderedMap<std::string, std::shared_ptr<TimeRequest>> completeRequest;

    // Server time in milliseconds since 1970-01-01 UTC, as last set; setting it restarts the stopwatch.
    static int64_t ServerTime();
    static void SetServerTime(int64_t milliseconds);
    static int64_t CurrentTime();
    static int64_t CurrentTime_Local();
    static int64_t TimeUntilEndOfDay();
    static int64_t TimeUntilEndOfWeek();
    static int64_t TimeUntilEndOfDay_Local();
    // To the end of the next local day that is `targetDayOfWeek` (0 Sunday .. 6 Saturday), today included.
    static int64_t TimeUntilEndOfWeek_Local(int32_t targetDayOfWeek);
    static bool IsDayChanged(int64_t time);
    static bool IsDayChanged_Local(int64_t time);
    // These three compare with the device clock, not the game clock.
    static bool IsSameDay(int64_t time);
    static bool IsPreviousDays(int64_t time);
    static bool IsNextDays(int64_t time);

    // An empty key takes a generated one. A key that is pending already throws std::invalid_argument.
    static std::shared_ptr<TimeRequest> AddListener(int64_t deathTime, engine::MulticastDelegate<void()> callback,
                                                    const std::string& key = {});
    static std::shared_ptr<TimeRequest> AddListener_CoolDown(float seconds, engine::MulticastDelegate<void()> callback,
                                                             const std::string& key = {});
    static std::shared_ptr<TimeRequest> GetRequest_byKey(const std::string& key);
    static void RemoveListener(const std::shared_ptr<TimeRequest>& request);
    static void RemoveListener(const std::string& key);
    // True once, and forgotten, when the key's deadline fell due without a callback.
    bool CheckRequestAlreadyComplete_byKey(const std::string& key);
    std::string GetNewDefaultKey();
    void Reset() override;

    // The device's clock (UTC milliseconds); tests set a fixed one, null restores the system's.
    static void SetDeviceClock(int64_t (*nowMilliseconds)());
    static int64_t DeviceTime();

protected:
    void FixedUpdate() override;
};

}  // namespace Korvane::Slot
