#pragma once

#include "engine/runtime/DateTime.h"

#include <cstdint>

// Unix-epoch conversions of millisecond time stamps.
class CustomTimeExtension {
public:
    // The epoch (unspecified kind) plus the milliseconds, rounded to whole milliseconds: the UTC
    // wall time of a Unix millisecond time stamp.
    static engine::DateTime ToDateTime(int64_t milliseconds);
    // The epoch taken as UTC, converted to local time, plus the argument counted in seconds
    // (the unit the callers pass, whatever the name says; the epoch's local offset serves every date).
    static engine::DateTime ToDateTimeV2(int64_t milliseconds);
    // Milliseconds from the epoch, kinds ignored, truncated toward zero; inverse of ToDateTime.
    static int64_t ToTimestamp(const engine::DateTime& dateTime);
};
