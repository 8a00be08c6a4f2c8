/*
 * Runs the dependency container against an XML map and checks what ends up in the fields of small
 * fixture classes. The classes are registered by name with ENGINE_TYPE, and their field tags
 * choose the treatment: inject takes an object shared per class and scope, inject-as-value takes a
 * value from the map or a newly made object. The Container fixture places the parsed map in a
 * scene component, and the container reads it when it is first needed. A test that changes the
 * settings must therefore do so before that moment, or call Release so that the next use builds a
 * new container. The current container is shared static state, which is why TearDown releases it
 * after each test.
 */
#include "core/ConsoleLogger.h"
#include "core/DummyLogger.h"
#include "core/IListener.h"
#include "core/ISetup.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/Listener.h"
#include "core/PrimitiveMapNotDeclareException.h"
#include "core/XMLParser.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace IocFixture {

// Global because the container makes the plug-in objects itself, so a test has no pointer to ask
// them for their record. SetUp clears it.
std::vector<std::string> events;

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// Counts its set-up calls, so a test can tell an object that the container injected and set up
// from one made directly.
struct ServiceA : IService, ZentIoC::ISetup {
    std::shared_ptr<ZentIoC::ILogger> logger;
    int setups = 0;
    std::string Name() const override { return "A"; }
    void Setup() override {
        ++setups;
        // The logger is null if Setup runs on an object whose fields have not been injected.
        if (logger) logger->SetContext("IocFixture.ServiceA");
    }
};

struct ServiceB : IService {
    std::string Name() const override { return "B"; }
};

// The map binds this interface to a class name that is not registered, which gives the tests a
// binding that always fails.
struct IBroken {
    virtual ~IBroken() = default;
};

// Holds one field for each kind of value or object to be filled. The starting values differ from
// those in the map, so an untouched field can be told from a filled one.
struct Proxy {
    virtual ~Proxy() = default;
    std::shared_ptr<IService> service;
    std::shared_ptr<IService> alternative;
    std::shared_ptr<IListener> listener;
    std::shared_ptr<ZentIoC::ILogger> logger;
    int32_t port = -1;
    std::string host = "unset";
    float ratio = 0;
    bool enabled = false;
    uint8_t small = 0;
    int64_t big = 0;
    engine::Decimal price;
    std::vector<std::string> names;
    std::vector<int32_t> numbers;
    int32_t sharedValue = 11;  // a value under the shared tag is never filled
    int32_t secret = 0;        // private: a subclass's injection leaves it alone
};

// Has map entries under its own class name for only some of the fields it has, including those
// inherited from Proxy.
struct ProxyChild : Proxy {
    int32_t own = 0;
};

// Covers a walk that meets a good value, an absent one and a malformed one. The walk follows the
// registration further down, where missing comes before broken, not the order of the members here.
struct BadValues {
    int32_t before = 0;
    int32_t broken = 0;
    int32_t after = 0;
    int32_t missing = 42;
};

struct CycleB;
// Refers to CycleB as a shared object while CycleB refers back, so neither can be completely
// filled before the other exists.
struct CycleA {
    std::shared_ptr<CycleB> b;
};
struct CycleB {
    std::shared_ptr<CycleA> a;
};

// Its field asks for a new object of its own class, which would need another in turn without end.
struct Recursive {
    std::shared_ptr<Recursive> next;
};

// The field after has a usable entry in the map, so finding it still 0 proves that the walk
// stopped at broken.
struct NeedsBroken {
    std::shared_ptr<IBroken> broken;
    int32_t after = 0;
};

// Writes one line before and one after an object is stored in a field, naming the owner's class
// and, beforehand, the class of the object being stored.
struct RecordingPlugin : ZentIoC::IPlugin {
    std::string name = "plugin";
    void PreInject(engine::TypedObject host, const ZentIoC::TypedInstance& client) override {
        // The client can be empty, in which case it has no type to name, so the test on it must
        // come before client.type is used.
        events.push_back("pre " + host.type->FullName() + " " + (client ? client.type->FullName() : "none"));
    }
    void PostInject(engine::TypedObject host, const ZentIoC::TypedInstance&) override {
        events.push_back("post " + host.type->FullName());
    }
};

}  // namespace IocFixture

using namespace IocFixture;

ENGINE_TYPE(IocFixture::IService, "IocFixture.IService") {}
ENGINE_TYPE(IocFixture::IBroken, "IocFixture.IBroken") {}
ENGINE_TYPE(IocFixture::ServiceA, "IocFixture.ServiceA") {
    // Tagged inject-as-value although it is an object: the field gets a new logger that belongs to
    // this service alone.
    type.Implements<IService>().Implements<ZentIoC::ISetup>().Field("logger", &ServiceA::logger, {{"inject-as-value"}});
}
ENGINE_TYPE(IocFixture::ServiceB, "IocFixture.ServiceB") { type.Implements<IService>(); }
// The second string in an inject tag is the scope, so alternative asks for the binding under alt.
// Private applies to the field registered just before it, here secret; access is declared in this
// table and does not follow from the C++ struct, whose members are all public.
ENGINE_TYPE(IocFixture::Proxy, "IocFixture.Proxy") {
    type.Field("service", &Proxy::service, {{"inject"}})
        .Field("alternative", &Proxy::alternative, {{"inject", "alt"}})
        .Field("listener", &Proxy::listener, {{"inject"}})
        .Field("logger", &Proxy::logger, {{"inject-as-value"}})
        .Field("port", &Proxy::port, {{"inject-as-value"}})
        .Field("host", &Proxy::host, {{"inject-as-value"}})
        .Field("ratio", &Proxy::ratio, {{"inject-as-value"}})
        .Field("enabled", &Proxy::enabled, {{"inject-as-value"}})
        .Field("small", &Proxy::small, {{"inject-as-value"}})
        .Field("big", &Proxy::big, {{"inject-as-value"}})
        .Field("price", &Proxy::price, {{"inject-as-value"}})
        .Field("names", &Proxy::names, {{"inject-as-value"}})
        .Field("numbers", &Proxy::numbers, {{"inject-as-value"}})
        .Field("sharedValue", &Proxy::sharedValue, {{"inject"}})
        .Field("secret", &Proxy::secret, {{"inject-as-value"}})
        .Private();
}
// Base links the parent's fields into the walk, so a ProxyChild is also offered the fields
// registered for Proxy, except the private one.
ENGINE_TYPE(IocFixture::ProxyChild, "IocFixture.ProxyChild") {
    type.Base<Proxy>().Field("own", &ProxyChild::own, {{"inject-as-value"}});
}
// The order of these calls matters to the tests: before is filled, missing is reported, broken
// ends the walk and after is not reached.
ENGINE_TYPE(IocFixture::BadValues, "IocFixture.BadValues") {
    type.Field("before", &BadValues::before, {{"inject-as-value"}})
        .Field("missing", &BadValues::missing, {{"inject-as-value"}})
        .Field("broken", &BadValues::broken, {{"inject-as-value"}})
        .Field("after", &BadValues::after, {{"inject-as-value"}});
}
ENGINE_TYPE(IocFixture::CycleA, "IocFixture.CycleA") { type.Field("b", &CycleA::b, {{"inject"}}); }
ENGINE_TYPE(IocFixture::CycleB, "IocFixture.CycleB") { type.Field("a", &CycleB::a, {{"inject"}}); }
// inject-as-value makes this a request for a new object. With inject, the shared object could
// refer to itself and no endless chain would arise.
ENGINE_TYPE(IocFixture::Recursive, "IocFixture.Recursive") {
    type.Field("next", &Recursive::next, {{"inject-as-value"}});
}
ENGINE_TYPE(IocFixture::NeedsBroken, "IocFixture.NeedsBroken") {
    type.Field("broken", &NeedsBroken::broken, {{"inject"}}).Field("after", &NeedsBroken::after, {{"inject-as-value"}});
}
ENGINE_TYPE(IocFixture::RecordingPlugin, "IocFixture.RecordingPlugin") { type.Implements<ZentIoC::IPlugin>(); }

namespace {

// The map used by the fixture. Some entries are odd on purpose: port is given twice, some numbers
// have spaces or group commas around or inside them, IBroken names an unknown class, and
// sharedValue and ProxyChild.secret have entries that must not be applied. Field paths are the
// registered class name followed by the field name, so renaming a class in ENGINE_TYPE means
// renaming its entries here.
const char* kMap = R"(<?xml version="1.0" encoding="utf-8"?>
<InjectMap>
  <BindMaps>
    <BindMap><bind>ZentIoC.IParsable</bind><to>XMLParser</to></BindMap>
    <BindMap><bind>ZentIoC.ILogger</bind><to>ConsoleLogger</to></BindMap>
    <BindMap><bind>IListener</bind><to>Listener</to></BindMap>
    <BindMap><bind>IocFixture.IService</bind><to>IocFixture.ServiceA</to><scope></scope></BindMap>
    <BindMap><bind>IocFixture.IService</bind><to>IocFixture.ServiceB</to><scope>alt</scope></BindMap>
    <BindMap><bind>IocFixture.IBroken</bind><to>IocFixture.Nowhere</to></BindMap>
  </BindMaps>
  <PrimitiveMaps>
    <PrimitiveMap><fieldPath>LoggerFilters.level</fieldPath><fieldValue>4</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>LoggerFilters.logPattern</fieldPath><fieldValue>[%class] %msg</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.port</fieldPath><fieldValue> 7788 </fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.port</fieldPath><fieldValue>1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.host</fieldPath><fieldValue>127.0.0.1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.ratio</fieldPath><fieldValue>1,234.5</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.enabled</fieldPath><fieldValue>tRUE</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.small</fieldPath><fieldValue>255</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.big</fieldPath><fieldValue>-9223372036854775808</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.price</fieldPath><fieldValue> 1,234.50 </fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.n300</fieldPath><fieldValue>300</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.minus1</fieldPath><fieldValue>-1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.signed</fieldPath><fieldValue> +42 </fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.exponent</fieldPath><fieldValue>1.5e3</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.grouped</fieldPath><fieldValue>1,000</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.word</fieldPath><fieldValue>ab</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Texts.letter</fieldPath><fieldValue>a</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.Proxy.sharedValue</fieldPath><fieldValue>99</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.ProxyChild.port</fieldPath><fieldValue>9000</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.ProxyChild.own</fieldPath><fieldValue>3</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.ProxyChild.secret</fieldPath><fieldValue>5</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.BadValues.before</fieldPath><fieldValue>1</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.BadValues.broken</fieldPath><fieldValue>12a</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.BadValues.after</fieldPath><fieldValue>3</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>IocFixture.NeedsBroken.after</fieldPath><fieldValue>8</fieldValue></PrimitiveMap>
  </PrimitiveMaps>
  <PrimitiveArrayMaps>
    <PrimitiveArrayMap><fieldPath>IocFixture.Proxy.names</fieldPath>
      <fieldValue><value>reels</value><value>lines</value></fieldValue></PrimitiveArrayMap>
    <PrimitiveArrayMap><fieldPath>IocFixture.Proxy.numbers</fieldPath>
      <fieldValue><value>3</value><value>-4</value></fieldValue></PrimitiveArrayMap>
    <PrimitiveArrayMap><fieldPath>LoggerFilters.classFilters</fieldPath><fieldValue/></PrimitiveArrayMap>
  </PrimitiveArrayMaps>
</InjectMap>)";

std::shared_ptr<InjectMap> ParseMap(const char* text) { return XMLParser().ParseMap(text); }

// Gives each test a scene with a settings component and a log capture, and no container yet.
class Container : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // Set before a test first touches Injector, since the container takes its map from this
        // component when it is built.
        holder.setting = {ParseMap(kMap)};
    }
    void TearDown() override {
        // Must run while the holder still exists. Release with no current container builds one
        // first, and that throws when there is no map, as the last test of these shows.
        Injector::Release();
        engine::Object::DestroyImmediate(scene);
    }

    // Fetches the shared object under the given scope, the empty one by default, and converts it
    // from its concrete class to the interface T.
    template <class T>
    static std::shared_ptr<T> GetShared(std::string_view scope = {}) {
        return Injector::Get(*engine::TypeRegistry::Of<T>(), scope).template As<T>();
    }

    // Declared before holder because members are initialised in this order and the component is
    // added to the scene. The scene owns the component, so the reference is dead once TearDown has
    // destroyed it.
    engine::GameObject* scene = engine::GameObject::Create("SlotScene");
    ZentIoC::InjectSettingContainer& holder = *scene->AddComponent<ZentIoC::InjectSettingContainer>();
    engine::LogCapture log;
};

TEST_F(Container, WiresSharedObjectsNewObjectsScopesValuesAndLists) {
    // Two owners of the same class are needed to see which objects are shared between them and
    // which are made anew.
    Proxy one, two;
    Injector::Inject(&one);
    Injector::Inject(&two);

    ASSERT_TRUE(one.service && one.alternative && one.listener && one.logger);
    EXPECT_EQ(one.service->Name(), "A");
    EXPECT_EQ(one.alternative->Name(), "B");  // the "alt" scope has its own binding
    EXPECT_EQ(one.service, two.service);      // one shared object per class and scope
    EXPECT_EQ(one.listener, two.listener);
    EXPECT_EQ(one.service, GetShared<IService>());
    EXPECT_NE(one.logger, two.logger);  // loggers are made per object
    EXPECT_NE(dynamic_cast<ConsoleLogger*>(one.logger.get()), nullptr);
    // Two proxies received this service, yet it was set up once, when it was made.
    EXPECT_EQ(dynamic_cast<ServiceA*>(one.service.get())->setups, 1);

    EXPECT_EQ(one.port, 1);  // merging the holder's maps leaves the last value given for a path
    EXPECT_EQ(one.host, "127.0.0.1");
    // The text 1,234.5 contains a group comma, which floating-point fields accept.
    EXPECT_FLOAT_EQ(one.ratio, 1234.5f);
    EXPECT_TRUE(one.enabled);
    EXPECT_EQ(one.small, 255);
    // The lowest 64-bit value has no positive counterpart, so a parser that read the digits first
    // and negated afterwards would overflow here.
    EXPECT_EQ(one.big, INT64_MIN);
    // The surrounding spaces and the comma are dropped, while the trailing zero is kept as part of
    // the decimal's scale.
    EXPECT_EQ(one.price.ToString(), "1234.50");
    EXPECT_EQ(one.names, (std::vector<std::string>{"reels", "lines"}));
    EXPECT_EQ(one.numbers, (std::vector<int32_t>{3, -4}));
    // The map does hold 99 for this path, so 11 shows that the entry was ignored and not that it
    // was absent.
    EXPECT_EQ(one.sharedValue, 11);

    // The bus handed out is the container's, its logger's context set by its set-up step.
    auto* bus = dynamic_cast<Listener*>(one.listener.get());
    ASSERT_NE(bus, nullptr);
    ASSERT_TRUE(bus->logger);
    EXPECT_EQ(bus->logger->Context(), "Listener");
    EXPECT_EQ(Injector::instance().logger->Context(), "Injector");
    // Looks for this text and not for an empty log, because secret has no entry under Proxy and a
    // field without a value is reported.
    EXPECT_FALSE(log.Contains("Inject Fail", engine::LogLevel::Warning));
}

// The two tags differ when the field is already filled: inject-as-value respects the logger that
// is there, while inject replaces the service with the shared one.
TEST_F(Container, AnObjectFieldThatHoldsAnObjectKeepsItButSharedFieldsAreOverwritten) {
    Proxy proxy;
    auto ownLogger = std::make_shared<DummyLogger>();
    auto ownService = std::make_shared<ServiceB>();
    proxy.logger = ownLogger;
    proxy.service = ownService;
    Injector::Inject(&proxy);
    EXPECT_EQ(proxy.logger, ownLogger);
    EXPECT_EQ(proxy.service, GetShared<IService>());
}

TEST_F(Container, ASubclassReadsValuesUnderItsOwnNameAndSkipsItsBasesPrivateFields) {
    ProxyChild child;
    Injector::Inject(&child);
    // The path is built from the class of the object being injected, so ProxyChild.port gives 9000
    // and the value 1 under Proxy.port is not used as a fallback.
    EXPECT_EQ(child.port, 9000);
    EXPECT_EQ(child.own, 3);
    // The map has 5 under ProxyChild.secret, so 0 means the field was skipped.
    EXPECT_EQ(child.secret, 0);
    EXPECT_EQ(child.host, "unset");  // no IocFixture.ProxyChild.host entry
    EXPECT_TRUE(
        log.Contains("Value of host not declared.\nPrimitiveMapNotDeclareException", engine::LogLevel::Warning));
    Proxy base;
    Injector::Inject(&base);
    EXPECT_EQ(base.secret, 0);  // its own private field is visited, but IocFixture.Proxy.secret has no entry
}

// An absent entry leaves the field as it was and the walk goes on; a text that cannot be parsed,
// here 12a, stops it. Fields filled earlier keep their new values.
TEST_F(Container, AMissingValueIsReportedAndABadValueEndsTheWalk) {
    BadValues values;
    Injector::Inject(&values);
    EXPECT_EQ(values.before, 1);
    EXPECT_EQ(values.missing, 42);
    EXPECT_EQ(values.broken, 0);
    EXPECT_EQ(values.after, 0);
    EXPECT_TRUE(log.Contains("Value of missing not declared.", engine::LogLevel::Warning));
    // Inject logs this failure and returns normally, so a caller that must know whether filling
    // succeeded has to look at the fields or the log.
    EXPECT_TRUE(log.Contains("Inject Fail msg: !!Inject: IocFixture.BadValues, , broken: System.Int32Exception: ",
                             engine::LogLevel::Error));
}

TEST_F(Container, AMissingOrBrokenBindingIsReportedEveryTimeAndNotCached) {
    // The second round shows that the first failure left nothing in the shared table that would be
    // handed out as a result. Clearing the log ties the message to the current attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        log.Clear();
        NeedsBroken needs;
        Injector::Inject(&needs);
        EXPECT_EQ(needs.broken, nullptr);
        EXPECT_EQ(needs.after, 0) << "the walk ends at the failure";
        EXPECT_TRUE(
            log.Contains("the binding of IocFixture.IBroken names IocFixture.Nowhere, which is no registered class",
                         engine::LogLevel::Error))
            << "attempt " << attempt;
    }
    // Asked for directly, the same broken binding throws, whereas Inject turned it into a log
    // entry.
    EXPECT_THROW(Injector::Get(*engine::TypeRegistry::Of<IBroken>()), std::runtime_error);
    // An abstract class without a binding for the scope cannot be made either.
    try {
        Injector::New(*engine::TypeRegistry::Of<IService>(), "nowhere");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no binding for IocFixture.IService under scope \"nowhere\""),
                  std::string::npos);
    }
}

// The local object is not the shared CycleA. Filling it makes the shared CycleB, which needs the
// shared CycleA, which in turn gets the CycleB still being filled. This works only if a shared
// object enters the table before its own fields are walked.
TEST_F(Container, SharedCyclesHandOutTheObjectBeingFilled) {
    CycleA a;
    Injector::Inject(&a);
    ASSERT_TRUE(a.b);
    auto sharedA = GetShared<CycleA>();
    EXPECT_EQ(a.b->a, sharedA);
    EXPECT_EQ(sharedA->b, a.b);
    // The two objects own each other through shared_ptr, so without this reset their counts could
    // not reach zero.
    sharedA->b.reset();  // break the cycle so the objects go with the container
}

// New objects are not in the shared table, so no half-filled one can be handed back; the container
// has to notice the repetition and report it.
TEST_F(Container, ACycleOfNewObjectsIsReportedInsteadOfRecursingForever) {
    Recursive root;
    Injector::Inject(&root);
    EXPECT_TRUE(log.Contains("non-shared fields form a cycle", engine::LogLevel::Error));
}

TEST_F(Container, SharedAndDirectObjects) {
    const engine::TypeInfo& b = *engine::TypeRegistry::Of<ServiceB>();
    EXPECT_EQ(Injector::Get(b).object, Injector::Get(b).object);
    // The scope is part of the key: a registered class without a binding is made once for each
    // scope it is asked for.
    EXPECT_NE(Injector::Get(b).object, Injector::Get(b, "other").object);
    EXPECT_NE(Injector::New(b).object, Injector::New(b).object);
    // The template form and the form taking type information reach the same shared object for this
    // class.
    EXPECT_EQ(Injector::Get<ServiceB>().get(), static_cast<ServiceB*>(Injector::Get(b).object.get()));
    auto bare = Injector::Get<ServiceA>();
    EXPECT_EQ(bare->logger, nullptr);  // made directly: not injected, not set up
    EXPECT_EQ(bare->setups, 0);
    EXPECT_EQ(Injector::Get<ServiceA>(), bare);
    EXPECT_NE(Injector::New<ServiceA>(), bare);

    // New for the empty scope of a class whose table lacks that scope becomes the shared one.
    const engine::TypeInfo& values = *engine::TypeRegistry::Of<BadValues>();
    // Asking under x first gives the class a table without an entry for the empty scope, the
    // condition under which New stores what it makes. For ServiceB above, the empty scope was
    // already taken, so its New calls returned separate objects.
    Injector::Get(values, "x");
    auto made = Injector::New(values);
    EXPECT_EQ(Injector::Get(values).object, made.object);

    // Values can be read without any object to fill. Unlike a field walk, a missing or malformed
    // entry throws here, so the caller has to handle it.
    EXPECT_EQ(Injector::Get<int32_t>(*engine::TypeRegistry::Of<Proxy>(), "port"), 1);
    EXPECT_THROW(Injector::Get<int32_t>(*engine::TypeRegistry::Of<Proxy>(), "nothing"),
                 ZentIoC::PrimitiveMapNotDeclareException);
    EXPECT_THROW(Injector::Get<uint8_t>(*engine::TypeRegistry::Of<BadValues>(), "broken"), engine::FormatException);
}

TEST_F(Container, ValueTextsFollowTheInvariantNumberConventions) {
    // Entries are read under the class name given, here one that only the map knows.
    struct Texts {};
    // Built by hand and not registered. Its name supplies the first part of the path, so n300 is
    // looked up as IocFixture.Texts.n300.
    engine::TypeInfo fake("IocFixture.Texts", typeid(Texts));
    EXPECT_EQ(Injector::Get<int16_t>(fake, "n300"), 300);
    // The same text fits a 16-bit integer, as the line above shows, but exceeds 255. Being out of
    // range is a different error from being malformed.
    EXPECT_THROW(Injector::Get<uint8_t>(fake, "n300"), engine::OverflowException);
    EXPECT_THROW(Injector::Get<uint32_t>(fake, "minus1"), engine::OverflowException);
    EXPECT_EQ(Injector::Get<int32_t>(fake, "signed"), 42);
    EXPECT_DOUBLE_EQ(Injector::Get<double>(fake, "exponent"), 1500.0);
    // The exponent form is rejected by the integer type even though 1.5e3 is a whole number, 1500.
    EXPECT_THROW(Injector::Get<int32_t>(fake, "exponent"), engine::FormatException);
    // Group commas are rejected for integers but accepted for float and Decimal in the two checks
    // that follow.
    EXPECT_THROW(Injector::Get<int32_t>(fake, "grouped"), engine::FormatException);
    EXPECT_FLOAT_EQ(Injector::Get<float>(fake, "grouped"), 1000.0f);
    EXPECT_EQ(Injector::Get<engine::Decimal>(fake, "grouped").ToString(), "1000");
    EXPECT_EQ(Injector::Get<char>(fake, "letter"), 'a');
    // A char takes exactly one character: a is accepted and ab is a format error.
    EXPECT_THROW(Injector::Get<char>(fake, "word"), engine::FormatException);
    EXPECT_THROW(Injector::Get<bool>(fake, "word"), engine::FormatException);
    EXPECT_EQ(Injector::Get<std::string>(fake, "word"), "ab");
}

TEST_F(Container, NarrowIntegerValuesTakeTheirWholeRangeAndNothingBeyond) {
    // Each text with the value every narrow kind reads from it; nullopt: out of that kind's range.
    using V = std::optional<int64_t>;
    // The texts sit on both sides of each type's limits. For example, 128 is one too many for a
    // signed byte and fits the other three, so its first column is empty.
    const struct {
        const char* text;
        V sbyte, byte, int16, uint16;
    } cases[] = {
        {"-32769", {}, {}, {}, {}},
        {"-32768", {}, {}, -32768, {}},
        {"-129", {}, {}, -129, {}},
        {"-128", -128, {}, -128, {}},
        {"-5", -5, {}, -5, {}},
        {"-1", -1, {}, -1, {}},
        {"0", 0, 0, 0, 0},
        {"127", 127, 127, 127, 127},
        {"128", {}, 128, 128, 128},
        {"255", {}, 255, 255, 255},
        {"256", {}, {}, 256, 256},
        {"32767", {}, {}, 32767, 32767},
        {"32768", {}, {}, {}, 32768},
        {"65535", {}, {}, {}, 65535},
        {"65536", {}, {}, {}, {}},
    };
    // Builds entries named v0 to v14, one per row, so the index of a row gives the name of its
    // field.
    std::string values;
    for (size_t i = 0; i < std::size(cases); ++i)
        values += "<PrimitiveMap><fieldPath>IocFixture.Bounds.v" + std::to_string(i) + "</fieldPath><fieldValue>" +
                  cases[i].text + "</fieldValue></PrimitiveMap>";
    // Replaces the fixture's map altogether, which works because no container has been built in
    // this test so far. The joined string is a temporary that lives until the whole statement
    // ends, so the pointer from c_str stays valid during the parse.
    holder.setting = {ParseMap(
        ("<InjectMap><BindMaps/><PrimitiveMaps>" + values + "</PrimitiveMaps><PrimitiveArrayMaps/></InjectMap>")
            .c_str())};
    struct Bounds {};
    const engine::TypeInfo fake("IocFixture.Bounds", typeid(Bounds));
    const auto check = [&]<class I>(I, const std::string& field, const V& expected) {
        if (expected)
            EXPECT_EQ(Injector::Get<I>(fake, field), static_cast<I>(*expected));
        else
            EXPECT_THROW(Injector::Get<I>(fake, field), engine::OverflowException);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Adds the text to failure messages, since a failure inside the shared lambda would
        // otherwise not say which row it came from.
        SCOPED_TRACE(cases[i].text);
        const std::string field = "v" + std::to_string(i);
        check(int8_t{}, field, cases[i].sbyte);
        check(uint8_t{}, field, cases[i].byte);
        check(int16_t{}, field, cases[i].int16);
        check(uint16_t{}, field, cases[i].uint16);
    }
}

// A null target is the caller's mistake, so it is thrown as well as logged, unlike the failures
// inside a walk, which are logged alone. The cast gives the template the class it needs.
TEST_F(Container, InjectingNothingRaises) {
    EXPECT_THROW(Injector::Inject(static_cast<Proxy*>(nullptr)), std::invalid_argument);
    EXPECT_TRUE(log.Contains("Inject Fail msg: Exception: ", engine::LogLevel::Error));
}

TEST_F(Container, ReadyHandlersRunForEveryNewContainer) {
    int ready = 0;
    // Kept in a variable so that the removal at the end can name the same delegate that was added.
    engine::Delegate<void()> handler([&] { ++ready; });
    Injector::onInjectSettingReady() += handler;
    Proxy proxy;
    Injector::Inject(&proxy);
    Injector::Inject(&proxy);
    // Two injections used one container, so the handler ran once.
    EXPECT_EQ(ready, 1);
    Injector::Release();
    Injector::Inject(&proxy);
    EXPECT_EQ(ready, 2);
    // The handler list outlives a container, as the count of 2 shows, and the lambda refers to a
    // local variable. Left registered, it would run with a dead reference when a later test builds
    // its container.
    Injector::onInjectSettingReady() -= handler;
}

// Read patches the map of the current container. Objects are fetched after the patch here, so they
// already follow the changed bindings.
TEST_F(Container, OverrideTextChangesOnlyEntriesTheMapHas) {
    Injector::Read(R"(<InjectMap>
      <BindMaps>
        <BindMap><bind>IocFixture.IService</bind><to>IocFixture.ServiceB</to></BindMap>
        <BindMap><bind>IocFixture.Unknown</bind><to>IocFixture.ServiceB</to></BindMap>
      </BindMaps>
      <PrimitiveMaps><PrimitiveMap><fieldPath>IocFixture.Proxy.host</fieldPath><fieldValue>example</fieldValue></PrimitiveMap></PrimitiveMaps>
      <PrimitiveArrayMaps><PrimitiveArrayMap><fieldPath>IocFixture.Proxy.numbers</fieldPath>
        <fieldValue><value>1</value><value>2</value><value>3</value></fieldValue></PrimitiveArrayMap></PrimitiveArrayMaps>
    </InjectMap>)");
    Proxy proxy;
    Injector::Inject(&proxy);
    EXPECT_EQ(proxy.service->Name(), "B");
    EXPECT_EQ(proxy.alternative->Name(), "B");
    EXPECT_EQ(proxy.host, "example");
    // The array is replaced as a whole: 3, -4 becomes 1, 2, 3, with nothing merged by position.
    EXPECT_EQ(proxy.numbers, (std::vector<int32_t>{1, 2, 3}));
    // The map began with six bindings. The one for Unknown matched none of them and was not added.
    EXPECT_EQ(Injector::instance().injectMap->bind.size(), 6u);

    // A binding is matched by its bound name alone: whatever scope the override names, every scope's
    // binding of that name takes its target and keeps its own scope.
    Injector::Read(R"(<InjectMap>
      <BindMaps><BindMap><bind>IocFixture.IService</bind><to>IocFixture.ServiceA</to><scope>other</scope></BindMap></BindMaps>
      <PrimitiveMaps/><PrimitiveArrayMaps/>
    </InjectMap>)");
    std::vector<std::pair<std::string, std::string>> services;
    for (const ZentIoC::BindMap& binding : Injector::instance().injectMap->bind)
        if (binding.bind == "IocFixture.IService") services.emplace_back(binding.to, binding.scope);
    EXPECT_EQ(services, (std::vector<std::pair<std::string, std::string>>{{"IocFixture.ServiceA", ""},
                                                                          {"IocFixture.ServiceA", "alt"}}));

    // The three sections are required even when empty, which is why the other override texts carry
    // empty elements for those they do not use. An array entry likewise needs its fieldValue,
    // though that may be empty, as for classFilters in the main map.
    EXPECT_THROW(Injector::Read("<InjectMap><BindMaps/></InjectMap>"), std::runtime_error);
    EXPECT_THROW(Injector::Read(R"(<InjectMap><BindMaps/><PrimitiveMaps/><PrimitiveArrayMaps>
        <PrimitiveArrayMap><fieldPath>IocFixture.Proxy.names</fieldPath></PrimitiveArrayMap></PrimitiveArrayMaps></InjectMap>)"),
                 std::runtime_error);
    Injector::Read("");  // nothing to apply
}

// Plug-ins are listed by scope name under Injector.plugins, and each name is then looked up as a
// binding of IPlugin with that scope. The name missing has no such binding, so two of the three
// are loaded.
TEST_F(Container, PluginsAreCalledAroundEveryObjectStore) {
    auto extra = XMLParser().ParseMap(R"(<InjectMap>
      <BindMaps>
        <BindMap><bind>ZentIoC.IPlugin</bind><to>IocFixture.RecordingPlugin</to><scope>first</scope></BindMap>
        <BindMap><bind>ZentIoC.IPlugin</bind><to>IocFixture.RecordingPlugin</to><scope>second</scope></BindMap>
      </BindMaps>
      <PrimitiveMaps/>
      <PrimitiveArrayMaps><PrimitiveArrayMap><fieldPath>Injector.plugins</fieldPath>
        <fieldValue><value>first</value><value>missing</value><value>second</value></fieldValue></PrimitiveArrayMap></PrimitiveArrayMaps>
    </InjectMap>)");
    holder.setting.push_back(extra);
    // The plug-in list belongs to a container, so the one used below must be built after the extra
    // map was added.
    Injector::Release();

    EXPECT_EQ(Injector::instance().plugin.size(), 2u);
    EXPECT_TRUE(log.Contains("plug-in \"missing\" left out", engine::LogLevel::Error));
    // Leaves just the calls made by the injection that follows.
    events.clear();
    ServiceA service;
    Injector::Inject(&service);
    // The new logger's own shared field is stored (with its plug-in calls) before the logger is.
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "pre ConsoleLogger LoggerFilters", "pre ConsoleLogger LoggerFilters", "post ConsoleLogger",
                  "post ConsoleLogger", "pre IocFixture.ServiceA ConsoleLogger",
                  "pre IocFixture.ServiceA ConsoleLogger", "post IocFixture.ServiceA", "post IocFixture.ServiceA"}));
}

// Uses no fixture, because the fixture would supply the map whose absence is being checked.
TEST(ContainerWithoutMap, CreationFailsAndLaterInjectionsReportTheMissingMap) {
    engine::LogCapture log;
    try {
        // No container exists at this point, so Release has to build one, and building it fails
        // for want of a map.
        Injector::Release();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[Injector] InjectMap not setup!");
    }
    Proxy proxy;
    Injector::Inject(&proxy);  // the mapless container is current now
    EXPECT_TRUE(log.Contains("InjectMap not setup!", engine::LogLevel::Error));
    // The missing map is logged and the field stays empty; Inject itself does not throw.
    EXPECT_EQ(proxy.service, nullptr);
    // This call does not throw, since a container now exists and none has to be built. It leaves
    // no mapless container behind for tests that run later.
    Injector::Release();  // releases the mapless container
}

}  // namespace
