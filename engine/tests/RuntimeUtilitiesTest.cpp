/*
 * Checks small runtime helpers for numbers, text, containers, dates and casts, mainly at the edges
 * where plain C++ would overflow, be undefined or give another answer. The tests build their own
 * values and do not use the engine fixture. Two helpers keep state beyond an object's life: the
 * global random generator, which is seeded before its draws are compared, and the scratch storage,
 * whose vectors come back for later scopes.
 */
#include "engine/runtime/Array2D.h"
#include "engine/runtime/CachedCast.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/NetMath.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ScratchVector.h"
#include "engine/runtime/Utf16.h"
#include "engine/runtime/Wrapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace w = engine::wrapping;

// Results keep the low bits of the exact value: 300 * 300 = 90000, and 90000 - 65536 = 24464 for
// 16 bits. Twice INT64_MAX is 2^64 - 2, which reads as -2.
TEST(Wrapping, WrapsLikeUncheckedArithmetic) {
    EXPECT_EQ(w::Add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(w::Sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(w::Mul(65536, 65536), 0);
    EXPECT_EQ(w::Mul(int16_t{300}, int16_t{300}), int16_t{24464});
    EXPECT_EQ(w::Mul(INT64_MAX, int64_t{2}), int64_t{-2});
    EXPECT_EQ(w::Neg(INT32_MIN), INT32_MIN);
    // The exact quotient, 2^31, does not fit. The built-in / and % are undefined for this pair and
    // may stop the program, so both need a case of their own.
    EXPECT_EQ(w::Div(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(w::Rem(INT32_MIN, -1), 0);
    EXPECT_EQ(w::Cast<int32_t>(int64_t{0x100000005}), 5);
    EXPECT_EQ(w::Cast<int32_t>(uint32_t{0xFFFFFFFF}), -1);
    // Cuts toward zero. Values out of range end at the nearest limit and NaN gives 0, where a
    // plain cast from floating point would be undefined.
    EXPECT_EQ(w::Truncate<int32_t>(-2.9f), -2);
    EXPECT_EQ(w::Truncate<int32_t>(2.9), 2);
    EXPECT_EQ(w::Truncate<int32_t>(1e10), INT32_MAX);
    EXPECT_EQ(w::Truncate<int64_t>(-1e30), INT64_MIN);
    EXPECT_EQ(w::Truncate<int32_t>(std::nan("")), 0);
}

TEST(Utf16, CountsAndCutsInUtf16Units) {
    // The literal is split before each b because b is a hex digit and would be read as part of the
    // \x80 escape.
    const std::string text =
        "a\xF0\x9F\x98\x80"
        "b\xE4\xB8\x80";  // a, U+1F600, b, U+4E00
    // One unit for each of a, b and U+4E00, and two for U+1F600, which lies above U+FFFF: 1 + 2 +
    // 1 + 1 = 5.
    EXPECT_EQ(engine::utf16::Length(text), 5u);
    EXPECT_EQ(engine::utf16::Substring(text, 0, 2), "a");  // the pair is cut: left out
    EXPECT_EQ(engine::utf16::Substring(text, 1, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(engine::utf16::Substring(text, 3), "b\xE4\xB8\x80");
    EXPECT_EQ(engine::utf16::Substring(text, 10), "");
    // Three units in stand a, with 1 byte, and U+1F600, with 4, so the offset is 5.
    EXPECT_EQ(engine::utf16::ByteOffset(text, 3), 5u);
    EXPECT_EQ(engine::utf16::FromUtf16(engine::utf16::ToUtf16(text)), text);
    EXPECT_EQ(engine::utf16::Length("\xFF\xFE"), 2u);  // malformed bytes count one each
    // Half a surrogate pair has no UTF-8 form, so it becomes the replacement character U+FFFD and
    // the x after it is kept.
    EXPECT_EQ(engine::utf16::FromUtf16(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(OrderedMap, IteratesInInsertionOrder) {
    engine::OrderedMap<std::string, int> map;
    map.Add("b", 1);
    map.Add("a", 2);
    map.Set("c", 3);
    map.Set("b", 10);  // replaced in place
    // Add refuses a key that is present, while Set replaces its value and keeps its place.
    EXPECT_THROW(map.Add("a", 5), std::invalid_argument);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    map.Set("a", 4);  // re-added at the end
    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    // The order goes b, a, c, then b, c once a is removed, then b, c, a.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"b", 10}, {"c", 3}, {"a", 4}}));
    EXPECT_EQ(map.At("c"), 3);
    EXPECT_THROW(map.At("zz"), std::out_of_range);
    int out = 0;
    EXPECT_FALSE(map.TryGetValue("zz", out));
    engine::OrderedMap<std::string, int> copy = map;
    copy.Set("b", 0);
    EXPECT_EQ(map.At("b"), 10);
    EXPECT_EQ(copy.begin()->first, "b");
    EXPECT_EQ(map.find("c")->second, 3);
    EXPECT_EQ(map.find("zz"), map.end());
    EXPECT_EQ(map.erase(std::string("c")), 1u);
    EXPECT_FALSE(map.contains("c"));
}

TEST(OrderedMap, AssignmentTakesTheOtherKeysOrderAndValues) {
    using Map = engine::OrderedMap<std::string, int>;
    const auto items = [](const Map& map) { return std::vector<std::pair<std::string, int>>(map.begin(), map.end()); };
    Map target{{"a", 1}, {"b", 2}};
    const Map sources[] = {
        {{"a", 5}, {"b", 6}},  // the same keys: only the values change
        {{"b", 7}, {"a", 8}},  // the same keys in another order
        {{"c", 9}},
        {},
    };
    // The target is carried from one source to the next, so each row also tests what it replaces:
    // the third starts from the keys b and a, the last from c alone.
    for (const Map& source : sources) {
        target = source;
        EXPECT_EQ(items(target), items(source));
        // The comparison above goes by iteration. This one goes by key and would show a lookup
        // still pointing to old places.
        for (const auto& [key, value] : source) EXPECT_EQ(target.At(key), value) << key;
        EXPECT_EQ(target.contains("a"), source.contains("a"));
    }
}

TEST(ScratchVector, EachNestedScopeGetsItsOwnVectorAndCapacityComesBack) {
    const int* outerData = nullptr;
    {
        engine::ScratchVector<int> outer;
        outer->assign(100, 1);
        outerData = outer->data();
        {
            engine::ScratchVector<int> inner;
            EXPECT_TRUE(inner->empty());
            // Storage is compared after this push, since an empty vector need not have any.
            inner->push_back(2);
            EXPECT_NE(inner->data(), outer->data());
        }
        EXPECT_EQ(outer->size(), 100u);  // the inner scope left the outer list alone
    }
    // With both scopes closed, the next one gets the outermost vector back, emptied but with its
    // 100 elements of capacity. The saved pointer is compared and not read through.
    engine::ScratchVector<int> again;
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    EXPECT_EQ(again->data(), outerData);
}

TEST(Array2D, RectangularWithBoundsChecks) {
    engine::Array2D<int> grid(2, 3, 7);
    grid(1, 2) = 9;
    EXPECT_EQ(grid.GetLength(0), 2u);
    EXPECT_EQ(grid.GetLength(1), 3u);
    EXPECT_EQ(grid(1, 2), 9);
    EXPECT_EQ(grid(0, 0), 7);
    EXPECT_THROW(grid(2, 0), std::out_of_range);
    // Each index is checked against its own length. In a flat layout row by row, (0, 3) would be
    // place 3 of 6 and pass a check on the total size.
    EXPECT_THROW(grid(0, 3), std::out_of_range);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt32(), b.NextUInt32());
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is left out, so the draws are -2 to 2. That makes the five values
        // expected in the set after 2000 rounds.
        int v = r.Next(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Next(5, 5), 5);
    // An empty or reversed range gives the lower bound instead of an error.
    EXPECT_EQ(r.Next(5, 1), 5);
    // The span is 2^32 - 1 and does not fit in 32 signed bits, so it has to be computed in a wider
    // or unsigned type.
    int full = r.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(full, INT32_MAX);
    engine::Random::Global().SetSeed(3);
    int first = engine::Random::Global().Next(0, 1000);
    engine::Random::Global().SetSeed(3);
    EXPECT_EQ(engine::Random::Global().Next(0, 1000), first);
}

TEST(DateTime, CalendarArithmeticAndFormats) {
    engine::DateTime t(2019, 3, 15, 14, 5, 9, 7);
    EXPECT_EQ(t.Year(), 2019);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 15);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2019-03-15 14:05:09.007");
    EXPECT_EQ(t.ToString(), "03/15/2019 14:05:09");
    EXPECT_EQ(t.ToString("ddd, d MMM yy h:mm tt"), "Fri, 15 Mar 19 2:05 PM");
    // 1 January 1970 was a Thursday, which is 4 when counting from Sunday as 0.
    EXPECT_EQ(engine::DateTime::UnixEpoch().DayOfWeek(), 4);
    EXPECT_EQ(engine::DateTime(2020, 2, 29).DayOfYear(), 60);
    // 2000 is divisible by 400 and so a leap year, with 366 days.
    EXPECT_EQ(engine::DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(engine::DateTime(2019, 2, 29), std::out_of_range);
    EXPECT_THROW(engine::DateTime(2019, 13, 1), std::out_of_range);
    // Additions round to whole milliseconds, half away from zero.
    engine::DateTime e = engine::DateTime::UnixEpoch();
    // Subtracting two dates gives ticks, so the 2 ms are compared as a number of ticks.
    EXPECT_EQ(e.AddMilliseconds(1.5) - e, 2 * engine::DateTime::TicksPerMillisecond);
    EXPECT_EQ(e.AddMilliseconds(-1.5) - e, -2 * engine::DateTime::TicksPerMillisecond);
    EXPECT_EQ(e.AddSeconds(86400).ToString("s"), "1970-01-02T00:00:00");
    EXPECT_THROW(engine::DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    engine::DateTime utc(2021, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    // Compares the way there and back, not a local hour, which would depend on the time zone of
    // the machine.
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime().Kind(), engine::DateTimeKind::Local);
}

TEST(NetMath, RoundsBinaryValuesLikeTheOriginal) {
    using engine::MidpointRounding;
    using engine::NetMath;
    // Without a mode, ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(NetMath::Round(2.5), 2.0);
    EXPECT_EQ(NetMath::Round(3.5), 4.0);
    EXPECT_EQ(NetMath::Round(-2.5), -2.0);
    EXPECT_EQ(NetMath::Round(2.5, MidpointRounding::AwayFromZero), 3.0);
    EXPECT_EQ(NetMath::Round(-2.5, MidpointRounding::AwayFromZero), -3.0);
    EXPECT_EQ(NetMath::Round(1.005, 2, MidpointRounding::AwayFromZero), 1.0);  // 100.49999999999999 once scaled
    EXPECT_EQ(NetMath::Round(2.675, 2), 2.68);  // 267.49999999999998 rounds to 267.5 when scaled
    // 0.125 is exact in binary and scales to 12.5, a true tie, so the even 12 wins. In the next
    // line ToZero cuts -12.5 to -12.
    EXPECT_EQ(NetMath::Round(0.125, 2), 0.12);
    EXPECT_EQ(NetMath::Round(-1.25, 1, MidpointRounding::ToZero), -1.2);
    EXPECT_EQ(NetMath::Round(2.5f), 2.0f);
    EXPECT_EQ(NetMath::Round(1.25f, 1, MidpointRounding::AwayFromZero), 1.3f);
    EXPECT_THROW(NetMath::Round(1.0, 16), std::out_of_range);
}

namespace {
struct CastBase {
    virtual ~CastBase() = default;
    int base = 1;
};
struct CastFace {
    virtual ~CastFace() = default;
    int face = 2;
};
// Placed before the face in FarFace, it pushes the face further from the start of the object.
struct CastPadding {
    virtual ~CastPadding() = default;
    char pad[24] = {};
};
// The face sits at a different distance from the base in each of these.
struct NearFace : CastBase, CastFace {};
struct FarFace : CastBase, CastPadding, CastFace {};
struct NoFace : CastBase {};
}  // namespace

// The base and the face are unrelated types, so the cast depends on the dynamic type of the
// object. The list mixes the three types so that an answer remembered for one would be wrong for
// the next, and the second round asks again once answers can have been stored.
TEST(CachedCast, AgreesWithDynamicCastForEveryTypeOnEveryCall) {
    NearFace nearFace;
    FarFace farFace;
    NoFace noFace;
    const std::vector<CastBase*> objects = {&nearFace, &farFace, &noFace, &farFace, &nearFace, &noFace};
    for (int round = 0; round < 2; ++round) {
        for (CastBase* object : objects) {
            EXPECT_EQ(engine::CachedCast<CastFace>(object), dynamic_cast<CastFace*>(object));
            const CastBase* constant = object;
            EXPECT_EQ(engine::CachedCast<const CastFace>(constant), dynamic_cast<const CastFace*>(constant));
        }
    }
    // Null has no dynamic type to look up, so it has to be handled before the object is read.
    EXPECT_EQ(engine::CachedCast<CastFace>(static_cast<CastBase*>(nullptr)), nullptr);
    // Reads through the result: with the offset of another type, this would not find the 2 of the
    // face.
    EXPECT_EQ(engine::CachedCast<CastFace>(static_cast<CastBase*>(&farFace))->face, 2);
}
