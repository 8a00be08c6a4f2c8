/*
 * Exercises the one shared PBNotificationCenter with receivers that keep each notification and
 * write their names in a common journal, so a test can check content as well as order. The centre
 * outlives the tests, so no receiver may stay attached after one; where a test doesn't detach, the
 * receiver's destruction takes it off. Hooks let a receiver attach, detach, post, destroy or throw
 * from inside a dispatch.
 */
#include "bingo/base/PBNotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int32_t kCode = 20028;
constexpr int32_t kOther = 10018;

// Records what it receives; a hook may act inside OnNotify.
class Receiver : public INotification {
public:
    // The journal is borrowed, not owned: it has to outlive the receiver, so the tests declare it
    // first. With null, the receiver keeps only its own list.
    explicit Receiver(std::vector<std::string>* journal = nullptr, std::string name = "")
        : journal_(journal), name_(name) {}
    void OnNotify(const Notification& notify) override {
        received.push_back(notify);
        if (journal_) journal_->push_back(name_);
        // Runs last, so that a call is already on record when the hook throws or posts again.
        if (hook) hook(notify);
    }
    std::vector<Notification> received;
    std::function<void(const Notification&)> hook;

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

PBNotificationCenter& Centre() { return PBNotificationCenter::Instance(); }

TEST(PBNotificationCenterTest, DeliversInAttachOrderOncePerReceiver) {
    std::vector<std::string> journal;
    Receiver a(&journal, "a"), b(&journal, "b");
    Centre().Attach(&a, kCode);
    Centre().Attach(&b, kCode);
    // Repeating a pair of receiver and code adds nothing and keeps the first place: the post gives
    // a, b and not a, b, a.
    Centre().Attach(&a, kCode);
    Centre().Attach(&a, kOther);
    Centre().PostNotification(this, kCode, int32_t{7});
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    // An ASSERT, because the next lines index the vector and must not run when it is empty.
    ASSERT_EQ(a.received.size(), 1u);
    EXPECT_EQ(a.received[0].m_sender, this);
    EXPECT_EQ(a.received[0].m_data.As<int32_t>(), 7);
    // A post without a payload still arrives, with an m_data that holds no value.
    Centre().PostNotification(nullptr, kOther);
    ASSERT_EQ(a.received.size(), 2u);
    EXPECT_FALSE(a.received[1].m_data.HasValue());
    EXPECT_EQ(a.received[1].m_iMsgCode, kOther);
}

TEST(PBNotificationCenterTest, PayloadsKeepTheirKinds) {
    Receiver r;
    Centre().Attach(&r, kCode);
    Centre().PostNotification(nullptr, kCode, 1.5f);
    Centre().PostNotification(nullptr, kCode, true);
    // The literal arrives as a std::string, not as a character pointer, and is read back as one.
    Centre().PostNotification(nullptr, kCode, "text");
    Centre().PostNotification(Notification(nullptr, kCode, engine::Any(int64_t{9})));
    ASSERT_EQ(r.received.size(), 4u);
    EXPECT_EQ(r.received[0].m_data.As<float>(), 1.5f);
    EXPECT_EQ(r.received[1].m_data.As<bool>(), true);
    EXPECT_EQ(r.received[2].m_data.As<std::string>(), "text");
    EXPECT_EQ(r.received[3].m_data.As<int64_t>(), 9);
}

TEST(PBNotificationCenterTest, DetachingTheLastReceiverRemovesTheCode) {
    Receiver r;
    Centre().Attach(&r, kCode);
    Centre().Detach(&r, kCode);
    // Finds nothing left to remove and must pass without effect, as must the post to a code
    // without receivers below.
    Centre().Detach(&r, kCode);
    EXPECT_FALSE(Centre().HasReceivers(kCode));
    Centre().PostNotification(nullptr, kCode);
    EXPECT_TRUE(r.received.empty());
}

TEST(PBNotificationCenterTest, ChangesDuringADispatchApplyFromTheNextPost) {
    std::vector<std::string> journal;
    Receiver first(&journal, "first"), second(&journal, "second"), late(&journal, "late");
    first.hook = [&](const Notification&) {
        Centre().Detach(&first, kCode);
        Centre().Detach(&second, kCode);  // still called by this post
        Centre().Attach(&late, kCode);    // called from the next post on
    };
    Centre().Attach(&first, kCode);
    Centre().Attach(&second, kCode);
    Centre().PostNotification(nullptr, kCode);
    Centre().PostNotification(nullptr, kCode);
    // The first post walks first and second, as the list stood when it began; the second post
    // finds only late.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "late"}));
    Centre().Detach(&late, kCode);
}

TEST(PBNotificationCenterTest, ANestedPostCompletesFirst) {
    std::vector<std::string> journal;
    Receiver outer(&journal, "outer"), inner(&journal, "inner"), after(&journal, "after");
    // The nested post returns only when its receivers are done, so inner is journalled before
    // after.
    outer.hook = [&](const Notification&) { Centre().PostNotification(nullptr, kOther); };
    Centre().Attach(&outer, kCode);
    Centre().Attach(&after, kCode);
    Centre().Attach(&inner, kOther);
    Centre().PostNotification(nullptr, kCode);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "after"}));
}

// Each dispatch walks the list as it stood when it began, also when a post of the same code runs
// inside it and the list changes meanwhile.
TEST(PBNotificationCenterTest, ANestedPostOfTheSameCodeLeavesTheOuterListAsItWas) {
    std::vector<std::string> journal;
    Receiver a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    bool nested = false;
    a.hook = [&](const Notification&) {
        // The nested post calls a again; without this flag it would post without end.
        if (nested) return;
        nested = true;
        Centre().Attach(&c, kCode);
        Centre().PostNotification(nullptr, kCode);
    };
    Centre().Attach(&a, kCode);
    Centre().Attach(&b, kCode);
    for (int post = 0; post < 2; ++post) {
        journal.clear();
        nested = false;
        // Puts the list back to a, b for each pass; on the first pass c is not attached yet and
        // nothing changes.
        Centre().Detach(&c, kCode);
        Centre().PostNotification(nullptr, kCode);
        // The outer post calls a, whose nested post walks a, b, c; the outer one then goes on to b
        // and does not reach c, which joined after it began.
        EXPECT_EQ(journal, (std::vector<std::string>{"a", "a", "b", "c", "b"})) << post;
    }
    Centre().DetachAll(&a);
    Centre().DetachAll(&b);
    Centre().DetachAll(&c);
}

TEST(PBNotificationCenterTest, AReceiverDestroyedMidDispatchIsNotCalled) {
    std::vector<std::string> journal;
    Receiver killer(&journal, "killer");
    auto victim = std::make_unique<Receiver>(&journal, "victim");
    // Destruction differs from Detach here: a detached receiver is still called by the running
    // post, a destroyed one must be skipped at once.
    killer.hook = [&](const Notification&) { victim.reset(); };
    Centre().Attach(&killer, kCode);
    Centre().Attach(victim.get(), kCode);
    Centre().Attach(victim.get(), kOther);
    Centre().PostNotification(nullptr, kCode);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer"}));
    // The victim was the only receiver of this code, so its destruction has to clear the codes
    // that are not being posted too.
    EXPECT_FALSE(Centre().HasReceivers(kOther));
}

TEST(PBNotificationCenterTest, AFailingReceiverEndsTheDispatch) {
    std::vector<std::string> journal;
    Receiver failing(&journal, "failing"), next(&journal, "next");
    failing.hook = [](const Notification&) { throw std::runtime_error("receiver fault"); };
    Centre().Attach(&failing, kCode);
    Centre().Attach(&next, kCode);
    // The exception passes through the centre to whoever posted, and the receivers further down
    // the list are not called.
    EXPECT_THROW(Centre().PostNotification(nullptr, kCode), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"failing"}));
}

}  // namespace
