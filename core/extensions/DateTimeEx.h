#pragma once

#include "engine/runtime/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// Date integers and clock templates.
class DateTimeEx {
public:
    // The epoch as UTC plus time seconds, in the device's local time.
    static engine::DateTime GetUTCByTimeStamp(int32_t time);
    // yyyyMMddHH -> that hour (unspecified kind); std::out_of_range for an impossible date.
    static engine::DateTime GetDateByInt(int64_t date);
    // Every "{h}", "{m}" and "{s}" replaced by hours, minutes within the hour and seconds, "00" each.
    static std::string GetTimeFormatBySec(int32_t time, std::string_view format);
    // Every "{m}" replaced by the total minutes (a "0" in front when time < 600) and every "{s}"
    // by the seconds (a "0" in front when 9 or less).
    static std::string GetMinSecFormaBySec(int32_t time, std::string_view format);
};
