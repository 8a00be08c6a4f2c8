/*
 * Checks that a callable made by WeakBind reaches its object while that object lives and does
 * nothing afterwards. Counter records the calls that arrive, and the tests compare that record
 * with what they sent. The cases cover storage in different wrappers, argument forwarding, and
 * destruction from inside a bound call.
 */
#include "EngineTestSupport.h"

#include "engine/object/Behaviour.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/Delegate.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

class Counter : public Behaviour {
public:
    std::vector<std::string> calls;

    void Bump() { calls.push_back("Bump"); }
    // Taking the unique_ptr by value means the binding compiles only if it moves the argument
    // through.
    void Take(std::unique_ptr<int> value, const std::string& label) {
        calls.push_back(label + "=" + std::to_string(*value));
    }
    bool Answer(int value) {
        calls.push_back("Answer " + std::to_string(value));
        return true;
    }
    // Being const, this can be bound through a pointer to const, so its counter has to be mutable.
    void Peek() const { ++peeks; }
    mutable int peeks = 0;
};

class WeakBindTest : public enginetest::EngineFixture {
protected:
    Counter* MakeCounter() { return GameObject::Create("Counter")->AddComponent<Counter>(); }
};

TEST_F(WeakBindTest, CallsReachTheObjectWhileItLivesAndAreDroppedOnceItIsDestroyed) {
    Counter* counter = MakeCounter();
    std::function<void()> method = WeakBind(counter, &Counter::Bump);
    std::function<void()> lambda = WeakBind(counter, [](Counter& live) { live.calls.push_back("lambda"); });
    Delegate<void()> delegate = WeakBind(counter, &Counter::Bump);
    auto bound = WeakBind(counter, &Counter::Bump);

    method();
    lambda();
    delegate();
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"Bump", "lambda", "Bump"}));
    EXPECT_TRUE(bound.Alive());

    // From here on counter dangles, so the test looks only at bound and no longer reads calls.
    Object::DestroyImmediate(counter->gameObject());
    EXPECT_FALSE(bound.Alive());
    method();  // each would touch freed memory if it reached the object
    lambda();
    delegate();
    bound();
}

TEST_F(WeakBindTest, ArgumentsAreForwardedAndTheCallReturnsNothing) {
    Counter* counter = MakeCounter();
    auto take = WeakBind(counter, &Counter::Take);
    take(std::make_unique<int>(7), std::string("moved"));
    auto answer = WeakBind(counter, &Counter::Answer);
    // decltype does not run the call, so no "Answer 1" appears in the record below.
    static_assert(std::is_void_v<decltype(answer(1))>);
    answer(3);
    auto withArgs = WeakBind(
        counter, [](Counter* live, int a, const std::string& b) { live->calls.push_back(b + std::to_string(a)); });
    withArgs(5, "pointer ");
    const Counter* constant = counter;
    WeakBind(constant, &Counter::Peek)();

    EXPECT_EQ(counter->calls, (std::vector<std::string>{"moved=7", "Answer 3", "pointer 5"}));
    EXPECT_EQ(counter->peeks, 1);
}

TEST_F(WeakBindTest, ACallThatDestroysTheObjectIsSafeToRepeat) {
    Counter* counter = MakeCounter();
    // The count lives outside the Counter, so it can still be read after the object is gone.
    int reached = 0;
    auto destroy = WeakBind(counter, [&reached](Counter& live) {
        ++reached;
        Object::DestroyImmediate(live.gameObject());
    });
    destroy();
    // The first call destroyed the object, so this one is dropped and reached stays at 1.
    destroy();
    EXPECT_EQ(reached, 1);
}

}  // namespace
