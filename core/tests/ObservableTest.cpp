/*
 * Checks how ValueObserver calls value listeners and diff listeners on registration, on a change,
 * on a forced dispatch and after removal by owner. The fixture's listeners append formatted lines
 * to one shared trace, so an expected vector proves the order of calls as well as their arguments.
 * Registration itself already calls the listener, so the trace is cleared where only later calls
 * matter. Further cases cover absent values, changes made from inside a listener, and listeners
 * that throw.
 */
#include "core/ValueObserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Meter {
    std::vector<std::string>* trace;
    void OnValue(const int& v) { trace->push_back("value " + std::to_string(v)); }
    void OnDiff(const int& now, const int& before) {
        trace->push_back("diff " + std::to_string(now) + "<-" + std::to_string(before));
    }
};

class Observable : public ::testing::Test {
protected:
    std::vector<std::string> trace;
    Meter meter{&trace};
    ValueObserver<int> observer{5};
    // Builds a new listener on each call, so a removal has to match an earlier registration by
    // owner and bound target, not by being the same object.
    ValueObserver<int>::ValueListener Value() {
        return ValueObserver<int>::ValueListener::Bind(&meter, &Meter::OnValue);
    }
    ValueObserver<int>::DiffListener Diff() { return ValueObserver<int>::DiffListener::Bind(&meter, &Meter::OnDiff); }
};

TEST_F(Observable, ListenersStartFromTheCurrentValueAndHearChangesValueFirst) {
    observer.AddListener(&meter, Diff());
    observer.AddListener(&meter, Value());
    EXPECT_EQ(trace, (std::vector<std::string>{"diff 5<-5", "value 5"}));
    trace.clear();
    observer.SetValue(5);  // the value it holds: nobody is called
    observer.SetValue(8);
    // The diff listener was registered first, yet value listeners run ahead of it.
    EXPECT_EQ(trace, (std::vector<std::string>{"value 8", "diff 8<-5"}));
    trace.clear();
    // Dispatch announces without a change, so the earlier value has already caught up: 8<-8, not
    // 8<-5.
    observer.Dispatch();
    EXPECT_EQ(trace, (std::vector<std::string>{"value 8", "diff 8<-8"}));
}

TEST_F(Observable, OwnersWithdrawTheirListeners) {
    int other = 0;
    observer.AddListener(&meter, Value());
    observer.AddListener(&meter, Value());
    observer.AddListener(&meter, Diff());
    observer.RemoveListener(&other, Value());  // wrong owner: nothing changes
    trace.clear();
    observer.SetValue(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"value 1", "value 1", "diff 1<-5"}));
    // Two equal registrations exist and one removal takes away just one, which leaves a single
    // "value 2".
    observer.RemoveListener(&meter, Value());
    trace.clear();
    observer.SetValue(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"value 2", "diff 2<-1"}));
    observer.RemoveAllListeners(&meter);
    trace.clear();
    observer.SetValue(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(observer.Value(), 3);
}

TEST(ObservableAbsent, AbsentValuesCompareAsAbsent) {
    ValueObserver<std::optional<int>> observer;
    std::vector<std::string> trace;
    auto show = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("none"); };
    observer.AddListener(&trace, ValueObserver<std::optional<int>>::DiffListener(
                                     [&](const std::optional<int>& now, const std::optional<int>& before) {
                                         trace.push_back(show(now) + "<-" + show(before));
                                     }));
    observer.SetValue(std::nullopt);  // absent to absent: nobody
    observer.SetValue(4);
    observer.SetValue(std::nullopt);
    EXPECT_EQ(trace, (std::vector<std::string>{"none<-none", "4<-none", "none<-4"}));

    ValueObserver<std::shared_ptr<int>> pointer;
    int calls = 0;
    pointer.AddListener(
        &calls, ValueObserver<std::shared_ptr<int>>::ValueListener([&](const std::shared_ptr<int>&) { ++calls; }));
    // A default shared_ptr is already null, so this is no change and the one call counted is the
    // registration's.
    pointer.SetValue(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(Observable, NestedChangesAndListChangesDuringAnAnnouncement) {
    ValueObserver<int>::ValueListener late([&](const int& v) { trace.push_back("late " + std::to_string(v)); });
    bool nested = false;
    observer.AddListener(&meter, ValueObserver<int>::ValueListener([&](const int& v) {
        trace.push_back("first " + std::to_string(v));
        // The registration call passes 5, so this branch waits for SetValue(6).
        if (v == 6 && !nested) {
            nested = true;
            observer.AddListener(&meter, late);  // called at once, then from the next announcement
            observer.SetValue(7);                // a nested announcement runs to its end first
        }
    }));
    observer.AddListener(&meter, Value());
    trace.clear();
    observer.SetValue(6);
    // The outer pass resumes with its own 6 although the observer already holds 7, and late, added
    // during that pass, is not called by it.
    EXPECT_EQ(trace, (std::vector<std::string>{"first 6", "late 6", "first 7", "value 7", "late 7", "value 6"}));
    EXPECT_EQ(observer.Value(), 7);
}

TEST_F(Observable, AFailingListenerStopsTheAnnouncementButTheValueStays) {
    observer.AddListener(&meter, ValueObserver<int>::ValueListener([](const int& v) {
        if (v == 9) throw std::runtime_error("listener failed");
    }));
    observer.AddListener(&meter, Value());
    trace.clear();
    // The value is stored before the listeners run, so it survives the throw, while the recording
    // listener behind the failing one is not reached.
    EXPECT_THROW(observer.SetValue(9), std::runtime_error);
    EXPECT_EQ(observer.Value(), 9);
    EXPECT_TRUE(trace.empty());

    // A listener that fails on its registration call is not registered.
    ValueObserver<int>::ValueListener refuses([](const int&) { throw std::runtime_error("no"); });
    EXPECT_THROW(observer.AddListener(&meter, refuses), std::runtime_error);
    observer.RemoveListener(&meter, Value());
    // The listener that throws only at 9 is still registered; had the refused one been kept, this
    // call would throw.
    EXPECT_NO_THROW(observer.SetValue(10));
}

}  // namespace
