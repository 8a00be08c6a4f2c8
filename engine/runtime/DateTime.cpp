/*
 * Converts between a single count of 100-nanosecond ticks and calendar dates, local time and text.
 * DateToTicks turns a date into a day count and Split reverses it; the date getters and ToString
 * run Split on each call, since the object keeps just the ticks and the kind. Arithmetic and zone
 * changes build a new DateTime through the checking tick constructor, which holds the count within
 * 0 to MaxTicks. Zone offsets come from the system through LocalOffsetSeconds.
 */
#include "engine/runtime/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

// Days in the year before each month. The 13th entry is the year's length, so days[month] -
// days[month - 1] works for December too.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Must follow the month check, because month indexes the table.
    if (day < 1 || day > days[month] - days[month - 1])
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    int64_t y = year - 1;
    // Whole days since 0001-01-01, with one leap day for each leap year already completed. For
    // 1970-01-01, y is 1969 and n = 718685 + 492 - 19 + 4 = 719162, which times TicksPerDay gives
    // UnixEpochTicks.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * DateTime::TicksPerDay;
}

// Year, month and day of a tick count: the proleptic Gregorian calendar in 400-, 100- and 4-year cycles.
void Split(int64_t ticks, int& year, int& month, int& day, int& dayOfYear) {
    int n = static_cast<int>(ticks / DateTime::TicksPerDay);
    int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year cycle has n = 146096, and 146096 / 36524 is 4. It still belongs
    // to the fourth century, hence the clamp.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // The same clamp for day 1460 of a 4-year group, the 366th day of its leap year.
    if (y1 == 4) y1 = 3;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * 365;
    dayOfYear = n + 1;
    // The fourth year of a group is a leap year, except in a century's 25th group (y4 == 24),
    // where it is a multiple of 100. That one counts only in the last century of the cycle, as in
    // 2000.
    const int* days = (y1 == 3 && (y4 != 24 || y100 == 3)) ? kDaysToMonth366 : kDaysToMonth365;
    // No month exceeds 31 days, so n / 32 never guesses too late a month and the loop only moves
    // forward. For 1 March of a common year, n = 59 gives m = 2, then 59 >= days[2] moves it to 3
    // and the day is 1.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = n - days[m - 1] + 1;
}

int64_t LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// Pads with zeros on the left but never cuts: a value wider than width is kept whole.
std::string Pad(int64_t value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    ticks_ = DateToTicks(year, month, day) + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::UtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns; the division drops anything finer.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const {
    int y, m, d, doy;
    Split(ticks_, y, m, d, doy);
    return y;
}
int DateTime::Month() const {
    int y, m, d, doy;
    Split(ticks_, y, m, d, doy);
    return m;
}
int DateTime::Day() const {
    int y, m, d, doy;
    Split(ticks_, y, m, d, doy);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d, doy;
    Split(ticks_, y, m, d, doy);
    return doy;
}
// Day 0, 0001-01-01, was a Monday, hence the + 1. For 1970-01-01, 719163 % 7 is 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compared before adding, so that a huge argument cannot overflow the sum.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddScaled(double value, int scale) const {
    // The cast below truncates toward zero, so half a unit is added away from zero first: 2.5 ms
    // becomes 3, and -2.5 becomes -3.
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range test so that NaN, which fails both comparisons, throws as well.
    // The bound also keeps the later multiplication within 64 bits.
    if (!(millis > -315537897600000.0 && millis < 315537897600000.0))
        throw std::out_of_range("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t unixSeconds = (ticks_ - UnixEpochTicks) / TicksPerSecond;
    int64_t offset = LocalOffsetSeconds(unixSeconds);
    int64_t ticks = ticks_ + offset * TicksPerSecond;
    // Near either end of the range the offset could push the count outside it; the result is
    // clamped instead of letting the constructor throw.
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    int64_t localSeconds = (ticks_ - UnixEpochTicks) / TicksPerSecond;
    // The offset at the instant this wall time names: guess with the offset at the wall time
    // read as UTC, then correct once.
    int64_t offset = LocalOffsetSeconds(localSeconds);
    // Matters when a clock change lies between the two instants. If the zone goes from +1 to +2 at
    // 01:00 UTC, wall time 01:30 first finds +2, then looks up 23:30 UTC and finds +1, giving
    // 00:30 UTC.
    offset = LocalOffsetSeconds(localSeconds - offset);
    int64_t ticks = ticks_ - offset * TicksPerSecond;
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // A lone character is always a standard format, so "H" throws here rather than printing the
    // hour. The patterns passed on are longer, so the recursion goes one level deep.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd': return ToString("MM/dd/yyyy");
            case 'D': return ToString("dddd, dd MMMM yyyy");
            case 'f': return ToString("dddd, dd MMMM yyyy HH:mm");
            case 'F': return ToString("dddd, dd MMMM yyyy HH:mm:ss");
            case 'g': return ToString("MM/dd/yyyy HH:mm");
            case 'G': return ToString("MM/dd/yyyy HH:mm:ss");
            case 'M':
            case 'm': return ToString("MMMM dd");
            case 'o':
            case 'O': return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
            case 's': return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
            case 't': return ToString("HH:mm");
            case 'T': return ToString("HH:mm:ss");
            // The Z is quoted text, written whatever the kind; the time is not converted.
            case 'u': return ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
            case 'y':
            case 'Y': return ToString("yyyy MMMM");
            default: throw std::invalid_argument("Input string was not in a correct format.");
        }
    }
    int year, month, day, doy;
    Split(ticks_, year, month, day, doy);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Length of the run of equal characters, which selects the width or form. The quote and
        // backslash cases replace it with the number of characters they consume, since i advances
        // by run.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // Up to two letters give the year within its century: 2005 is "5" for y and "05"
                // for yy. Longer runs pad the full year.
                out += run <= 2 ? Pad(year % 100, static_cast<int>(run)) : Pad(year, static_cast<int>(run));
                break;
            case 'M':
                out += run >= 4   ? kMonthNames[month - 1]
                       : run == 3 ? std::string(kMonthNames[month - 1], 3)
                                  : Pad(month, static_cast<int>(run));
                break;
            case 'd':
                out += run >= 4   ? kDayNames[DayOfWeek()]
                       : run == 3 ? std::string(kDayNames[DayOfWeek()], 3)
                                  : Pad(day, static_cast<int>(run));
                break;
            case 'H': out += Pad(Hour(), static_cast<int>(std::min<size_t>(run, 2))); break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, static_cast<int>(std::min<size_t>(run, 2)));
                break;
            case 'm': out += Pad(Minute(), static_cast<int>(std::min<size_t>(run, 2))); break;
            case 's': out += Pad(Second(), static_cast<int>(std::min<size_t>(run, 2))); break;
            case 'f':
            case 'F': {
                if (run > 7) throw std::invalid_argument("Input string was not in a correct format.");
                int64_t fraction = ticks_ % TicksPerSecond;
                // Cuts digits off without rounding: a fraction of 1234567 ticks with fff is
                // divided four times and gives 123.
                for (size_t k = run; k < 7; ++k) fraction /= 10;
                std::string digits = Pad(fraction, static_cast<int>(run));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With no digits left, the point already written would dangle, so it goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': out += run == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM"); break;
            case 'K':
                // An Unspecified time matches neither branch and writes nothing for K.
                if (kind_ == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (kind_ == DateTimeKind::Local) {
                    int64_t offset = LocalOffsetSeconds((ticks_ - UnixEpochTicks) / TicksPerSecond);
                    out += offset < 0 ? '-' : '+';
                    // The sign is already written, so the parts are taken from the magnitude:
                    // -12600 seconds gives "-03:30".
                    if (offset < 0) offset = -offset;
                    out += Pad(offset / 3600, 2) + ":" + Pad(offset / 60 % 60, 2);
                }
                break;
            case '\'':
            case '"': {
                // The search starts right after the opening quote, not after the run, so an empty
                // pair of quotes adds nothing and is skipped.
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos)
                    throw std::invalid_argument("Cannot find a matching quote character.");
                out.append(format.substr(i + 1, end - i - 1));
                run = end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Skips the backslash and the character it escapes, even if that character is a
                // format letter. At the end of the format this steps past the end and the loop
                // stops.
                run = 2;
                break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine
