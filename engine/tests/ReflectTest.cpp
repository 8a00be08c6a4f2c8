/*
 * Exercises the reflection layer: registered types and enums looked up by name, values boxed in
 * Any, and the delegates and boxed records that pass such values on. The fixture types are
 * registered by the ENGINE_TYPE and ENGINE_ENUM blocks, and the registry tests then create objects
 * and reach members through that data alone. One rule runs through it: types match exactly, so an
 * int is not accepted as a float or as an unsigned. The later tests cover dispatch while the
 * handler list changes, a handler throws or a receiver sends again.
 */
#include "engine/reflect/Any.h"
#include "engine/reflect/BoxedRecord.h"
#include "engine/reflect/Delegate.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace ReflectFixture {

// Has a pure virtual method, so the registry can describe it but not create it.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct BaseRecord {
    virtual ~BaseRecord() = default;
    int baseCount = 1;
};

// With two polymorphic bases, the IGreeter part generally sits at another address than the Record
// itself. Handing out a Record as an IGreeter therefore needs a real pointer conversion, which
// CreateAs has to get right.
struct Record : BaseRecord, IGreeter {
    int count = 3;
    std::string label = "start";
    std::vector<int> values;
    float ratio = 0.5f;
    // This field and lastText are not registered; the tests read them directly to see what the
    // invoked methods did.
    int hits = 0;
    std::string lastText;

    std::string Greet() const override { return "hello " + label; }
    void Hit() { ++hits; }
    void Take(int amount) { hits += amount; }
    void Take(const std::string& text) { lastText = text; }
    int Doubled() const { return count * 2; }
    // Level and SetLevel work on count, so the registered "level" property and the "count" field
    // are two ways to the same value.
    int Level() const { return count; }
    void SetLevel(int level) { count = level; }
};

// The gap between 0 and 3 lets the tests tell a lookup by value from one by position.
enum class Suit { Hearts = 0, Spades = 3 };

}  // namespace ReflectFixture

using ReflectFixture::Record;

ENGINE_TYPE(ReflectFixture::BaseRecord, "Fixture.BaseRecord") {
    type.Field("baseCount", &ReflectFixture::BaseRecord::baseCount);
}
ENGINE_TYPE(ReflectFixture::IGreeter, "Fixture.IGreeter") {}
// The order here is the order in which the fields are listed later, with the property among them.
// A tag may stand alone, like "inject", or carry a value, like "json" with "cnt". Take is
// overloaded, so a cast has to pick each version; its bare name would be ambiguous.
ENGINE_TYPE(ReflectFixture::Record, "Fixture.Record") {
    type.Base<ReflectFixture::BaseRecord>()
        .Implements<ReflectFixture::IGreeter>()
        .Field("count", &Record::count, {{"inject"}, {"json", "cnt"}})
        .Field("label", &Record::label)
        .Field("values", &Record::values, {{"inject-as-value"}})
        .Field("ratio", &Record::ratio)
        .Property("level", &Record::Level, &Record::SetLevel)
        .Method("Hit", &Record::Hit, {{"listen", "UIEvent.ON_HIT"}})
        .Method("Take", static_cast<void (Record::*)(int)>(&Record::Take))
        .Method("Take", static_cast<void (Record::*)(const std::string&)>(&Record::Take))
        .Method("Doubled", &Record::Doubled);
}
ENGINE_ENUM(ReflectFixture::Suit, "Fixture.Suit", {{0, "Hearts"}, {3, "Spades"}});

TEST(TypeRegistry, CreatesByFullNameAndSeesItAsItsBases) {
    auto object = TypeRegistry::Create("Fixture.Record");
    ASSERT_TRUE(object);
    // The cast is valid because Create hands back the address of the Record itself, not of one of
    // its bases.
    EXPECT_EQ(static_cast<Record*>(object.get())->label, "start");
    // An unknown name gives an empty result, not an exception.
    EXPECT_FALSE(TypeRegistry::Create("Fixture.Missing"));
    EXPECT_FALSE(TypeRegistry::Find("Fixture.IGreeter")->CanCreate());

    // CreateAs returns the object already converted to the requested base, and the virtual call
    // then reaches Record's own Greet.
    auto greeter = TypeRegistry::CreateAs<ReflectFixture::IGreeter>("Fixture.Record");
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), "hello start");
    auto base = TypeRegistry::CreateAs<ReflectFixture::BaseRecord>("Fixture.Record");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->baseCount, 1);

    const TypeInfo* record = TypeRegistry::Of<Record>();
    EXPECT_EQ(record->Base(), TypeRegistry::Of<ReflectFixture::BaseRecord>());
    EXPECT_TRUE(record->IsA<ReflectFixture::IGreeter>());
    // The relation runs one way: a Record is a BaseRecord, but not the reverse.
    EXPECT_FALSE(TypeRegistry::Of<ReflectFixture::BaseRecord>()->IsA<Record>());
}

TEST(TypeRegistry, FieldsCarryTagsAndAccessorsIncludingInheritedOnes) {
    const TypeInfo* type = TypeRegistry::Find("Fixture.Record");
    std::vector<std::string> names;
    for (const FieldInfo& f : type->AllFields()) names.push_back(f.name);
    // Inherited fields come first, then the type's own in the order of registration.
    EXPECT_EQ(names, (std::vector<std::string>{"baseCount", "count", "label", "values", "ratio", "level"}));

    const FieldInfo* count = type->FindField("count");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->HasTag("inject"));
    EXPECT_EQ(count->FindTag("json")->value, "cnt");
    EXPECT_FALSE(type->FindField("label")->HasTag("inject"));

    Record r;
    count->Set(&r, Any(7));
    EXPECT_EQ(r.count, 7);
    // A float is refused for an int field even though 7.0f could be converted without loss.
    EXPECT_THROW(count->Set(&r, Any(7.0f)), BadAnyCast);
    // The inherited field is found through the derived type and takes a pointer to the Record, not
    // to its base.
    type->FindField("baseCount")->Set(&r, Any(9));
    EXPECT_EQ(r.baseCount, 9);
    // The getter returns 7 because the field write above set count. Writing 11 through the
    // property changes count in turn.
    EXPECT_EQ(type->FindField("level")->Get(&r).As<int>(), 7);
    type->FindField("level")->Set(&r, Any(11));
    EXPECT_EQ(r.count, 11);
    type->FindField("values")->Set(&r, Any(std::vector<int>{1, 2}));
    EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
}

TEST(TypeRegistry, MethodsAreChosenByExactArgumentType) {
    const TypeInfo* type = TypeRegistry::Of<Record>();
    Record r;
    // Tries the overloads in turn and invokes the first that accepts the argument; a null pointer
    // stands for no argument.
    auto call = [&](std::string_view name, const Any* arg) {
        for (const MethodInfo* m : type->FindMethods(name))
            if (m->Accepts(arg)) return m->Invoke(&r, arg);
        throw std::runtime_error("no overload");
    };
    call("Hit", nullptr);
    // The text is boxed as a std::string, which fits the second Take. The unsigned 5u fits neither
    // version, so the call helper throws.
    Any five(5), text("abc"), wrong(5u);
    call("Take", &five);
    call("Take", &text);
    // One from Hit plus five from Take(int). The text overload leaves hits alone.
    EXPECT_EQ(r.hits, 6);
    EXPECT_EQ(r.lastText, "abc");
    EXPECT_THROW(call("Take", &wrong), std::runtime_error);
    r.count = 4;
    EXPECT_EQ(call("Doubled", nullptr).As<int>(), 8);
    EXPECT_EQ(type->FindMethods("Hit").front()->FindTag("listen")->value, "UIEvent.ON_HIT");
}

TEST(TypeRegistry, EnumTables) {
    const EnumInfo* suit = TypeRegistry::EnumOf<ReflectFixture::Suit>();
    ASSERT_TRUE(suit);
    // Lookup by C++ type and by name must lead to the same table object, not to equal copies.
    EXPECT_EQ(suit, TypeRegistry::FindEnum("Fixture.Suit"));
    EXPECT_EQ(suit->Name(3), "Spades");
    // A found value of 0 differs from no value at all, which is what the unknown "Clubs" gives.
    EXPECT_EQ(suit->Value("Hearts"), 0);
    EXPECT_FALSE(suit->Name(1));
    EXPECT_FALSE(suit->Value("Clubs"));
}

TEST(AnyValue, KeepsItsExactType) {
    Any i(int32_t{5}), l(int64_t{5}), u(uint32_t{5}), f(1.5f), b(true), s("text");
    EXPECT_TRUE(i.Is<int32_t>());
    EXPECT_FALSE(i.Is<int64_t>());
    // The stored 5 would fit an int32_t, but As compares types and not ranges, so the 64-bit and
    // unsigned boxes both throw.
    EXPECT_THROW(l.As<int32_t>(), BadAnyCast);
    EXPECT_THROW(u.As<int32_t>(), BadAnyCast);
    EXPECT_EQ(f.As<float>(), 1.5f);
    EXPECT_TRUE(b.As<bool>());
    EXPECT_EQ(s.As<std::string>(), "text");
    EXPECT_FALSE(Any().HasValue());
    ObjectArray payload{Any(1), Any("two")};
    EXPECT_EQ(payload[1].As<std::string>(), "two");
}

namespace {
// Appends to a trace that it doesn't own; the vector has to outlive the counter and the delegates
// bound to it.
struct Counter {
    std::vector<std::string>* trace;
    std::string name;
    void Hit() { trace->push_back(name); }
    void Other() { trace->push_back(name + "!"); }
};
void FreeHit() {}
void OtherFreeHit() {}
}  // namespace

TEST(DelegateIdentity, EqualityByTargetAndMethod) {
    std::vector<std::string> trace;
    Counter a{&trace, "a"}, b{&trace, "b"};
    using D = Delegate<void()>;
    // Two delegates bound separately are equal when both the object and the method match; a
    // difference in either makes them unequal.
    EXPECT_EQ(D::Bind(&a, &Counter::Hit), D::Bind(&a, &Counter::Hit));
    EXPECT_NE(D::Bind(&a, &Counter::Hit), D::Bind(&b, &Counter::Hit));
    EXPECT_NE(D::Bind(&a, &Counter::Hit), D::Bind(&a, &Counter::Other));
    EXPECT_EQ(D(&FreeHit), D(&FreeHit));
    EXPECT_NE(D(&FreeHit), D(&OtherFreeHit));
    D lambda([] {});
    // A lambda has no target and method to compare, so only copies of one delegate are equal.
    // Building a second one from the same source text gives a different identity.
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, D([] {}));
    EXPECT_FALSE(D());
    // Calling an empty delegate throws, as an empty std::function does, so callers test it first.
    EXPECT_THROW(D()(), std::bad_function_call);
    EXPECT_EQ(D::Bind(&a, &Counter::Hit).Target(), &a);
}

TEST(MulticastList, RemovesTheLastEqualEntry) {
    std::vector<std::string> trace;
    Counter a{&trace, "a"}, b{&trace, "b"};
    MulticastDelegate<void()> list;
    list.Add(Delegate<void()>::Bind(&a, &Counter::Hit));
    list.Add(Delegate<void()>::Bind(&b, &Counter::Hit));
    list.Add(Delegate<void()>::Bind(&a, &Counter::Hit));
    list.Add(Delegate<void()>::Bind(&b, &Counter::Other));
    // The list is a, b, a, b!. Removing the last equal entry leaves a, b, b!; removing the first
    // would have given b, a, b!.
    EXPECT_TRUE(list.Remove(Delegate<void()>::Bind(&a, &Counter::Hit)));
    list.Invoke();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "b!"}));
    // The target a is in the list but not with this method, so nothing is removed.
    EXPECT_FALSE(list.Remove(Delegate<void()>::Bind(&a, &Counter::Other)));
    // Goes by target alone and so drops both of b's entries, Hit and Other, leaving a single one.
    list.RemoveAllOf(&b);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(MulticastList, ChangesDuringDispatchCountFromTheNextOne) {
    std::vector<std::string> trace;
    MulticastDelegate<void(int)> list;
    Delegate<void(int)> second([&](int v) { trace.push_back("second " + std::to_string(v)); });
    Delegate<void(int)> added([&](int v) { trace.push_back("added " + std::to_string(v)); });
    list.Add([&](int v) {
        trace.push_back("first " + std::to_string(v));
        // Removes a handler that is still waiting for its turn in the running dispatch. It is
        // called all the same, since the dispatch works through the handlers present when it
        // began.
        list.Remove(second);
        list.Add(added);
    });
    list.Add(second);
    list.Invoke(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first 1", "second 1"}));
    trace.clear();
    list.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"first 2", "added 2"}));
    // The second dispatch found nothing to remove but added once more: the first handler plus two
    // copies of "added" make 3. The newest copy has not run yet.
    EXPECT_EQ(list.Count(), 3u);
}

TEST(MulticastList, AFailingHandlerStopsTheDispatchAndReachesTheCaller) {
    int calls = 0;
    MulticastDelegate<void()> list;
    list.Add([&] { ++calls; });
    list.Add([] { throw std::runtime_error("boom"); });
    list.Add([&] { ++calls; });
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    // Only the first handler counted: the exception left Invoke before the third was reached.
    EXPECT_EQ(calls, 1);
}

TEST(BoxedRecord, EverySendSeesItsOwnValueAlsoWhenAReceiverSendsAgain) {
    engine::BoxedRecord<std::vector<int>> box;
    std::vector<std::vector<int>> seen;
    // The nested send happens before the outer value is read, so reusing one box for both would
    // show {3} where {1, 2} is expected.
    box.Send({1, 2}, [&](const engine::Any& outer) {
        box.Send({3}, [&](const engine::Any& inner) { seen.push_back(inner.As<std::vector<int>>()); });
        seen.push_back(outer.As<std::vector<int>>());
    });
    // A receiver that throws must leave the box usable. The sends after it repeat the nested
    // pattern and would show a wrong value if its state had not been restored.
    EXPECT_THROW(box.Send({4}, [](const engine::Any&) { throw std::runtime_error("receiver failed"); }),
                 std::runtime_error);
    box.Send({5}, [&](const engine::Any& again) {
        box.Send({6}, [&](const engine::Any& inner) { seen.push_back(inner.As<std::vector<int>>()); });
        seen.push_back(again.As<std::vector<int>>());
    });
    // Inner values come before outer ones because each outer receiver records its value after its
    // nested send. The {4} is absent because its receiver threw without recording it.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{3}, {1, 2}, {6}, {5}}));
}
