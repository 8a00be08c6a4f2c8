/*
 * Exercises the command, model, mediator, pool and MonoListener bases on real scene objects. The
 * small fixture types are described to the reflection system by ENGINE_TYPE, whose attributes say
 * which fields are injected and which methods listen for a message. The tests then drive lifecycle
 * calls such as Setup, DoReset, Register and Sleep, broadcast one shared message on the bus, and
 * read a counter to learn who is bound at that moment. Order matters throughout, since the same
 * broadcast is heard or missed depending on the calls before it.
 */
#include "core/Listener.h"
#include "core/MessageListenerAttribute.h"
#include "engine/device/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IPoolManager.h"
#include "slot/framework/bases/IPoolable.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "ui/core/QORException.h"

#include <stdexcept>
#include <vector>

namespace BasesFixture {

// Shared by the listener attributes and the broadcasts, so a count that stays put means an unbound
// handler, not a mistyped message.
constexpr const char* PING = "BasesFixture.PING";

// Counts the pings it hears; finishes inside Execute when asked to.
struct PingCmd : Korvane::ICommand {
    int heard = 0;
    bool finishAtOnce = false;
    void Execute(engine::Behaviour*) override {
        // Marks the job complete before Execute returns, so the command is already deaf when its
        // caller goes on.
        if (finishAtOnce) SetisJobComplete(true);
    }
    void OnPing() { ++heard; }
};

// Counts Setup calls, which tells one shared model set up once from a model set up again at each
// injection.
struct CounterProxy : Korvane::IProxy {
    int setups = 0;
    void Setup() override {
        IProxy::Setup();
        ++setups;
    }
};

struct BrokenProxy : Korvane::IProxy {
    void Setup() override {
        IProxy::Setup();
        // Thrown after the base Setup has run; the test looks for this text in the log.
        throw std::runtime_error("no settings yet");
    }
};

// A plain struct, neither view nor component: its reflected "inject" fields are enough for
// Injector::Inject to fill it.
struct Holder {
    std::shared_ptr<CounterProxy> counter;
    std::shared_ptr<BrokenProxy> broken;
};

struct PingMediator : Korvane::IMediator {
    int heard = 0;
    void OnPing() { ++heard; }
};

// A view as slot titles write them: injected when created, registered while enabled.
class PingView : public engine::Behaviour, public Korvane::IView {
public:
    std::shared_ptr<PingMediator> mediator;

protected:
    // Injection has to come before OnEnable, which dereferences mediator without a check.
    void Awake() override { Injector::Inject(this); }
    void OnEnable() override { mediator->Register(this); }
    // The mediator is shared between views, so this also cuts off any other PingView that is still
    // enabled.
    void OnDisable() override { mediator->Deregister(this); }
};

// A view of another kind than PingView.
class OtherView : public engine::Behaviour, public Korvane::IView {};

// Keeps its PingView, noting at each registration's hook whether it holds one.
struct KeepingMediator : Korvane::Slot::KeptViewMediator<Korvane::IMediator, PingView> {
    // Gains one entry for each Register and none for Deregister, so it records the order of
    // registrations too.
    std::vector<bool> keptAtHook;

protected:
    void AfterRegister() override { keptAtHook.push_back(static_cast<bool>(view)); }
};

class Chip : public Korvane::IPoolable {};

}  // namespace BasesFixture

using namespace BasesFixture;

ENGINE_TYPE(BasesFixture::PingCmd, "BasesFixture.PingCmd") {
    // The attribute is what ties OnPing to the message; the tests never subscribe the method by
    // hand.
    type.Base<Korvane::ICommand>().Method("OnPing", &PingCmd::OnPing, {MessageListenerAttribute(PING)});
}
ENGINE_TYPE(BasesFixture::CounterProxy, "BasesFixture.CounterProxy") { type.Base<Korvane::IProxy>(); }
ENGINE_TYPE(BasesFixture::BrokenProxy, "BasesFixture.BrokenProxy") { type.Base<Korvane::IProxy>(); }
ENGINE_TYPE(BasesFixture::Holder, "BasesFixture.Holder") {
    type.Field("counter", &Holder::counter, {{"inject"}}).Field("broken", &Holder::broken, {{"inject"}});
}
ENGINE_TYPE(BasesFixture::PingMediator, "BasesFixture.PingMediator") {
    type.Base<Korvane::IMediator>().Method("OnPing", &PingMediator::OnPing, {MessageListenerAttribute(PING)});
}
ENGINE_TYPE(BasesFixture::PingView, "BasesFixture.PingView") {
    type.Base<engine::Behaviour>().Implements<Korvane::IView>().Field("mediator", &PingView::mediator, {{"inject"}});
}
ENGINE_TYPE(BasesFixture::Chip, "BasesFixture.Chip") { type.Base<Korvane::IPoolable>(); }
ENGINE_TYPE(BasesFixture::OtherView, "BasesFixture.OtherView") {
    type.Base<engine::Behaviour>().Implements<Korvane::IView>();
}

namespace {

class BasesTest : public slottest::SlotSceneFixture {
protected:
    std::shared_ptr<IListener> Bus() { return Shared<IListener>(); }
    // Sets the flags before Setup and returns the command without resetting it, so it hears
    // nothing until the test calls DoReset.
    std::shared_ptr<PingCmd> MakeCommand(bool lazy, bool persistent) {
        auto cmd = std::make_shared<PingCmd>();
        cmd->isLazy = lazy;
        cmd->isPersistent = persistent;
        cmd->Setup();
        return cmd;
    }
};

TEST_F(BasesTest, ACommandIsSetUpThroughTheContainerAndHearsTheBusFromResetUntilItsJobIsComplete) {
    auto cmd = MakeCommand(false, false);
    // Asserted, not expected, because the following lines dereference both pointers.
    ASSERT_TRUE(cmd->listener && cmd->logger);
    EXPECT_EQ(cmd->listener, Bus());
    EXPECT_EQ(cmd->logger->Context(), "BasesFixture.PingCmd");

    Bus()->Broadcast(PING);
    EXPECT_EQ(cmd->heard, 0) << "deaf until its state resets it";
    cmd->DoReset();
    cmd->Execute(nullptr);
    Bus()->Broadcast(PING);
    EXPECT_EQ(cmd->heard, 1);
    EXPECT_FALSE(cmd->isJobComplete());
    cmd->SetisJobComplete(true);
    Bus()->Broadcast(PING);
    EXPECT_EQ(cmd->heard, 1) << "a finished command hears nothing";
    EXPECT_TRUE(cmd->isJobComplete());

    auto quick = MakeCommand(false, false);
    quick->finishAtOnce = true;
    // DoReset binds the handler, but Execute completes the job at once, so the broadcast after it
    // leaves the count at 0.
    quick->DoReset();
    quick->Execute(nullptr);
    Bus()->Broadcast(PING);
    EXPECT_EQ(quick->heard, 0);
}

TEST_F(BasesTest, LazyAndPersistentCommandsKeepHearingAsTheirFlagsSay) {
    struct Case {
        bool lazy, persistent;
        // Expected completion right after Execute. finishAtOnce stays false in this test, so a
        // true here comes from the lazy flag alone.
        bool completeAtOnce;
        int heardAfterSleep;  // pings heard after Sleep (one ping before, one after)
    } cases[] = {
        {false, false, false, 1},
        {true, false, true, 1},
        {false, true, false, 2},
        {true, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lazy " << c.lazy << " persistent " << c.persistent);
        auto cmd = MakeCommand(c.lazy, c.persistent);
        cmd->DoReset();
        cmd->DoReset();  // entering twice binds each handler once
        cmd->Execute(nullptr);
        EXPECT_EQ(cmd->isJobComplete(), c.completeAtOnce);
        Bus()->Broadcast(PING);
        EXPECT_EQ(cmd->heard, 1) << "a lazy command still hears after counting as complete";
        // Sleep unbinds a command unless it is persistent. The lazy, non-persistent row stays at
        // 1, while the lazy, persistent one goes on to 2.
        cmd->Sleep();
        Bus()->Broadcast(PING);
        EXPECT_EQ(cmd->heard, c.heardAfterSleep);
        // Persistent rows are still bound here; without this call the next ping would take them
        // from 2 to 3.
        cmd->SetisJobComplete(true);  // deaf at last, persistent or not
        Bus()->Broadcast(PING);
        EXPECT_EQ(cmd->heard, c.heardAfterSleep);
    }
}

TEST_F(BasesTest, AModelIsMadeOnceOnFirstInjectionAndAFailingSetupIsLoggedButTheModelIsStillUsed) {
    Holder one, two;
    Injector::Inject(&one);
    // The second holder receives the models made for the first, so setups stays at 1 after two
    // injections.
    Injector::Inject(&two);
    ASSERT_TRUE(one.counter && one.broken);
    EXPECT_EQ(one.counter, two.counter);
    EXPECT_EQ(one.counter->setups, 1);
    EXPECT_EQ(one.counter->logger->Context(), "BasesFixture.CounterProxy");
    // A model whose Setup threw is kept and shared like any other, not made anew for the next
    // holder. The exception does not leave Inject; it ends up as a warning in the log.
    EXPECT_EQ(one.broken, two.broken);
    EXPECT_TRUE(log.Contains("no settings yet", engine::LogLevel::Warning));
}

TEST_F(BasesTest, AMediatorHearsWhileItsViewIsEnabledAndTheFirstOfTwoViewsToGoSilencesIt) {
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    // AddComponent on an active object has already run Awake and OnEnable when it returns, so the
    // mediator is injected and registered without further calls.
    auto* a = first->AddComponent<PingView>();
    auto* b = second->AddComponent<PingView>();
    ASSERT_TRUE(a->mediator);
    EXPECT_EQ(a->mediator, b->mediator);
    Bus()->Broadcast(PING);
    EXPECT_EQ(a->mediator->heard, 1) << "registered twice, bound once";
    // The first view is still enabled, yet the shared mediator goes deaf and the count stays at 1.
    // Enabling the second view again binds it once more, and the next ping makes 2.
    second->SetActive(false);
    Bus()->Broadcast(PING);
    EXPECT_EQ(a->mediator->heard, 1);
    second->SetActive(true);
    Bus()->Broadcast(PING);
    EXPECT_EQ(a->mediator->heard, 2);
    engine::Object::DestroyImmediate(first);
    engine::Object::DestroyImmediate(second);
}

TEST_F(BasesTest, AKeptViewMediatorHoldsTheLastViewOfItsKindUntilThatViewLeavesAndHooksOnceItIsKept) {
    engine::GameObject* mineObject = engine::GameObject::Create("Mine");
    engine::GameObject* otherObject = engine::GameObject::Create("Other");
    auto* mine = mineObject->AddComponent<PingView>();
    auto* other = otherObject->AddComponent<OtherView>();
    // Separate from the PingMediator that the view injects and registers with by itself, so only
    // the explicit calls below affect this one.
    KeepingMediator mediator;
    mediator.Register(mine);
    EXPECT_EQ(mediator.view.Get(), mine);
    mediator.Deregister(other);
    EXPECT_EQ(mediator.view.Get(), mine) << "another view leaving leaves it";
    mediator.Register(other);
    EXPECT_FALSE(mediator.view) << "the last view registered is of another kind";
    mediator.Register(mine);
    mediator.Deregister(mine);
    EXPECT_FALSE(mediator.view);
    // Registering mine, other, then mine again gives true, false, true. The hook runs after the
    // view has been stored or cleared; were it called earlier, the first entry would be false.
    EXPECT_EQ(mediator.keptAtHook, (std::vector<bool>{true, false, true}));
    engine::Object::DestroyImmediate(mineObject);
    engine::Object::DestroyImmediate(otherObject);
}

TEST_F(BasesTest, APoolGrowsPastItsSizeAndRecycleAllReturnsOnlyTheActiveInstances) {
    engine::GameObject* templateObject = engine::GameObject::Create("ChipTemplate");
    Chip* chipTemplate = templateObject->AddComponent<Chip>();
    engine::GameObject* poolObject = engine::GameObject::Create("ChipPool");
    auto* pool = poolObject->AddComponent<Korvane::IPoolManager>();
    // Must be set before Setup, which fills the pool with 20 instances of it.
    pool->poolableTemplate = chipTemplate;
    pool->Setup();
    EXPECT_EQ(pool->pool.size(), 20u);
    EXPECT_EQ(poolObject->transform()->childCount(), 20);

    std::vector<Chip*> out;
    // One more than the pool holds: the first 20 calls empty it and the 21st makes a new instance,
    // also parented under the pool object.
    for (int i = 0; i < 21; ++i) out.push_back(pool->Get<Chip>());
    EXPECT_EQ(pool->poolUsingCount(), 21);
    EXPECT_TRUE(pool->pool.empty());
    EXPECT_EQ(poolObject->transform()->childCount(), 21);
    for (Chip* chip : out) {
        EXPECT_TRUE(chip->gameObject()->activeSelf());
        EXPECT_EQ(chip->manager.Get(), pool);
    }

    out[0]->Dispose();
    out[1]->Dispose();
    EXPECT_EQ(pool->poolUsingCount(), 19);
    // 21 taken less 2 disposed leaves 19 in use. Returning just those gives 2 + 19 = 21 in the
    // pool; returning the first two again would give 23.
    pool->RecycleAll();
    EXPECT_EQ(pool->poolUsingCount(), 0) << "the two already back are not returned again";
    EXPECT_EQ(pool->pool.size(), 21u);
    EXPECT_EQ(pool->Get<Chip>(), out[0]) << "oldest first";

    // A moved instance goes back under the pool.
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    // Oldest first makes this the chip also held in out[1], which was disposed second. The chip
    // out[2] pointed to before stays in the pool.
    out[2] = pool->Get<Chip>();
    out[2]->transform()->SetParent(elsewhere->transform());
    // The chip sits under another parent at this point, so the check proves that it is both moved
    // back and deactivated.
    out[2]->DisposeToRoot();
    EXPECT_EQ(out[2]->transform()->parent(), poolObject->transform());
    EXPECT_FALSE(out[2]->gameObject()->activeSelf());
    EXPECT_THROW(pool->Get<PingView>(), std::logic_error);

    engine::Object::DestroyImmediate(poolObject);
    engine::Object::DestroyImmediate(templateObject);
    engine::Object::DestroyImmediate(elsewhere);
}

TEST_F(BasesTest, MonoListenerIsFoundInTheSceneRaisesPauseAndDestroyAndIsMissedWithAnError) {
    // Cleared so that no instance remembered from earlier can satisfy the lookup and hide the
    // error.
    Korvane::MonoListener::instance = nullptr;
    EXPECT_THROW(
        {
            try {
                Korvane::MonoListener::GetInstance();
            } catch (const QORException& error) {
                EXPECT_STREQ(error.what(), "[MonoListener] Can't find MonoListener at scene");
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been compared.
                throw;
            }
        },
        QORException);

    engine::GameObject* host = engine::GameObject::Create("MonoListener");
    auto* mono = host->AddComponent<Korvane::MonoListener>();
    // Cleared again once the component exists, which forces GetInstance to search instead of
    // returning a stored pointer.
    Korvane::MonoListener::instance = nullptr;
    EXPECT_EQ(Korvane::MonoListener::GetInstance(), mono) << "found by searching the loaded scenes";

    std::vector<std::string> heard;
    // The handlers capture heard by reference, so it has to outlive the host, whose destruction
    // still adds an entry.
    mono->onApplicationPause.Add([&] { heard.push_back("pause"); });
    mono->onDestroy.Add([&] { heard.push_back("destroy"); });
    engine::Application::SetPaused(true);
    // Resuming raises the same event as pausing, hence two "pause" entries before "destroy".
    engine::Application::SetPaused(false);
    engine::Object::DestroyImmediate(host);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "pause", "destroy"}));
    EXPECT_FALSE(Korvane::MonoListener::instance);
}

}  // namespace
