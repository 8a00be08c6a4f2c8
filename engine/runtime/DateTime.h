#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A .NET DateTime: 100-nanosecond ticks from 0001-01-01 00:00 with a kind. Tick counts are stored
// and sent, so the unit and the epoch are fixed.
// Out-of-range construction or arithmetic throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;
    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UnixEpoch(DateTimeKind kind = DateTimeKind::Unspecified) { return DateTime(UnixEpochTicks, kind); }
    static DateTime UtcNow();
    static DateTime Now();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

    DateTime AddTicks(int64_t ticks) const;
    // The amount is rounded to whole milliseconds (half away from zero), as .NET rounds it, so that
    // a time computed here matches the one a server computes.
    DateTime AddMilliseconds(double value) const { return AddScaled(value, 1); }
    DateTime AddSeconds(double value) const { return AddScaled(value, 1000); }
    DateTime AddMinutes(double value) const { return AddScaled(value, 60000); }
    DateTime AddHours(double value) const { return AddScaled(value, 3600000); }
    DateTime AddDays(double value) const { return AddScaled(value, 86400000); }

    // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime: a time of unknown
    // kind is taken to be in the other zone, so a conversion always applies the offset.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Ticks between the two, kinds ignored.
    friend int64_t operator-(const DateTime& a, const DateTime& b) { return a.ticks_ - b.ticks_; }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    // Invariant culture. Standard formats d, D, f, F, g, G, M, o, s, t, T, u, y; otherwise a custom
    // format of yyyy, yy, MM, M, MMM, MMMM, dd, d, ddd, dddd, HH, H, hh, h, mm, m, ss, s, f..fffffff,
    // tt, K, quotes and "\". The empty format is "G".
    std::string ToString(std::string_view format = {}) const;

private:
    DateTime AddScaled(double value, int scale) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
