/*
 * Checks that failures thrown by callbacks are turned into text, log lines or stored exceptions
 * instead of escaping into the engine. The plain tests call the containment helpers and scope
 * guards directly; the fixture tests plant throwing hooks, routines, a module and an asset loader
 * in a running engine and check that frames, resets and loads carry on. Many of them throw an int,
 * because a handler for std::exception alone would miss it. The module and the loader are
 * registered once during static initialisation, so a flag decides when the module's reset throws.
 */
#include "EngineTestSupport.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ScopeExit.h"

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Stays false outside the one check that needs it, because the fixture's own set-up and tear-down
// also call Engine::Reset.
bool gResetThrows = false;

// The bool exists to run the registration before main; its value is not read.
const bool kThrowingModule = [] {
    Engine::AddModule({"ErrorBoundaryTest.module", FramePhase::BeforeUpdate, nullptr, [] {
                           if (gResetThrows) throw 42;
                       }});
    return true;
}();

class Host : public Behaviour {};

struct Unloadable {};

// The type name given here has to match the one the bundle's asset is written with, or the load
// would not reach this loader.
const bool kThrowingLoader = [] {
    AssetLoaders::Register<Unloadable>("ErrorBoundaryTest.Unloadable",
                                       [](const AssetSource&) -> std::shared_ptr<Unloadable> { throw 42; });
    return true;
}();

// A step object whose MoveNext or Current throws something that is not a std::exception.
class Throwing : public IEnumerator {
public:
    // With false the first MoveNext throws. With true MoveNext reports a step, and the throw comes
    // when Current is asked what to wait for.
    explicit Throwing(bool inCurrent) : inCurrent_(inCurrent) {}
    bool MoveNext() override {
        if (!inCurrent_) throw 42;
        return true;
    }
    const YieldInstruction& Current() const override {
        if (inCurrent_) throw 42;
        return next_;
    }

private:
    bool inCurrent_;
    // A member, so that the reference Current returns outlives the call.
    YieldInstruction next_;
};

// The predicate throws when it is called to see whether the wait is over, not when the wait is
// built.
Coroutine WaitsOnAThrowingPredicate() {
    co_yield WaitUntil([]() -> bool { throw 42; });
}

class ErrorBoundaryTest : public enginetest::EngineFixture {
protected:
    // The flag is cleared first because the base tear-down resets the engine, which would run the
    // throwing module again.
    void TearDown() override {
        gResetThrows = false;
        EngineFixture::TearDown();
    }
};

TEST(ErrorBoundary, ContainSaysWhatAnyFailureSaid) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::optional<std::string> said;
    };
    // No value means that the call returned. A std::exception gives its own text, bad_alloc a
    // fixed one, and other thrown types share "unknown exception".
    const std::vector<Case> cases = {
        {"returns", [] {}, std::nullopt},
        {"a std::exception", [] { throw std::runtime_error("boom"); }, "boom"},
        {"an allocation failure", [] { throw std::bad_alloc(); }, "out of memory"},
        {"an int", [] { throw 42; }, "unknown exception"},
        {"a string literal", [] { throw "text"; }, "unknown exception"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Contain(c.call), c.said) << c.what;
        LogCapture log;
        // The result has the opposite sense to Contain's: true means that nothing was thrown. This
        // runs the callable a second time, so a case must be repeatable.
        EXPECT_EQ(ContainLogged("Boundary", "calling: ", c.call), !c.said) << c.what;
        if (c.said) {
            EXPECT_TRUE(log.Contains("calling: " + *c.said, LogLevel::Error)) << c.what;
        }
    }
}

struct Passed {};

TEST(ErrorBoundary, ContainAllButLetsItsOneTypeThroughAndContainsTheRest) {
    EXPECT_EQ(ContainAllBut<Passed>([] {}), std::nullopt);
    EXPECT_EQ(ContainAllBut<Passed>([] { throw std::runtime_error("boom"); }), "boom");
    EXPECT_EQ(ContainAllBut<Passed>([] { throw 42; }), "unknown exception");
    EXPECT_THROW(ContainAllBut<Passed>([] { throw Passed(); }), Passed);
    // Types derived from the named one pass too: out_of_range is a logic_error, and it arrives
    // with its own type.
    EXPECT_THROW(ContainAllBut<std::logic_error>([] { throw std::out_of_range("derived"); }), std::out_of_range);
}

TEST(ErrorBoundary, CaptureFailureKeepsTheExceptionWholeToRethrowLater) {
    EXPECT_EQ(CaptureFailure([] {}), nullptr);
    std::exception_ptr failure = CaptureFailure([] { throw std::out_of_range("late"); });
    ASSERT_NE(failure, nullptr);
    // The stored exception keeps its type, so a later catch can still tell an out_of_range, or the
    // int below, from other failures.
    EXPECT_THROW(std::rethrow_exception(failure), std::out_of_range);
    EXPECT_THROW(std::rethrow_exception(CaptureFailure([] { throw 42; })), int);
}

TEST(ErrorBoundary, ScopeGuardsCleanUpAsTheScopeIsLeft) {
    struct Case {
        const char* what;
        bool throws;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {"a normal return", false, {"exit"}},
        {"an exception", true, {"fail", "exit"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ran;
        auto body = [&] {
            // Guards run in reverse order of declaration, so on an exception "fail" comes before
            // "exit". ScopeFail stays quiet on a normal return.
            ScopeExit exit([&] { ran.push_back("exit"); });
            ScopeFail fail([&] { ran.push_back("fail"); });
            if (c.throws) throw std::runtime_error("left");
        };
        if (c.throws)
            EXPECT_THROW(body(), std::runtime_error) << c.what;
        else
            body();
        EXPECT_EQ(ran, c.ran) << c.what;
    }
}

TEST(ErrorBoundary, ACleanUpThatThrowsReachesTheCallerUnlessAnotherExceptionIsUnwinding) {
    // With no other exception in flight, the clean-up's own exception leaves through the guard's
    // destructor, which therefore must not be noexcept.
    auto throwsOnExit = [] { ScopeExit exit([] { throw std::runtime_error("clean-up"); }); };
    EXPECT_THROW(throwsOnExit(), std::runtime_error);

    LogCapture log;
    // The ScopeFail guard runs first and throws 42, then the ScopeExit guard throws as well. An
    // exception escaping a destructor during unwinding would end the program, so both are logged
    // and the caller sees "first".
    auto throwsTwice = [] {
        ScopeExit exit([] { throw std::runtime_error("exit clean-up"); });
        ScopeFail fail([] { throw 42; });
        throw std::out_of_range("first");
    };
    EXPECT_THROW(throwsTwice(), std::out_of_range);
    EXPECT_TRUE(log.Contains("clean-up failed while unwinding: unknown exception", LogLevel::Error));
    EXPECT_TRUE(log.Contains("clean-up failed while unwinding: exit clean-up", LogLevel::Error));
}

TEST_F(ErrorBoundaryTest, ANonStandardExceptionFromACallbackStaysInsideTheEngine) {
    struct Case {
        const char* what;
        std::function<void(Host&)> arrange;
        const char* source;
    };
    const std::vector<Case> cases = {
        {"frame hook", [](Host&) { Engine::AddFrameHook(FramePhase::AfterUpdate, [] { throw 42; }); },
         "Engine.FrameHook"},
        {"routine step", [](Host& host) { host.StartCoroutine(std::make_shared<Throwing>(false)); }, "Host.routine"},
        {"routine's wait", [](Host& host) { host.StartCoroutine(std::make_shared<Throwing>(true)); }, "Host.routine"},
        {"wait predicate", [](Host& host) { host.StartCoroutine(WaitsOnAThrowingPredicate()); }, "Host.routine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hooks and routines of the case before would otherwise go on throwing and satisfy this
        // case's log checks.
        Engine::Reset();
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        int ticks = 0;
        Engine::AddFrameHook(FramePhase::EndOfFrame, [&] { ++ticks; });
        LogCapture log;
        // The log is already being captured here, so a failure is seen whether it comes while the
        // callback is set up or in a later frame.
        EXPECT_NO_THROW(c.arrange(*host));
        EXPECT_NO_THROW(Engine::RunFrames(3));
        // The counting hook sits in the last phase, so three ticks show that the failure did not
        // cut its frame short.
        EXPECT_EQ(ticks, 3) << "the frames go on";
        EXPECT_TRUE(log.Contains("unknown exception", LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.source, LogLevel::Error));
    }

    gResetThrows = true;
    LogCapture log;
    EXPECT_NO_THROW(Engine::Reset());
    EXPECT_TRUE(log.Contains("ErrorBoundaryTest.module", LogLevel::Error));
    // The last case ran frames, so a count of zero shows that the reset did its work despite the
    // failing module.
    EXPECT_EQ(Time::frameCount(), 0) << "the reset still finished";
}

TEST_F(ErrorBoundaryTest, ALoaderThatThrowsANonStandardExceptionLoadsNothing) {
    auto bundle = AssetBundle::LoadFromMemory(
        BundleWriter("odd").AddAsset("thing", "ErrorBoundaryTest.Unloadable", "thing.bin", std::string("x")).Build());
    LogCapture log;
    // The bundle itself is sound and loads. The failure belongs to the one asset, which comes back
    // empty and is named in the log.
    EXPECT_FALSE(bundle->LoadAsset<Unloadable>("thing"));
    EXPECT_TRUE(log.Contains("asset \"thing\": unknown exception", LogLevel::Error));
}

}  // namespace
