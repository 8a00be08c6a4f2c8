/*
 * Checks small helpers for containers, interpolation, random draws, colours and run-time types,
 * with most weight on edge cases such as empty or null input, rounding and overflow. The tests
 * share no fixture and mostly work on local values. The shared state is the global random source,
 * which one test reseeds, and the type registry, which the ENGINE_TYPE lines describe. One test
 * creates objects through those registrations and another prints a registered type name. Expected
 * results are mostly literals, so a changed contract shows up at the exact input that broke it.
 */
#include "core/extensions/ArrayExtension.h"
#include "core/extensions/Arrays.h"
#include "core/extensions/CustomArrayExtension.h"
#include "core/extensions/ListExtension.h"
#include "core/extensions/ObjectExtension.h"
#include "core/extensions/TExtension.h"
#include "core/extensions/TypeExtension.h"
#include "core/utility/ColorEx.h"
#include "core/utility/MathUtil.h"
#include "core/utility/RandomEx.h"
#include "core/utility/SetMethodAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Core::Utility::MathUtil;

TEST(ArrayExtension, IterationTestsAndJoins) {
    int calls = 0;
    ArrayExtension::ForEach(std::vector<int>{}, [&](int) { ++calls; });
    ArrayExtension::ForEach(static_cast<const std::vector<int>*>(nullptr), [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    std::vector<int> seen;
    ArrayExtension::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    // An empty array gives false even though the predicate accepts everything. std::all_of would
    // give true here, so swapping it in would change callers that use this test as a guard.
    EXPECT_FALSE(ArrayExtension::TrueForAll(std::vector<int>{}, [](int) { return true; }));
    calls = 0;
    EXPECT_FALSE(ArrayExtension::TrueForAll(std::vector<int>{1, -1, 2}, [&](int v) {
        ++calls;
        return v > 0;
    }));
    EXPECT_EQ(calls, 2);  // stops at the first false
    EXPECT_TRUE(ArrayExtension::TrueForAll(std::vector<int>{1, 2}, [](int v) { return v > 0; }));

    // The two joins differ in how they show a missing element: ExJoin writes the word null, while
    // ParseToString writes nothing but keeps both separators, so positions can still be counted.
    const std::vector<std::optional<int>> withNull{1, std::nullopt, 3};
    EXPECT_EQ(ArrayExtension::ExJoin(withNull, std::string(",")), "1,null,3");
    EXPECT_EQ(CustomArrayExtension::ParseToString(withNull, ","), "1,,3");
    EXPECT_EQ(ArrayExtension::ExJoin(std::vector<int>{}, std::string(",")), "");
    // A missing separator acts as an empty one; the elements are joined directly and nothing is
    // thrown.
    EXPECT_EQ(ArrayExtension::ExJoin(std::vector<std::string>{"a", "b"}, std::nullopt), "ab");
    EXPECT_EQ(ArrayExtension::ExJoin(std::vector<bool>{true, false}, std::string(" ")), "True False");
    EXPECT_EQ(CustomArrayExtension::ParseToString(std::vector<int>{}, ","), "");

    const std::vector<int> base{1, 2};
    EXPECT_EQ(ArrayExtension::ExAddItem(base, 3), (std::vector<int>{1, 2, 3}));
    // ExAddItem returns a new array. The source must stay at two elements, since callers may still
    // hold it.
    EXPECT_EQ(base, (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayExtension::ExConbine(base, std::vector<int>{9}), (std::vector<int>{1, 2, 9}));
    std::vector<std::string> texts{"a", "b"};
    // Resetting keeps the length and puts each element back to its default, so two strings become
    // two empty strings, not an empty array.
    ArrayExtension::ExResetValue(texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(ArrayExtension::ExIsNullOrEmpty(static_cast<const std::vector<uint8_t>*>(nullptr)));
    // With nothing to pick from, the result is the element type's default. A caller can't tell
    // this 0 from a 0 that was really in the array.
    EXPECT_EQ(ArrayExtension::ExGetRandom1(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtension::ExGetRandom1(std::vector<int>{7}), 7);
}

TEST(CustomArrayExtension, JaggedArraysAndQueues) {
    std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
    auto copy = CustomArrayExtension::CloneMultiArray(grid);
    // Writing to the copy shows that the inner rows were cloned too. If the rows were shared,
    // grid[0][0] would now read 99.
    copy[0][0] = 99;
    EXPECT_EQ(grid[0][0], 1);
    // Rows become columns: the element at [r][c] moves to [c][r], so 2 rows of 3 turn into 3 rows
    // of 2. Both an empty grid and rows of unequal length throw std::out_of_range.
    EXPECT_EQ(CustomArrayExtension::Convert2DArray(grid), (std::vector<std::vector<int>>{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_THROW(CustomArrayExtension::Convert2DArray(std::vector<std::vector<int>>{}), std::out_of_range);
    EXPECT_THROW(CustomArrayExtension::Convert2DArray(std::vector<std::vector<int>>{{1, 2}, {3}}), std::out_of_range);
    EXPECT_EQ(CustomArrayExtension::ToSingle(grid), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::vector<std::string> queue{"a", "b"};
    // Dequeue takes from the front and shortens the caller's vector in place. On an empty vector
    // it throws and returns no default.
    EXPECT_EQ(CustomArrayExtension::Dequeue(queue), "a");
    EXPECT_EQ(queue, (std::vector<std::string>{"b"}));
    queue.clear();
    EXPECT_THROW(CustomArrayExtension::Dequeue(queue), std::out_of_range);

    std::vector<int> items{1, 2, 3, 4, 5, 6};
    CustomArrayExtension::Shuffle(items);
    std::vector<int> sorted = items;
    // The shuffled order is random, so the check sorts a copy and compares contents: no element
    // may be lost or doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CustomArrayExtension::RandomPick(std::vector<int>{42}), 42);
    std::set<int> picked;
    // With even odds, one given value is missed by all 500 draws with chance (5/6)^500, about
    // 10^-40, so a failure here means that some index can't be reached.
    for (int i = 0; i < 500; ++i) picked.insert(CustomArrayExtension::RandomPick(items));
    EXPECT_EQ(picked.size(), items.size());
    EXPECT_THROW(CustomArrayExtension::RandomPick(std::vector<int>{}), std::out_of_range);
}

TEST(ListExtension, AddRemoveContains) {
    std::vector<std::optional<std::string>> list;
    // An empty optional is dropped without an error, so the list size tells whether the add took
    // place.
    ListExtension::ExAdd(list, std::optional<std::string>());
    EXPECT_TRUE(list.empty());
    ListExtension::ExAdd(list, std::optional<std::string>("x"));
    EXPECT_EQ(list.size(), 1u);
    std::vector<int> numbers{10, 20, 30};
    EXPECT_EQ(ListExtension::ExRemoveAt(numbers, 1), 20);
    EXPECT_EQ(numbers, (std::vector<int>{10, 30}));
    // One element is already gone, so the valid indexes are 0 and 1, and 2 is the first one out of
    // range.
    EXPECT_THROW(ListExtension::ExRemoveAt(numbers, 2), std::out_of_range);
    std::deque<std::string> queue{"first", "second"};  // a message queue pops its head so
    EXPECT_EQ(ListExtension::ExRemoveAt(queue, 0), "first");
    EXPECT_EQ(queue, (std::deque<std::string>{"second"}));
    EXPECT_THROW(ListExtension::ExRemoveAt(queue, 1), std::out_of_range);
    EXPECT_FALSE(ListExtension::ExContainsWithList(std::vector<int>{}, std::vector<int>{1}));
    EXPECT_TRUE(ListExtension::ExContainsWithList(std::vector<int>{5, 1}, std::vector<int>{1}));
    EXPECT_FALSE(ListExtension::ExContainsWithList(std::vector<int>{5}, std::vector<int>{1}));
    auto jagged = Arrays::InitializeWithDefaultInstances<std::string>(2, 3);
    EXPECT_EQ(jagged.size(), 2u);
    EXPECT_EQ(jagged[1].size(), 3u);
    EXPECT_EQ(TExtension::DeepClone(std::optional<int>()), std::nullopt);
}

TEST(MathUtil, InterpolationWithCSharpRounding) {
    EXPECT_EQ(MathUtil::Linear(1.0f, 3.0f, 0.5f), 2.0f);
    // A factor of 2 goes past the end point: 1 + (3 - 1) * 2 = 5.
    EXPECT_EQ(MathUtil::Linear(1.0f, 3.0f, 2.0f), 5.0f);  // not clamped
    EXPECT_EQ(MathUtil::Linear(engine::Vector2(0, 10), engine::Vector2(10, 20), 0.25f), engine::Vector2(2.5f, 12.5f));
    struct IntCase {
        int32_t a, b;
        float t;
        int32_t expected;
    };
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 12.5 gives
    // 12. The difference b - a wraps in 32 bits, but the final sum saturates. For INT32_MIN to
    // INT32_MAX at 2, the wrapped -1 times 2 would take the sum 2 below INT32_MIN, so it stays at
    // INT32_MIN.
    const IntCase ints[] = {
        {0, 5, 0.5f, 2},
        {0, 7, 0.5f, 4},
        {0, -5, 0.5f, -2},
        {10, 20, 0.25f, 12},
        {0, INT32_MAX, 2.0f, INT32_MAX},
        {INT32_MIN, INT32_MAX, 2.0f, INT32_MIN},  // b - a wraps to -1
        {INT32_MAX, INT32_MIN, 1.0f, INT32_MAX},  // b - a wraps to 1
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(MathUtil::LinearInt(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
    // 0.1f is stored as slightly more than 0.1. A product in double would be about 100000001.49
    // and round to 100000001, so the expected value rules out simply widening the factor to
    // double.
    EXPECT_EQ(MathUtil::LinearLong(0, 1000000000, 0.1f), 100000000);
    EXPECT_EQ(MathUtil::LinearLong(0, 10, 0.25f), 2);
    // 0.35f is stored just below 0.35, yet the product must count as exactly 3.5 and round to the
    // even 4. In double it would be 3.4999999 and give 3.
    EXPECT_EQ(MathUtil::LinearLong(0, 10, 0.35f), 4);
    EXPECT_EQ(MathUtil::LinearLong(INT64_MAX - 1, INT64_MAX, 2.0f), INT64_MAX);
    EXPECT_EQ(MathUtil::LinearLong(INT64_MIN, INT64_MAX, 1.0f), INT64_MIN);  // b - a wraps to -1
}

TEST(RandomEx, DrawsFromTheSeededEngineSource) {
    // Seeding the global source makes the draws below repeatable from run to run.
    engine::Random::Global().SetSeed(5);
    for (int i = 0; i < 200; ++i) {
        int v = RandomEx::GetInt(3, 6);
        ASSERT_GE(v, 3);
        // The integer range leaves out its upper bound, so GetInt(3, 6) yields 3, 4 or 5. The
        // float check below accepts both ends.
        ASSERT_LT(v, 6);
        float f = RandomEx::GetFloat(-1, 1);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(RandomEx::GetOne(std::vector<int>{}), 0);
    EXPECT_EQ(RandomEx::GetOne(std::vector<std::string>{"only"}), "only");

    const std::vector<int> items{1, 2, 3, 4, 5};
    auto three = RandomEx::GetMultiNoRepeat(3, items);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // Asking for 9 out of 5 is no error; the result covers the whole pool.
    auto all = RandomEx::GetMultiNoRepeat(9, items);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>(items.begin(), items.end()));
    EXPECT_TRUE(RandomEx::GetMultiNoRepeat(0, items).empty());
    // No repeat refers to positions, not values: two equal entries may both be drawn.
    EXPECT_EQ(RandomEx::GetMultiNoRepeat(2, std::vector<int>{7, 7}), (std::vector<int>{7, 7}));
    EXPECT_EQ(RandomEx::GetMultiRepeat(4, std::vector<int>{7}), (std::vector<int>{7, 7, 7, 7}));
    EXPECT_TRUE(RandomEx::GetMultiRepeat(4, std::vector<int>{}).empty());
    EXPECT_TRUE(RandomEx::GetMultiRepeat(-1, items).empty());

    engine::Random a(9), b(9);
    std::string seq = RandomEx::GetRandomSeq(32, a);
    // Generators with equal seeds must give equal text, which holds only if the sequence draws
    // from the generator passed in.
    EXPECT_EQ(seq, RandomEx::GetRandomSeq(32, b));
    EXPECT_EQ(seq.size(), 32u);
    // This alphabet has no lowercase l and no capital I.
    EXPECT_EQ(seq.find_first_not_of("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_EQ(RandomEx::GetRandomSeq(5).size(), 5u);
}

TEST(ColorEx, HexAndByteChannels) {
    EXPECT_EQ(ColorEx::GetColorFromHex("#FF8000"), engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    // Surrounding spaces are ignored. With eight digits the top byte AA is dropped, the next three
    // become red, green and blue, and alpha stays 1.
    EXPECT_EQ(ColorEx::GetColorFromHex(" AABBCCDD "), engine::Color(0xBB / 255.0f, 0xCC / 255.0f, 0xDD / 255.0f, 1.0f));
    EXPECT_EQ(ColorEx::GetColorFromHex(0x00FF00), engine::Color(0, 1, 0, 1));
    // The 32-bit form reads alpha from the lowest byte, so 0x80 gives 128/255. Bits above the 32nd
    // are dropped, as the next line shows with a leading 1.
    EXPECT_EQ(ColorEx::GetColorFromHex32("#FF000080"), engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ColorEx::GetColorFromHex32(int64_t{0x1FF0000FF}), engine::Color(1, 0, 0, 1));
    // Channels are divided by 255 without clamping, so 510 becomes 2.
    EXPECT_EQ(ColorEx::GetColorFromRGB(255, 0, 510), engine::Color(1, 0, 2, 1));
    EXPECT_EQ(ColorEx::GetColorFromRGB(0, 0, 0, 51), engine::Color(0, 0, 0, 0.2f));
    EXPECT_THROW(ColorEx::GetColorFromHex("xyz"), engine::FormatException);
    // Nine digits need more than 32 bits, which is reported as overflow, apart from the format
    // error for text that isn't hexadecimal.
    EXPECT_THROW(ColorEx::GetColorFromHex("123456789"), engine::OverflowException);
    Drevon::YorrikUtils::Attributes::SetMethodAttribute marker{"OnSoundChanged"};
    EXPECT_EQ(marker.callbackNames, (std::vector<std::string>{"OnSoundChanged"}));
}

namespace CoreExtensionTypes {
struct Shape {
    // The virtual destructor makes Shape polymorphic, so a Circle seen through a Shape reference
    // can be recognised by its run-time class.
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Faulty {
    Faulty() { throw std::runtime_error("cannot be made"); }
};
struct NeedsArgument {
    explicit NeedsArgument(int) {}
};
}  // namespace CoreExtensionTypes

ENGINE_TYPE(CoreExtensionTypes::Shape, "CoreExtensionTypes.Shape") {}
// Names Shape as the base of Circle. The quoted name is also the text that the boxed join at the
// end expects for a Circle.
ENGINE_TYPE(CoreExtensionTypes::Circle, "CoreExtensionTypes.Circle") { type.Base<CoreExtensionTypes::Shape>(); }
ENGINE_TYPE(CoreExtensionTypes::Faulty, "CoreExtensionTypes.Faulty") {}
ENGINE_TYPE(CoreExtensionTypes::NeedsArgument, "CoreExtensionTypes.NeedsArgument") {}

TEST(TypeAndObjectExtension, NewInstancesAndRunTimeTypes) {
    using namespace CoreExtensionTypes;
    const engine::TypeInfo* circleType = engine::TypeRegistry::Of<Circle>();
    const engine::TypeInfo* shapeType = engine::TypeRegistry::Of<Shape>();
    // A fatal check, because both pointers are dereferenced further down.
    ASSERT_TRUE(circleType && shapeType);
    EXPECT_TRUE(TypeExtension::ExNewInstance<Shape>(circleType));
    EXPECT_TRUE(TypeExtension::ExNewInstance<Circle>(circleType));
    EXPECT_FALSE(TypeExtension::ExNewInstance<Circle>(shapeType));  // a Shape is not a Circle
    // A throwing constructor gives an empty result and the exception doesn't reach the caller. A
    // type without a default constructor and a null type info end the same way.
    EXPECT_FALSE(TypeExtension::ExNewInstance<Faulty>(engine::TypeRegistry::Of<Faulty>()));
    EXPECT_FALSE(TypeExtension::ExNewInstance<NeedsArgument>(engine::TypeRegistry::Of<NeedsArgument>()));
    EXPECT_FALSE(TypeExtension::ExNewInstance<Shape>(nullptr));

    Circle circle;
    const Shape& asShape = circle;
    EXPECT_TRUE(ObjectExtension::ExIsFrom(asShape, *circleType));  // the run-time class counts
    EXPECT_TRUE(ObjectExtension::ExIsFrom(asShape, *shapeType));
    Shape shape;
    EXPECT_FALSE(ObjectExtension::ExIsFrom(shape, *circleType));
    // Asking for the class of a null object throws, while ExIsNull below accepts the same null
    // pointer and returns true.
    EXPECT_THROW(ObjectExtension::ExIsFrom(static_cast<const Shape*>(nullptr), *shapeType), std::invalid_argument);

    EXPECT_TRUE(ObjectExtension::ExIsNull(std::optional<int>()));
    EXPECT_TRUE(ObjectExtension::ExIsNull(static_cast<const Shape*>(nullptr)));
    EXPECT_FALSE(ObjectExtension::ExIsNull(&shape));
    EXPECT_FALSE(ObjectExtension::ExIsNull(5));
}

TEST(ObjectExtension, DestroyedEngineObjectCountsAsNull) {
    engine::GameObject* object = engine::GameObject::Create("ExIsNullProbe");
    engine::Ref<engine::GameObject> ref(object);
    EXPECT_FALSE(ObjectExtension::ExIsNull(ref));
    // Destruction takes effect at once, so the next line sees it without running a frame.
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(ObjectExtension::ExIsNull(ref));  // the handle itself still exists
    std::vector<engine::Ref<engine::GameObject>> list;
    // ExAdd treats a reference to a destroyed object as null and skips it, just like an empty
    // optional.
    ListExtension::ExAdd(list, ref);
    EXPECT_TRUE(list.empty());
}

TEST(ArrayExtension, JoinsBoxedValuesAsTheLogFrontEndDoes) {
    const engine::ObjectArray args{engine::Any(7),    engine::Any("text"), engine::Any(),
                                   engine::Any(true), engine::Any(1.5f),   engine::Any(CoreExtensionTypes::Circle())};
    // An empty box prints as null, booleans are capitalised, and an object without text of its own
    // shows its registered type name. ParseToString differs only in leaving the empty box blank.
    EXPECT_EQ(ArrayExtension::ExJoin(args, std::string(" ")), "7 text null True 1.5 CoreExtensionTypes.Circle");
    EXPECT_EQ(CustomArrayExtension::ParseToString(args, ","), "7,text,,True,1.5,CoreExtensionTypes.Circle");
}
