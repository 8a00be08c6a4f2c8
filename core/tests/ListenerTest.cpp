/*
 * Checks the message bus, which finds handlers by the message names attached to the registered
 * methods of an object and calls them on Broadcast. Base and Target have methods that differ in
 * access, signature and overriding, and each writes its object's name to a global trace.
 * AddListener walks those methods and binds the suitable ones; the tests then broadcast by name
 * and compare the trace. The bus needs a logger before it binds anything, so the fixture supplies
 * one by hand. It reaches targets through plain pointers, so they must stay alive while bound.
 */
#include "core/DummyLogger.h"
#include "core/Listener.h"
#include "core/MessageListenerAttribute.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BusFixture {

// Shared by the handlers of all targets, so the order of calls across objects can be compared.
// SetUp and Run clear it.
std::vector<std::string> trace;

// The methods are all public in C++. Which of them counts as private or protected is declared in
// the registration below, and that is what the bus goes by.
struct Base {
    virtual ~Base() = default;
    std::string name;
    void OnBase() { trace.push_back(name + ".base"); }
    void OnBasePrivate() { trace.push_back(name + ".basePrivate"); }
    void OnBaseProtected() { trace.push_back(name + ".baseProtected"); }
    virtual void OnTurn() { trace.push_back(name + ".turnBase"); }
};

struct Target : Base {
    // Lets a test run code in the middle of a broadcast. It may be empty, so OnSpin checks it
    // before calling.
    std::function<void()> onSpin;
    void OnSpin() {
        trace.push_back(name + ".spin");
        if (onSpin) onSpin();
    }
    void OnOwnPrivate() { trace.push_back(name + ".ownPrivate"); }
    void OnArgument(const engine::Any&) { trace.push_back(name + ".argument"); }
    // Returns a value, unlike a bus handler, to provoke the signature error.
    int Counted() { return 1; }
    void OnTurn() override { trace.push_back(name + ".turn"); }
    void OnFail() {
        trace.push_back(name + ".fail");
        throw std::runtime_error("handler failed");
    }
};

}  // namespace BusFixture

using BusFixture::Base;
using BusFixture::Target;

// Private and Protected each apply to the method registered just before them. OnTurn has a
// different message here than in Target, which shows whose tags count for an override.
ENGINE_TYPE(BusFixture::Base, "BusFixture.Base") {
    type.Method("OnBase", &Base::OnBase, {MessageListenerAttribute("Test.ON_BASE")})
        .Method("OnBasePrivate", &Base::OnBasePrivate, {MessageListenerAttribute("Test.ON_BASE_PRIVATE")})
        .Private()
        .Method("OnBaseProtected", &Base::OnBaseProtected, {MessageListenerAttribute("Test.ON_BASE_PROTECTED")})
        .Protected()
        .Method("OnTurn", &Base::OnTurn, {MessageListenerAttribute("Test.ON_TURN_BASE")});
}

ENGINE_TYPE(BusFixture::Target, "BusFixture.Target") {
    type.Base<Base>()
        .Method("OnSpin", &Target::OnSpin,
                {MessageListenerAttribute("Test.ON_SPIN"), MessageListenerAttribute("Test.ON_ANY")})
        .Method("OnOwnPrivate", &Target::OnOwnPrivate, {MessageListenerAttribute("Test.ON_OWN_PRIVATE")})
        .Private()
        .Method("OnArgument", &Target::OnArgument, {MessageListenerAttribute("Test.ON_ARGUMENT")})
        .Method("Counted", &Target::Counted, {MessageListenerAttribute("Test.ON_COUNTED")})
        .Method("OnTurn", &Target::OnTurn, {MessageListenerAttribute("Test.ON_TURN")})
        .Method("OnFail", &Target::OnFail, {MessageListenerAttribute("Test.ON_FAIL")});
}

namespace {

using BusFixture::trace;

// Owns a bus and two targets. The targets are members so that their addresses stay fixed while the
// bus refers to them.
class Bus : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        bus.logger = std::make_shared<DummyLogger>();
    }
    Listener bus;
    Target first = Named("first"), second = Named("second");

    static Target Named(std::string name) {
        Target t;
        t.name = std::move(name);
        return t;
    }
    // Returns a copy of the trace for this broadcast alone, since the vector is cleared first and
    // will be cleared again by the next call.
    std::vector<std::string> Run(std::string_view message) {
        trace.clear();
        bus.Broadcast(message);
        return trace;
    }
};

// A bus the container has not set up (no logger injected) binds nothing.
TEST_F(Bus, ABusWithNoLoggerIgnoresAddListener) {
    // Objects offered while the logger is missing are not remembered: once it is back, first has
    // to be added again.
    bus.logger = nullptr;
    bus.AddListener(&first);
    EXPECT_TRUE(Run("Test.ON_SPIN").empty());
    bus.logger = std::make_shared<DummyLogger>();
    bus.AddListener(&first);
    EXPECT_FALSE(Run("Test.ON_SPIN").empty());
}

TEST_F(Bus, BindsOwnMethodsOfAnyAccessAndTheBasesNonPrivateOnes) {
    bus.AddListener(&first);
    struct Case {
        const char* message;
        bool bound;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Test.ON_SPIN", true, {"first.spin"}},
        {"Test.ON_ANY", true, {"first.spin"}},  // a method with two tags answers both
        {"Test.ON_OWN_PRIVATE", true, {"first.ownPrivate"}},
        {"Test.ON_BASE", true, {"first.base"}},
        {"Test.ON_BASE_PROTECTED", true, {"first.baseProtected"}},
        {"Test.ON_BASE_PRIVATE", false, {}},
        {"Test.ON_ARGUMENT", false, {}},  // takes a parameter: skipped
        {"Test.ON_TURN", true, {"first.turn"}},
        {"Test.ON_TURN_BASE", false, {}},  // an override is visited once, with its own tags
        {"Test.UNKNOWN", false, {}},
    };
    for (const Case& c : cases) {
        trace.clear();
        // The return value tells whether anyone was bound to the message, so a message without
        // handlers is reported by false and not by an exception.
        EXPECT_EQ(bus.Broadcast(c.message), c.bound) << c.message;
        EXPECT_EQ(trace, c.calls) << c.message;
    }
}

// The tagged method creates the entry for its message, but its int return type keeps it from being
// bound as a handler. Broadcast then finds an entry it cannot call and throws, where a message
// with no entry gives false.
TEST_F(Bus, AValueReturningHandlerLeavesAnEntryWithoutHandlers) {
    bus.AddListener(&first);
    try {
        bus.Broadcast("Test.ON_COUNTED");
        FAIL() << "expected the signature error";
    } catch (const Listener::BroadcastException& error) {
        EXPECT_STREQ(
            error.what(),
            "Broadcasting message \"Test.ON_COUNTED\" but listeners have a different signature than the broadcaster.");
    }
    // Removing by name drops the empty entry.
    bus.RemoveListener("Test.ON_COUNTED", IListener::Handler::Bind(&first, &Target::OnSpin));
    EXPECT_FALSE(bus.Broadcast("Test.ON_COUNTED"));
}

TEST_F(Bus, RegistrationOrderReRegistrationAndRemovalByObject) {
    bus.AddListener(&first);
    bus.AddListener(&second);
    bus.AddListener(&first);  // replaces first's bindings: it now comes after second
    // The repeated AddListener did not bind first twice; it appears once, behind second.
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"second.spin", "first.spin"}));
    bus.RemoveListener(&first);
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"second.spin"}));
    EXPECT_EQ(Run("Test.ON_BASE"), (std::vector<std::string>{"second.base"}));
    bus.RemoveListener(&second);
    EXPECT_FALSE(bus.Broadcast("Test.ON_SPIN"));
    bus.RemoveListener(&second);  // not registered: nothing changes
}

TEST_F(Bus, RemovingOneHandlerByDelegateIdentity) {
    bus.AddListener(&first);
    bus.AddListener(&second);
    // The new delegate matches the bound one because both name the same object and method. Only
    // this message is affected: the same method stays bound under ON_ANY.
    bus.RemoveListener("Test.ON_SPIN", IListener::Handler::Bind(&second, &Target::OnSpin));
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"first.spin"}));
    EXPECT_EQ(Run("Test.ON_ANY"), (std::vector<std::string>{"first.spin", "second.spin"}));
    // Base is given explicitly because the pointer is a Target while the method belongs to Base,
    // so deduction would find two classes.
    bus.RemoveListener("Test.ON_BASE", IListener::Handler::Bind<Base>(&first, &Base::OnBase));
    EXPECT_EQ(Run("Test.ON_BASE"), (std::vector<std::string>{"second.base"}));
}

TEST_F(Bus, ChangesDuringABroadcastCountFromTheNextOne) {
    Target third = Named("third");
    // first unbinds itself and second, and binds third, while ON_SPIN is being broadcast.
    first.onSpin = [&] {
        bus.RemoveListener(&first);
        bus.RemoveListener(&second);
        bus.AddListener(&third);
        bus.Broadcast("Test.ON_BASE");  // a nested broadcast runs to its end first
    };
    bus.AddListener(&first);
    bus.AddListener(&second);
    // The removed second still gets ON_SPIN, because the running broadcast keeps its handlers. The
    // nested ON_BASE starts afresh and sees the changed table, so it reaches third alone.
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"first.spin", "third.base", "second.spin"}));
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"third.spin"}));
}

TEST_F(Bus, AFailingHandlerStopsTheBroadcastAndLeavesTheTable) {
    bus.AddListener(&first);
    bus.AddListener(&second);
    EXPECT_THROW(bus.Broadcast("Test.ON_FAIL"), std::runtime_error);
    // The exception leaves Broadcast before second is called, but both stay bound, as the next
    // broadcast shows.
    EXPECT_EQ(trace, (std::vector<std::string>{"first.fail"}));
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"first.spin", "second.spin"}));
}

TEST_F(Bus, CleanupEmptiesTheBusUntilObjectsAreBoundAgain) {
    bus.AddListener(&first);
    bus.Cleanup();
    // ON_COUNTED is included because its entry without handlers would throw if it were still
    // there; false shows that it was dropped too.
    for (const char* name : {"Test.ON_SPIN", "Test.ON_COUNTED", "Test.ON_BASE"}) EXPECT_FALSE(bus.Broadcast(name));
    bus.AddListener(&first);
    EXPECT_EQ(Run("Test.ON_SPIN"), (std::vector<std::string>{"first.spin"}));
}

TEST_F(Bus, AnUnregisteredTargetIsReportedNotBound) {
    // Has no ENGINE_TYPE entry, so the bus has no method list to walk. The problem is logged and
    // AddListener returns without throwing.
    struct Unregistered {
    } plain;
    engine::LogCapture log;
    bus.AddListener(&plain);
    EXPECT_TRUE(log.Contains("not registered", engine::LogLevel::Error));
}

}  // namespace
