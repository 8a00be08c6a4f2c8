/*
 * Checks the parts that configure injection, mostly with maps written as XML text: parsing them,
 * merging several into one, and building an object from the merged bindings. Loggers, message
 * filters, the empty routine and setting assets are tested beside them. The small builders
 * assemble the text, and Parse turns it into a map that a test inspects or puts into a container
 * component. There is no fixture, so tests that create scene objects or the injector clean up
 * themselves.
 */
#include "core/ConsoleLogger.h"
#include "core/DummyLogger.h"
#include "core/DummyParser.h"
#include "core/EmptyRoutine.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/LoggerFilters.h"
#include "core/XMLParser.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<InjectMap> Parse(const std::string& text) { return XMLParser().ParseMap(text); }

// Writes all three list elements even when they are empty, because a map that lacks one of them is
// rejected.
std::string MapText(const std::string& binds, const std::string& values = "", const std::string& lists = "") {
    return "<InjectMap><BindMaps>" + binds + "</BindMaps><PrimitiveMaps>" + values +
           "</PrimitiveMaps><PrimitiveArrayMaps>" + lists + "</PrimitiveArrayMaps></InjectMap>";
}

// The arguments go into the text unescaped, so they must not contain XML markup characters.
std::string Bind(const std::string& bind, const std::string& to, const std::string& scope = "") {
    return "<BindMap><bind>" + bind + "</bind><to>" + to + "</to><scope>" + scope + "</scope></BindMap>";
}

std::string Value(const std::string& path, const std::string& value) {
    return "<PrimitiveMap><fieldPath>" + path + "</fieldPath><fieldValue>" + value + "</fieldValue></PrimitiveMap>";
}

TEST(XmlMap, ReadsEveryEntryKindInOrder) {
    // The lists and the fields inside the entries are in a different order from the one MapText
    // writes, with an unknown attribute and element added: reading goes by name and skips what it
    // does not know.
    auto map = Parse(R"(<?xml version="1.0"?>
      <InjectMap>
        <PrimitiveArrayMaps>
          <PrimitiveArrayMap><note>n</note><fieldPath>A.list</fieldPath><fieldValue><value>x</value><value> y </value></fieldValue></PrimitiveArrayMap>
          <PrimitiveArrayMap><fieldPath>A.none</fieldPath></PrimitiveArrayMap>
        </PrimitiveArrayMaps>
        <BindMaps><BindMap extra="1"><to>B</to><bind>IB</bind><other>ignored</other></BindMap></BindMaps>
        <PrimitiveMaps><PrimitiveMap><fieldPath>A.v</fieldPath><fieldValue>  3 </fieldValue></PrimitiveMap></PrimitiveMaps>
      </InjectMap>)");
    ASSERT_EQ(map->bind.size(), 1u);
    EXPECT_EQ(map->bind[0].bind, "IB");
    EXPECT_EQ(map->bind[0].to, "B");
    EXPECT_EQ(map->bind[0].scope, "");
    EXPECT_EQ(map->bind[0].note, "");
    ASSERT_EQ(map->primitive.size(), 1u);
    EXPECT_EQ(map->primitive[0].fieldValue, "  3 ");  // element text is used unchanged
    ASSERT_EQ(map->primitiveArray.size(), 2u);
    EXPECT_EQ(map->primitiveArray[0].fieldValue, (std::vector<std::string>{"x", " y "}));
    EXPECT_EQ(map->primitiveArray[0].note, "n");
    // An absent value list stays unset, which a reader can tell from a list that is present but
    // empty.
    EXPECT_FALSE(map->primitiveArray[1].fieldValue.has_value());
}

TEST(XmlMap, RejectsBrokenTextWrongRootsAndMissingLists) {
    for (const char* text : {"<InjectMap><BindMaps>", "<Other><BindMaps/><PrimitiveMaps/><PrimitiveArrayMaps/></Other>",
                             "<InjectMap><BindMaps/><PrimitiveMaps/></InjectMap>", ""})
        EXPECT_THROW(Parse(text), std::runtime_error) << text;
    // One root element and nothing but comments and white space beside it.
    for (const std::string& text :
         {MapText("") + MapText(""), MapText("") + "<!-- note --><Other/>", MapText("") + "trailing",
          MapText("") + "\n<!-- note -->\ntrailing\n", "leading" + MapText(""), MapText("") + "<![CDATA[x]]>"})
        EXPECT_THROW(Parse(text), std::runtime_error) << text;
    EXPECT_TRUE(Parse("<!-- head -->\n" + MapText("") + "\n<!-- tail -->\n"));
    XMLParser parser;
    // The type is registered but is not one this parser can read. That gives invalid_argument, as
    // opposed to the runtime_error for bad text.
    EXPECT_THROW(parser.Parse(*engine::TypeRegistry::Of<LoggerFilters>(), MapText("")), std::invalid_argument);
    EXPECT_TRUE(parser.Parse<InjectMap>(MapText("")));
    EXPECT_EQ(parser.ToRawString({}), "");
    DummyParser dummy;
    // Gives null even for text that the XML parser accepts.
    EXPECT_FALSE(dummy.Parse<InjectMap>(MapText("")));
    EXPECT_EQ(dummy.ToRawString({}), "");
}

TEST(MapMerge, LaterMapsWinPerKeyAndTheInputsStayAsTheyWere) {
    auto first = Parse(MapText(Bind("ZentIoC.ILogger", "ConsoleLogger") + Bind("ZentIoC.IPlugin", "P1", "one") +
                                   Bind("ZentIoC.IPlugin", "P2", "two"),
                               Value("LoggerFilters.level", "0") + Value("LoggerFilters.level", "3")));
    auto second = Parse(
        MapText(Bind("ZentIoC.ILogger", "DummyLogger") + Bind("ZentIoC.IParsable", "DummyParser"), Value("X.y", "1")));
    engine::GameObject* scene = engine::GameObject::Create("SlotScene");
    auto& holder = *scene->AddComponent<ZentIoC::InjectSettingContainer>();
    // The null entry must be skipped, as a slot in the list may be unset.
    holder.setting = {nullptr, first, second};
    auto merged = holder.GetContent();

    // Three bindings and two more, with ILogger in both maps, give four. The later binding takes
    // the place of the one it replaces, so it comes first here.
    ASSERT_EQ(merged->bind.size(), 4u);
    EXPECT_EQ(merged->bind[0].to, "DummyLogger");
    // Bindings of one class under different scopes are kept apart.
    EXPECT_EQ(merged->bind[1].to, "P1");
    EXPECT_EQ(merged->bind[2].to, "P2");
    EXPECT_EQ(merged->bind[3].to, "DummyParser");
    // The first map names LoggerFilters.level twice. Both entries are kept and both take the last
    // value, so 0 and 3 become 3 and 3; X.y is the third.
    ASSERT_EQ(merged->primitive.size(), 3u);
    EXPECT_EQ(merged->primitive[0].fieldValue, "3");
    EXPECT_EQ(merged->primitive[1].fieldValue, "3");

    EXPECT_NE(merged, first);
    EXPECT_EQ(first->bind[0].to, "ConsoleLogger");
    EXPECT_EQ(first->bind.size(), 3u);
    EXPECT_EQ(first->primitive[0].fieldValue, "0");
    // Merging the same inputs again gives the same four bindings, so nothing piles up from one
    // call to the next.
    auto again = holder.GetContent();
    EXPECT_EQ(again->bind[0].to, "DummyLogger");
    EXPECT_EQ(again->bind.size(), 4u);

    holder.setting.clear();
    // No maps at all give null rather than an empty map, so callers have to check.
    EXPECT_EQ(holder.GetContent(), nullptr);
    engine::Object::DestroyImmediate(scene);
}

TEST(MapMerge, TheContainerMakesWhatTheLastMapBinds) {
    // A disabled holder is not the one the container reads.
    auto& disabled = *engine::GameObject::Create("Other")->AddComponent<ZentIoC::InjectSettingContainer>();
    disabled.setting = {Parse(MapText(Bind("ZentIoC.IParsable", "DummyParser")))};
    disabled.SetEnabled(false);
    engine::GameObject* scene = engine::GameObject::Create("SlotScene");
    auto& holder = *scene->AddComponent<ZentIoC::InjectSettingContainer>();
    holder.setting = {Parse(MapText(Bind("ZentIoC.IParsable", "XMLParser") + Bind("ZentIoC.ILogger", "ConsoleLogger"))),
                      Parse(MapText(Bind("ZentIoC.ILogger", "DummyLogger")))};
    // The cast looks at the class of the object that was really made: the second map rebinds
    // ILogger, so it must be DummyLogger and not ConsoleLogger.
    EXPECT_NE(dynamic_cast<DummyLogger*>(Injector::instance().logger.get()), nullptr);
    // The injector is shared by the whole process; released here, it does not carry this scene's
    // bindings into another test.
    Injector::Release();
    engine::Object::DestroyImmediate(scene);
    engine::Object::DestroyImmediate(disabled.gameObject());
}

// Captures the log for as long as it lives. Written keeps only the records whose source is the
// context "Ctx" and gives each as level name, space, message.
struct Lines {
    engine::LogCapture capture;
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const auto& r : capture.Records())
            if (r.source == "Ctx") out.push_back(std::string(engine::LogLevelName(r.level)) + " " + r.message);
        return out;
    }
};

std::shared_ptr<LoggerFilters> Filters(int level, std::string pattern) {
    auto filters = std::make_shared<LoggerFilters>();
    filters->level = level;
    filters->logPattern = std::move(pattern);
    return filters;
}

TEST(ConsoleLogging, LevelsContextAndPatterns) {
    struct Case {
        int level;
        std::vector<std::string> written;
    };
    // A message passes when its level is at least the filter's: 0 lets all three through, 2 drops
    // the info line and 4 drops even the error.
    for (const Case& c :
         {Case{0, {"info <m1>", "warning <m2>", "error <m3>"}}, Case{2, {"warning <m2>", "error <m3>"}}, Case{4, {}}}) {
        Lines lines;
        ConsoleLogger logger;
        logger.filters = Filters(c.level, "<%msg>");
        logger.Log("dropped: no context yet");
        logger.SetContext("Ctx");
        logger.SetContext("Other");  // the first context stays
        EXPECT_EQ(logger.Context(), "Ctx");
        logger.Log("m1");
        logger.LogWarning("m2");
        logger.LogErrorFormat("m{0}", {"3"});
        EXPECT_EQ(lines.Written(), c.written) << "level " << c.level;
    }

    Lines lines;
    ConsoleLogger logger;
    logger.filters = Filters(0, "[%class] %method: %msg");
    logger.SetContext("Ctx");
    logger.Log("hello");
    // The pattern is read at each call, so a change applies from the next line on. Without "%msg"
    // in it the message text does not appear.
    logger.filters->logPattern = "fixed";
    logger.Log("anything");
    logger.filters->logPattern = "%time|%date|%tick";
    logger.Log("x");
    // An empty pattern has no "%msg" either: the line is the pattern, empty.
    logger.filters->logPattern = "";
    logger.Log("lost");
    auto written = lines.Written();
    ASSERT_EQ(written.size(), 4u);
    // "%method" gives the calling function, which inside a gtest test is TestBody.
    EXPECT_EQ(written[0], "info [Ctx] TestBody: hello");
    EXPECT_EQ(written[1], "info fixed");
    // Time, date and tick differ from run to run, so only the length is compared: a sample of the
    // same width plus 18 characters for the tick.
    EXPECT_EQ(written[2].size(), std::string("info 12:34:56|03/15/2019|").size() + 18);
    EXPECT_EQ(written[3], "info ");
}

TEST(ConsoleLogging, FiltersDropMessagesAndAnAbsentClassListIsEmpty) {
    LoggerFilters filters;
    // The broken expression does not stop the ones after it: "my password" is still caught by the
    // third.
    filters.messageFilters = {"^secret", "[", "pass\\w+d"};  // "[" is not a valid expression: it matches nothing
    EXPECT_TRUE(filters.IsFiltered("Any", "secret value"));
    EXPECT_TRUE(filters.IsFiltered("Any", "my password"));
    // The text contains the bracket itself, which shows that the broken expression is not tried as
    // plain text either.
    EXPECT_FALSE(filters.IsFiltered("Any", "public [text]"));
    filters.classFilters = {"Noisy"};
    EXPECT_TRUE(filters.IsFiltered("Noisy", "hello"));
    EXPECT_FALSE(LoggerFilters().IsFiltered("Noisy", "hello"));

    Lines lines;
    ConsoleLogger logger;
    logger.filters = Filters(0, "%msg");
    logger.filters->classFilters = {"Ctx"};
    logger.SetContext("Ctx");
    logger.LogError("muted");
    EXPECT_TRUE(lines.Written().empty());
    // Level 0 would let an error through, so it is the filtered class alone that makes the answer
    // no, before there is any message.
    EXPECT_FALSE(logger.Writes(3));
}

TEST(SilentParts, DummyLoggerAndEmptyRoutine) {
    DummyLogger logger;
    logger.SetContext("x");
    EXPECT_EQ(logger.Context(), "");
    EXPECT_FALSE(logger.Writes(3));
    EmptyRoutine routine;
    // It is finished from the start, and neither pausing nor stopping changes that.
    EXPECT_TRUE(routine.isDone());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(routine.Current().HasValue());
    routine.pause = true;
    routine.Stop(true);
    EXPECT_TRUE(routine.isDone());
}

TEST(SettingAssets, GetInstanceGivesTheAssetOrANewCopy) {
    auto asset = Parse(MapText(Bind("A", "B")));
    EXPECT_EQ(asset->GetInstance<InjectMap>(true), asset);
    EXPECT_EQ(asset->GetInstance<InjectMap>(true), asset);
    auto copy = asset->GetInstance<InjectMap>(false);
    auto other = asset->GetInstance<InjectMap>(false);
    EXPECT_NE(copy, asset);
    EXPECT_NE(copy, other);
    // The copy has its own list of bindings, so a change to it must not reach the asset it came
    // from.
    copy->bind[0].to = "C";
    EXPECT_EQ(asset->bind[0].to, "B");
    EXPECT_EQ(copy->GetInstance<InjectMap>(true), copy);  // a copy is its own asset
    // Asking for a type that the asset is not throws instead of returning null.
    EXPECT_THROW(asset->GetInstance<LoggerFilters>(true), std::runtime_error);
}

}  // namespace
