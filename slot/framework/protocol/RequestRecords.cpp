#include "slot/framework/protocol/RequestRecords.h"

#include <algorithm>
#include <chrono>

namespace Korvane::Protocol {

namespace {

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t (*requestClock)() = &SystemMilliseconds;
int64_t lastRequestSN = 0;

}  // namespace

std::string NextRequestSN() {
    lastRequestSN = std::max(requestClock(), lastRequestSN + 1);
    return std::to_string(lastRequestSN);
}

void SetRequestClock(int64_t (*nowMilliseconds)()) {
    requestClock = nowMilliseconds ? nowMilliseconds : &SystemMilliseconds;
}

}  // namespace Korvane::Protocol
