/*
 * Checks that a progress value set on the loading proxy reaches two receivers: a scene object
 * listening on the message bus and a callback registered with the game bridge. The bus carries
 * only the notice, so Bar reads the value back from the proxy, while the callback takes it from
 * the first event argument. Releasing the bridge ends the callback's part, and the test sets one
 * more value afterwards to prove it.
 */
#include "app/bridge/GameBridge.h"
#include "core/DummyLogger.h"
#include "core/Listener.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"
#include "slot/framework/LoadingProxy.h"

#include <gtest/gtest.h>

namespace LoadingFixture {

// A game-scene view that redraws its bar on the progress notice.
struct Bar {
    std::shared_ptr<Korvane::Slot::LoadingProxy> proxy;
    std::vector<float> shown;
    void OnProgress() { shown.push_back(proxy->Progress()); }
};

}  // namespace LoadingFixture

ENGINE_TYPE(LoadingFixture::Bar, "LoadingFixture.Bar") {
    type.Method("OnProgress", &LoadingFixture::Bar::OnProgress,
                {MessageListenerAttribute(Korvane::Slot::LoadingProxy::ON_PROGRESS_UPDATE)});
}

namespace {

using Korvane::Slot::SlotGameToLobbyUpdate;

class LoadingProxyTest : public enginetest::EngineFixture {
protected:
    void TearDown() override {
        // The registered callback captures a vector local to the test by reference, so the hook
        // must be gone before a later test sets progress. TearDown also runs when an assertion
        // ends the test early.
        GameBridge::Instance()->OnRelease();
        EngineFixture::TearDown();
    }
};

TEST_F(LoadingProxyTest, ProgressReachesTheGameSceneAndTheLobbyWhileTheBridgeHoldsItsHook) {
    std::vector<float> reported;
    GameBridge::Instance()->RegisterGameToLobbyEvent(
        [&reported](SlotGameToLobbyUpdate evt, const engine::ObjectArray& obj) {
            if (evt == SlotGameToLobbyUpdate::ON_LOADING_UPDATE) reported.push_back(obj.at(0).As<float>());
        },
        [] { return int64_t{0}; });

    auto proxy = std::make_shared<Korvane::Slot::LoadingProxy>();
    auto bus = std::make_shared<Listener>();
    bus->logger = std::make_shared<DummyLogger>();
    proxy->listener = bus;
    LoadingFixture::Bar bar{proxy, {}};
    bus->AddListener(&bar);

    proxy->SetProgress(0.456f);
    proxy->SetProgress(1.0f);
    // The floats are compared exactly, so neither path may round: 0.456 has to arrive as 0.456f
    // and not as a whole percent.
    EXPECT_EQ(bar.shown, (std::vector<float>{0.456f, 1.0f}));
    EXPECT_EQ(reported, (std::vector<float>{0.456f, 1.0f}));

    GameBridge::Instance()->OnRelease();  // gone home: the lobby hears nothing more
    proxy->SetProgress(0.5f);
    EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
