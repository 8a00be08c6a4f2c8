/*
 * Checks how JsonMapper carries C++ objects to and from Json trees, using small types registered
 * here. The types are registered at namespace scope through ENGINE_TYPE and ENGINE_ENUM, so their
 * member tables are in place for the tests. Each table pairs a member with attributes that set its
 * name or position, skip it, pick the class to create, or hand the node to a method. The tests
 * then convert texts with To or ConvertTo, write objects back through Json::Parse and compare the
 * exact text, so member order and number form count too. The last tests cover the strict
 * JSONParser and the object comparison that rests on the mapped text.
 */
#include "core/extensions/ObjectExtension.h"
#include "net/json/JSONParser.h"
#include "net/json/Json.h"

#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maptest {

// The gap between 1 and 5 separates a value from its place in the list: the text "C" must read as
// 5, not as 2, and 7 is a number without a name.
enum class Kind { A = 0, B = 1, C = 5 };
ENGINE_ENUM(Kind, "MapTest.Kind", {{0, "A"}, {1, "B"}, {5, "C"}});

// A table row: every member names its position.
struct Row {
    int32_t id = 0;
    std::string name;
    float rate = 0;
    int32_t again = 0;  // the same position as id
};
ENGINE_TYPE(Row, "MapTest.Row") {
    JsonMapper::Field(type, "id", &Row::id, {JsonNameAttribute(0)});
    JsonMapper::Field(type, "name", &Row::name, {JsonNameAttribute(1)});
    JsonMapper::Field(type, "rate", &Row::rate, {JsonNameAttribute(2)});
    // Position 0 is registered twice on purpose. Reading "[5,...]" puts 5 into both id and again,
    // while writing gives a single "0" entry.
    JsonMapper::Field(type, "again", &Row::again, {JsonNameAttribute(0)});
}

struct Pair {
    int32_t first = 0;
    int32_t second = 0;
};
// Adds no member of its own, so any difference from Pair in the written text comes from the array
// annotation alone.
struct ArrayPair : Pair {};
ENGINE_TYPE(Pair, "MapTest.Pair") {
    JsonMapper::Field(type, "first", &Pair::first, {JsonNameAttribute(0)});
    JsonMapper::Field(type, "second", &Pair::second, {JsonNameAttribute(1)});
}
ENGINE_TYPE(ArrayPair, "MapTest.ArrayPair") { type.Base<Pair>(); }
// The comma expression makes the call run while the namespace-scope variables are initialised,
// before a test starts. The variable itself is only there to carry the call.
[[maybe_unused]] const bool kArrayPairIsArray = (JsonMapper::SetClassAsArray<ArrayPair>(true), true);

struct Shape {
    virtual ~Shape() = default;
    int32_t sides = 0;
};
struct Square : Shape {
    // Counts default constructions, so a test can prove that a lookup by type name made no object.
    // Copies do not pass through this constructor and are not counted.
    static inline int made = 0;
    Square() { ++made; }
    float edge = 0;
};
ENGINE_TYPE(Shape, "MapTest.Shape") { JsonMapper::Field(type, "sides", &Shape::sides); }
ENGINE_TYPE(Square, "MapTest.Square") {
    // Links Square to Shape, so that "sides" is read and written for a Square and a Square can be
    // created for a Shape member.
    type.Base<Shape>();
    JsonMapper::Field(type, "edge", &Square::edge);
}

// One member for each kind of mapping under test. Several defaults are not zero, so a member that
// was never read can be told from one that was read as zero.
struct Record {
    int32_t Rid = 9;
    int32_t level = 3;
    bool flag = true;
    Kind kind = Kind::B;
    std::vector<int32_t> list;
    engine::OrderedMap<std::string, int32_t> map;
    std::vector<std::shared_ptr<Row>> rows;
    Json extra;
    engine::Any anything;
    std::string text;
    std::shared_ptr<Shape> shape;
    int32_t score = 0;
    // Multiplies by ten so that the result shows who stored it: a node of 3 gives 30 through this
    // method and would give 3 through a plain assignment.
    void ReadScore(const Json& node) { score = node.IntValue() * 10; }
};
ENGINE_TYPE(Record, "MapTest.Record") {
    // An ignored member is left out of the written text and keeps its value when a text names it.
    JsonMapper::Field(type, "Rid", &Record::Rid, {JsonIgnoreAttribute()});
    JsonMapper::Field(type, "level", &Record::level, {JsonNameAttribute("lv")});
    JsonMapper::Field(type, "flag", &Record::flag);
    JsonMapper::Field(type, "kind", &Record::kind);
    JsonMapper::Field(type, "list", &Record::list);
    JsonMapper::Field(type, "map", &Record::map);
    JsonMapper::Field(type, "rows", &Record::rows);
    JsonMapper::Field(type, "extra", &Record::extra);
    JsonMapper::Field(type, "anything", &Record::anything);
    JsonMapper::Field(type, "text", &Record::text);
    // The member's declared type is the base class. The attribute names the registered class to
    // create, which is what lets "edge" be read as well.
    JsonMapper::Field(type, "shape", &Record::shape, {JsonMappingAttribute("MapTest.Square")});
    JsonMapper::Field(type, "score", &Record::score, {JsonCustomAttribute("ReadScore")});
    // The custom attribute finds the method by this name, so the two strings must stay the same.
    // Private registration does not stop the mapper from calling it.
    type.Method("ReadScore", &Record::ReadScore).Private();
}

// Mapping attributes naming what may not be created.
struct BadMapping {
    std::shared_ptr<Shape> unknown;
    std::shared_ptr<Shape> unrelated;
    const engine::TypeInfo* type = nullptr;
};
ENGINE_TYPE(BadMapping, "MapTest.BadMapping") {
    // No type is registered under this name, so the object for the member can't be created and the
    // conversion throws.
    JsonMapper::Field(type, "unknown", &BadMapping::unknown, {JsonMappingAttribute("MapTest.Nowhere")});
    // Row is registered but does not derive from Shape. Being known is not enough: the named type
    // must also fit the member.
    JsonMapper::Field(type, "unrelated", &BadMapping::unrelated, {JsonMappingAttribute("MapTest.Row")});
    JsonMapper::Field(type, "type", &BadMapping::type);
}

// Has no ENGINE_TYPE entry, and is therefore refused both when read from a node and when written
// to one.
struct Unregistered {
    int32_t x = 0;
};

}  // namespace maptest

namespace {

using namespace maptest;

TEST(JsonMapper, RowsReadMembersByPosition) {
    struct Case {
        const char* text;
        int32_t id;
        std::string name;
        float rate;
    };
    const Case cases[] = {
        {"[5,\"ab\",1.5]", 5, "ab", 1.5f},
        {"[5,,2]", 5, "", 2.0f},   // an empty slot is the zero value
        {"[7]", 7, "kept", 9.0f},  // a shorter row leaves the rest as they were
    };
    for (const Case& c : cases) {
        // The row starts with values that are neither zero nor in the texts. This separates an
        // empty slot from a missing one: "[5,,2]" clears the name to "", while "[7]" leaves "kept"
        // and 9.
        auto existing = std::make_shared<Row>();
        existing->name = "kept";
        existing->rate = 9.0f;
        Json node = Json::Parse(c.text);
        std::shared_ptr<Row> row = node.ConvertTo<Row>(existing);
        // The given object is filled in place and the same pointer comes back, not a new row.
        EXPECT_EQ(row, existing) << c.text;
        EXPECT_EQ(row->id, c.id) << c.text;
        EXPECT_EQ(row->again, c.id) << c.text;
        EXPECT_EQ(row->name, c.name) << c.text;
        EXPECT_EQ(row->rate, c.rate) << c.text;
    }
    // Without a target the inner arrays become new Row values, also when the list holds rows by
    // value.
    EXPECT_EQ(Json::Parse("[[1,\"a\"],[2,\"b\"]]").To<std::vector<Row>>().at(1).name, "b");
}

TEST(JsonMapper, ArrayAnnotationDecidesTheShape) {
    ArrayPair asArray;
    asArray.first = 1;
    asArray.second = 2;
    // Copying to the base type keeps the numbers and drops the annotated class. The positions then
    // turn into the keys "0" and "1" of an object.
    Pair asObject = asArray;
    EXPECT_EQ(Json::Parse(asArray).ToString(), "[1,2]");
    EXPECT_EQ(Json::Parse(asObject).ToString(), "{\"0\":1,\"1\":2}");
}

TEST(JsonMapper, RecordRoundTripKeepsIgnoredMembers) {
    Record record;
    record.Rid = 42;
    record.list = {1, 2};
    record.map.Set("a", 1);
    // The last value fills again, which shares position 0 with id. Both are 3, so the expected
    // "0":3 holds whichever of them is written.
    record.rows.push_back(std::make_shared<Row>(Row{3, "r", 0.5f, 3}));
    record.extra = Json::Parse("{\"x\":[1]}");
    record.anything = engine::Any(int64_t{7});
    record.text = "t";
    // Members come out in the order of registration. Rid is absent, the flag is written as 1, the
    // enum as its number, and the row as an object because its class is not marked as an array.
    EXPECT_EQ(
        Json::Parse(record).ToString(),
        "{\"lv\":3,\"flag\":1,\"kind\":1,\"list\":[1,2],\"map\":{\"a\":1},\"rows\":[{\"0\":3,\"1\":\"r\",\"2\":0.5}],"
        "\"extra\":{\"x\":[1]},\"anything\":7,\"text\":\"t\",\"shape\":null,\"score\":0}");

    auto target = std::make_shared<Record>();
    // The text below carries "Rid":1, so 77 surviving shows that the ignore rule also holds for
    // reading.
    target->Rid = 77;
    target->list = {9};
    Json node = Json::Parse(
        "{\"lv\":4,\"flag\":0,\"kind\":\"C\",\"list\":[1,2],\"map\":{\"k\":5},\"rows\":[[1,\"x\"]],\"extra\":[true],"
        "\"anything\":{\"m\":1},\"text\":{\"a\":1},\"shape\":{\"sides\":4,\"edge\":2.5},\"score\":3,\"Rid\":1}");
    node.ConvertTo<Record>(target);
    EXPECT_EQ(target->Rid, 77);
    EXPECT_EQ(target->level, 4);
    EXPECT_FALSE(target->flag);
    EXPECT_EQ(target->kind, Kind::C);
    EXPECT_EQ(target->list, (std::vector<int32_t>{1, 2}));  // a member gets a new list
    EXPECT_EQ(target->map.At("k"), 5);
    ASSERT_EQ(target->rows.size(), 1u);
    EXPECT_EQ(target->rows[0]->name, "x");
    // Node equality compares identity, so this shows that the member refers to the document's own
    // node. The same holds for the Any member below.
    EXPECT_EQ(target->extra, node["extra"]);
    EXPECT_EQ(target->anything.As<Json>(), node["anything"]);
    // A text member given an object receives that object's JSON text rather than failing.
    EXPECT_EQ(target->text, "{\"a\":1}");
    auto square = std::dynamic_pointer_cast<Square>(target->shape);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->sides, 4);
    EXPECT_EQ(square->edge, 2.5f);
    EXPECT_EQ(target->score, 30);
    EXPECT_EQ(node.InjectInto(), target);
    // The target holds members of the document, so the parsed node only refers to it.
    target.reset();
    EXPECT_TRUE(node.InjectInto() == nullptr);
    // Once the target is gone, the remembered type falls back to void together with the pointer.
    EXPECT_EQ(node.InjectIntoType(), std::type_index(typeid(void)));

    // A list given as the target keeps its content and gets the elements appended.
    auto list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{9});
    Json::Parse("[1,2]").ConvertTo(list);
    EXPECT_EQ(*list, (std::vector<int32_t>{9, 1, 2}));
}

TEST(JsonMapper, ConversionsOfShapesThatDoNotFit) {
    using TextMap = engine::OrderedMap<std::string, int32_t>;
    using NumberMap = engine::OrderedMap<int32_t, int32_t>;
    EXPECT_TRUE(Json::Parse("{}").To<TextMap>().Empty());
    EXPECT_TRUE(Json::Parse("[]").To<std::vector<int32_t>>().empty());
    EXPECT_EQ(Json::Parse("1").To<Kind>(), Kind::B);
    EXPECT_EQ(Json::Parse("7").To<Kind>(), static_cast<Kind>(7));  // a number the enum lacks is kept
    // A text is matched against the registered names, and an unknown one is an error. This differs
    // from an unknown number, which is kept.
    EXPECT_THROW(Json::Parse("\"Z\"").To<Kind>(), Json::FormatError);
    EXPECT_THROW(Json::Parse("[null]").To<std::vector<int32_t>>(), Json::InvalidCastError);
    // The keys "1" and " 1" are different texts but both convert to the number 1. The collision
    // throws instead of letting the later value win.
    EXPECT_THROW(Json::Parse("{\"1\":1,\" 1\":2}").To<NumberMap>(), Json::DuplicateKeyError);
    struct Case {
        const char* text;
        std::string message;
        bool toEnum;
    };
    // The message depends on both the node's kind and the target's, so the pairs are checked by
    // exact text.
    const Case cases[] = {
        {"{\"a\":1}", "Json Object無法轉型為List型別", false},
        {"\"x\"", "Json Value無法轉型為List型別", false},
        {"[1]", "Json Array無法轉型為Enum列舉", true},
        {"{\"a\":1}", "Json Object無法轉型為Enum列舉", true},
    };
    try {
        Json::Parse("\"x\"").To<TextMap>();
        // Reached only when nothing was thrown. An exception of another type leaves the handler
        // unmatched and fails the test as well.
        ADD_FAILURE() << "a text read as a dictionary";
    } catch (const Json::NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "Json Value無法轉型為Dictonary型別");
    }
    for (const Case& c : cases) {
        try {
            if (c.toEnum)
                Json::Parse(c.text).To<Kind>();
            else
                Json::Parse(c.text).To<std::vector<int32_t>>();
            ADD_FAILURE() << c.text;
        } catch (const Json::NotSupportedError& error) {
            EXPECT_EQ(error.what(), c.message) << c.text;
        }
    }
}

TEST(JsonMapper, NativeCollectionsConvertImplicitly) {
    Json list = std::vector<int32_t>{1, 2};
    EXPECT_TRUE(list.IsArray());
    EXPECT_EQ(list.ToString(), "[1,2]");
    // Number keys turn into their decimal text, since the members of a node are found by text
    // keys. The order of the map is kept.
    Json map = engine::OrderedMap<int32_t, std::string>{{1, "a"}, {2, "b"}};
    EXPECT_FALSE(map.IsArray());
    EXPECT_EQ(map.ToString(), "{\"1\":\"a\",\"2\":\"b\"}");
    EXPECT_EQ(Json(std::vector<int32_t>{}).ToString(), "[]");
    // An empty map gives a node with no members and no array mark, which is written as null. The
    // empty list above keeps its array mark and is written as "[]".
    EXPECT_EQ(Json(engine::OrderedMap<std::string, int32_t>{}).ToString(), "null");
}

TEST(JsonMapper, OnlyRegisteredTypesDerivedFromTheMemberAreCreated) {
    EXPECT_THROW(Json::Parse("{\"x\":1}").To<Unregistered>(), Json::NotSupportedError);
    EXPECT_THROW(Json::Parse(Unregistered{}), Json::NotSupportedError);
    EXPECT_THROW(Json::Parse("{\"unknown\":{\"sides\":1}}").To<BadMapping>(), Json::NotSupportedError);
    EXPECT_THROW(Json::Parse("{\"unrelated\":{\"sides\":1}}").To<BadMapping>(), Json::NotSupportedError);

    // A type named by the data is looked up, never made.
    const int before = Square::made;
    BadMapping read = Json::Parse("{\"type\":\"MapTest.Square\"}").To<BadMapping>();
    EXPECT_EQ(read.type, engine::TypeRegistry::Of<Square>());
    EXPECT_EQ(Square::made, before);
    // An unknown type name gives a null pointer here and does not throw, unlike an unknown name in
    // a mapping attribute.
    EXPECT_EQ(Json::Parse("{\"type\":\"std.system\"}").To<BadMapping>().type, nullptr);
}

TEST(JSONParser, StrictTextIntoTheClassAskedFor) {
    JSONParser parser;
    const std::shared_ptr<Square> square = parser.Parse<Square>("{\"sides\":4,\"edge\":1.5}");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->sides, 4);
    EXPECT_EQ(square->edge, 1.5f);
    // The writer orders by its own rule and not by the text that was read: "edge" now comes before
    // "sides".
    EXPECT_EQ(parser.ToRawString(engine::TypedObjectOf(square.get())), "{\"edge\":1.5,\"sides\":4}");
    // Failure is a null pointer, not an exception. Json::Parse reads all four of these texts,
    // including the bare key and the trailing comma.
    for (const char* text : {"{sides:4}", "[1,]", "null", ""}) EXPECT_EQ(parser.Parse<Square>(text), nullptr) << text;
}

// Objects are alike when the mapper writes the same text for both.
TEST(ObjectJsonTest, ObjectsWithTheSameMappedTextAreEqual) {
    Square a, b, c;
    // Only edge differs between the squares, 2.5 against 3, so the comparison must look at the
    // derived class's member.
    a.sides = b.sides = c.sides = 4;
    a.edge = b.edge = 2.5f;
    c.edge = 3;
    EXPECT_EQ(ObjectExtension::getObjectJson(a), JsonMapper::RecordToJson(engine::TypedObjectOf(&a)).ToString());
    // Guards against a hollow match: two texts that both lack the members would also be equal in
    // the check above.
    EXPECT_NE(ObjectExtension::getObjectJson(a).find("2.5"), std::string::npos) << ObjectExtension::getObjectJson(a);
    EXPECT_TRUE(ObjectExtension::EqualsObject(a, b));
    EXPECT_FALSE(ObjectExtension::EqualsObject(a, c));
}

}  // namespace
