/*
 * Exercises the event channels handed out by EventManager: registering, removing and dispatching
 * callbacks, and what a dispatch does when the registrations change or a callback throws. Panel
 * objects and lambdas append names to a trace vector, so comparing that vector with an expected
 * list checks both which callbacks ran and in what order. The channels are shared static state, so
 * the fixture rebuilds them with ExInitialize before each of its tests takes the user channel. A
 * channel reference taken before such a rebuild must not be used after it.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Common::Event;
using EventTable::UserUpdate;

namespace {

// Stands in for a subscriber object. It borrows the trace vector, so the vector has to outlive the
// panel and any dispatch that reaches it.
struct Panel {
    std::vector<std::string>* trace;
    std::string name;
    void OnMoney(const EventParam&) { trace->push_back(name); }
    void OnLevel(const EventParam&) { trace->push_back(name + ":level"); }
    // Builds a new delegate on every call. Lookup and removal still match an earlier one, because
    // bound delegates compare by object and method.
    EventCallback Money() { return EventCallback::Bind(this, &Panel::OnMoney); }
};

class EventChannel : public ::testing::Test {
protected:
    // Static so that it can initialise the reference member below. The rebuild comes first, so
    // callbacks left by an earlier test, whose captured objects are gone, cannot be dispatched
    // here.
    static EventTable::UserDataEvent& FreshChannel() {
        EventManager::ExInitialize();
        return *EventManager::UserEvent();
    }
    EventTable::UserDataEvent& channel = FreshChannel();
    std::vector<std::string> trace;
    // Both panels write to the same vector, which is what makes the order between them visible.
    Panel a{&trace, "a"}, b{&trace, "b"};
};

TEST(EventManagerChannels, ExInitializeCreatesEightEmptyChannelsAndReplacesThem) {
    EventManager::ExInitialize();
    auto* first = EventManager::UserEvent();
    ASSERT_TRUE(first && EventManager::LobbyEvent() && EventManager::SlotGameToLobbyEvent() &&
                EventManager::BingoGameToLobbyEvent() && EventManager::TimeRewardsEvent() &&
                EventManager::BigWheelEvent() && EventManager::PiggyBankEvent() && EventManager::DeepLinkEvent());
    int calls = 0;
    // Registered on the channel that the second ExInitialize replaces. The channel must be fetched
    // again afterwards, as the dispatch below does.
    EventManager::LobbyEvent()->AddCallback(EventTable::LobbyUpdate::Home, [&](const EventParam&) { ++calls; });
    EventManager::ExInitialize();
    EventManager::LobbyEvent()->DispatchCallback(EventTable::LobbyUpdate::Home, nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EventManager::LobbyEvent()->Count(), 0);
}

TEST_F(EventChannel, CallbacksRunInRegistrationOrderAndDuplicatesCount) {
    channel.AddCallback(UserUpdate::MONEY, a.Money());
    channel.AddCallback(UserUpdate::MONEY, b.Money());
    channel.AddCallback(UserUpdate::MONEY, a.Money());
    channel.AddCallback(UserUpdate::LEVEL, EventCallback::Bind(&a, &Panel::OnLevel));
    // Count is the number of event keys that have callbacks, not the number of callbacks: three
    // under MONEY and one under LEVEL give 2.
    EXPECT_EQ(channel.Count(), 2);
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));

    // Removal takes the most recent equal registration; the entry goes with its last callback.
    trace.clear();
    channel.RemoveCallback(UserUpdate::MONEY, a.Money());
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    // From a, b, a the last a was taken. Had the first one gone, the trace would read b, a.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    channel.RemoveCallback(UserUpdate::MONEY, a.Money());
    channel.RemoveCallback(UserUpdate::MONEY, b.Money());
    EXPECT_EQ(channel.Count(), 1);
    EXPECT_FALSE(channel.CheckCallBackIsExist(UserUpdate::MONEY, b.Money()));
    channel.RemoveCallback(UserUpdate::EXP, b.Money());  // nothing registered: no effect
    channel.DispatchCallback(UserUpdate::EXP, nullptr);
    EXPECT_EQ(channel.Count(), 1);
}

TEST_F(EventChannel, GuardedRegistrationWithAFreshDelegateRegistersOnceButClosuresAreDistinct) {
    for (int i = 0; i < 2; ++i)
        if (!channel.CheckCallBackIsExist(UserUpdate::MONEY, a.Money()))
            channel.AddCallback(UserUpdate::MONEY, a.Money());
    // A lambda has no object and method to compare, so the guard used above cannot recognise it,
    // and a caller who wants to remove it must keep the EventCallback.
    channel.AddCallback(UserUpdate::MONEY, [this](const EventParam&) { trace.push_back("closure"); });
    EXPECT_FALSE(channel.CheckCallBackIsExist(UserUpdate::MONEY, [](const EventParam&) {}));
    channel.AddCallback(UserUpdate::MONEY, EventCallback());  // an absent callback is not stored
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "closure"}));
}

TEST_F(EventChannel, EveryCallbackSeesTheSameArrayAndNoneStaysNone) {
    std::vector<int> seen;
    channel.AddCallback(UserUpdate::EXP, [&](const EventParam& p) {
        // The first callback reads 1 and then writes 7 into the array; the second one reads 7
        // because both receive the same array.
        seen.push_back(p->at(0).As<int>());
        (*p)[0] = engine::Any(7);
    });
    channel.AddCallback(UserUpdate::EXP, [&](const EventParam& p) { seen.push_back(p->at(0).As<int>()); });
    channel.DispatchCallback(UserUpdate::EXP, engine::ObjectArray{engine::Any(1)});
    EXPECT_EQ(seen, (std::vector<int>{1, 7}));

    int nones = 0;
    // Adds 1 when the argument arrives as null, so 2 means that neither callback was given an
    // empty array instead.
    channel.AddCallback(UserUpdate::MONEY, [&](const EventParam& p) { nones += p == nullptr; });
    channel.AddCallback(UserUpdate::MONEY, [&](const EventParam& p) { nones += p == nullptr; });
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    EXPECT_EQ(nones, 2);
}

TEST_F(EventChannel, ChangesDuringADispatchCountFromTheNextOne) {
    // Declared before they are assigned because the first lambda captures them by reference and
    // reads them when it runs. They must stay alive through both dispatches.
    EventCallback self, later, added;
    self = EventCallback([&](const EventParam&) {
        trace.push_back("self");
        channel.RemoveCallback(UserUpdate::MONEY, self);
        channel.RemoveCallback(UserUpdate::MONEY, later);
        channel.AddCallback(UserUpdate::MONEY, added);
        // A nested dispatch runs to its end inside this callback.
        channel.DispatchCallback(UserUpdate::LEVEL, nullptr);
    });
    later = EventCallback([&](const EventParam&) { trace.push_back("later"); });
    added = EventCallback([&](const EventParam&) { trace.push_back("added"); });
    channel.AddCallback(UserUpdate::LEVEL, [&](const EventParam&) { trace.push_back("nested"); });
    channel.AddCallback(UserUpdate::MONEY, self);
    channel.AddCallback(UserUpdate::MONEY, later);

    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    // The removed callback still runs and the added one does not, since the running dispatch keeps
    // the list it started with. The nested LEVEL dispatch finishes before later gets its turn.
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "nested", "later"}));
    trace.clear();
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"added"}));
}

TEST_F(EventChannel, AFailingCallbackStopsTheDispatchAndReachesTheRaiser) {
    channel.AddCallback(UserUpdate::MONEY, a.Money());
    channel.AddCallback(UserUpdate::MONEY, [](const EventParam&) { throw std::runtime_error("broken panel"); });
    channel.AddCallback(UserUpdate::MONEY, b.Money());
    EXPECT_THROW(channel.DispatchCallback(UserUpdate::MONEY, nullptr), std::runtime_error);
    // Panel b comes after the throwing callback and is not reached, yet its registration survives,
    // as the next check shows.
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(channel.CheckCallBackIsExist(UserUpdate::MONEY, b.Money()));
}

TEST_F(EventChannel, RemoveAllCallbacksEmptiesTheChannel) {
    channel.AddCallback(UserUpdate::MONEY, a.Money());
    // The event key and the bound method are independent, so the MONEY handler may also sit under
    // LEVEL. Two keys are filled to show that both go.
    channel.AddCallback(UserUpdate::LEVEL, b.Money());
    channel.RemoveAllCallbacks();
    EXPECT_EQ(channel.Count(), 0);
    channel.DispatchCallback(UserUpdate::MONEY, nullptr);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
