/*
 * Converts time stamps and packed date integers to DateTime, and fills clock templates by
 * replacing placeholders in a copy of the format, so a placeholder may be repeated or left out.
 */
#include "core/extensions/DateTimeEx.h"

#include "engine/runtime/NetFormat.h"
#include "engine/runtime/TextReplace.h"

#include <stdexcept>

using engine::DateTime;
using engine::DateTimeKind;

DateTime DateTimeEx::GetUTCByTimeStamp(int32_t time) {
    return DateTime::UnixEpoch(DateTimeKind::Utc).AddSeconds(time).ToLocalTime();
}

DateTime DateTimeEx::GetDateByInt(int64_t date) {
    // Peels off two digits at a time from the right: 2024031507 gives year 2024, month 3, day 15,
    // hour 7.
    int64_t year = date / 1000000;
    int64_t month = (date / 10000) % 100;
    int64_t day = (date / 100) % 100;
    int64_t hour = date % 100;
    // Upper limits of month and day are not tested here but left to the DateTime constructor.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || hour < 0 || hour > 23) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour));
}

std::string DateTimeEx::GetTimeFormatBySec(int32_t time, std::string_view format) {
    // Hours are not wrapped at 24: 3725 gives 01, 02 and 05, and 90000 gives 25 hours.
    int32_t hours = time / 3600;
    int32_t minutes = time / 60 - hours * 60;
    int32_t seconds = time % 60;
    std::string text(format);
    engine::ReplaceAll(text, "{h}", engine::NetFormat::ToString(hours, "00"));
    engine::ReplaceAll(text, "{m}", engine::NetFormat::ToString(minutes, "00"));
    engine::ReplaceAll(text, "{s}", engine::NetFormat::ToString(seconds, "00"));
    return text;
}

std::string DateTimeEx::GetMinSecFormaBySec(int32_t time, std::string_view format) {
    int32_t seconds = time % 60;
    // Below 600 seconds the total minutes have one digit, hence the zero; 3725 gives 62 and 05.
    std::string minutes = (time < 600 ? "0" : "") + std::to_string(time / 60);
    std::string secs = (seconds <= 9 ? "0" : "") + std::to_string(seconds);
    std::string text(format);
    engine::ReplaceAll(text, "{m}", minutes);
    engine::ReplaceAll(text, "{s}", secs);
    return text;
}
