/*
 * Looks up the installed hook anew on each call, so one that is set or replaced later takes effect
 * at once.
 */
#include "app/GameAnalyticsSend.h"

#include "app/GameAnalyticsHooks.h"

namespace GameAnalyticsSend {

void Send(const std::string& gameName, const std::string& kind, int64_t value) {
    if (const auto& send = GameAnalyticsHooks::Instance().sendGameEvent) send(gameName, kind, value);
}

void Flush() {
    if (const auto& flush = GameAnalyticsHooks::Instance().flush) flush();
}

}  // namespace GameAnalyticsSend
