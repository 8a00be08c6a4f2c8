#include "core/extensions/CustomTimeExtension.h"

using engine::DateTime;
using engine::DateTimeKind;

DateTime CustomTimeExtension::ToDateTime(int64_t milliseconds) {
    return DateTime::UnixEpoch(DateTimeKind::Unspecified).AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime CustomTimeExtension::ToDateTimeV2(int64_t milliseconds) {
    return DateTime::UnixEpoch(DateTimeKind::Utc).ToLocalTime().AddSeconds(static_cast<double>(milliseconds));
}

int64_t CustomTimeExtension::ToTimestamp(const DateTime& dateTime) {
    // Whole ticks divided exactly: going through double would lose the inverse after year 2425.
    return (dateTime - DateTime::UnixEpoch()) / DateTime::TicksPerMillisecond;
}
