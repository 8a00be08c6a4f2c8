/*
 * Sends requests through the network proxy in a started game scene and checks which canned replies
 * of the demo view come back in the proxy's response queue. The fixture builds an inactive view,
 * gives it its label and then activates it, so the view starts with its fields in place. Tests
 * that send requests call Connect first, which fills the reply lists and opens the proxy; Ask then
 * sends one code and takes out the reply. The transport is named by a virtual method, so the last
 * test reuses the same set-up with another transport.
 */
#include "engine/loop/Engine.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/net/NetworkTestHandler.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/DemoView.h"

namespace {

using Korvane::Slot::DemoView;
using Korvane::Slot::NetworkProxy;

// Copies the bytes without a terminating zero. An empty string gives an asset with no bytes, not a
// null pointer, which the unreadable-reply test relies on.
std::shared_ptr<engine::TextAsset> Text(const std::string& text) {
    return std::make_shared<engine::TextAsset>("reply", std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Spin(const std::string& code, const std::string& gameSeq) {
    return R"({"code":")" + code + R"(","entity":{"gameSeq":")" + gameSeq + R"(","credit":900}})";
}

// A game scene started in the offline mode (or, for OnlineDemoViewTest, with the live transport)
// holding a demo view with canned replies and a version label.
class DemoViewTest : public slottest::SlotSceneFixture {
protected:
    // Only the bound class name varies: a derived fixture overrides Transport() and keeps the rest
    // of the binding text.
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.INetwork</bind><to>Korvane.Slot." + Transport() + "</to></BindMap>\n";
    }
    virtual std::string Transport() const { return "NetworkTestHandler"; }

    void SetUp() override {
        SlotSceneFixture::SetUp();
        Korvane::Slot::SlotAgent::Install();
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
        Shared<Korvane::Slot::SlotAgentProxy>()->SetGameVersion("1.4.2");
        label = engine::GameObject::Create("Version")->AddComponent<engine::Text>();
        engine::GameObject* demo = engine::GameObject::Create("Demo");
        demo->SetActive(false);  // filled as a scene file fills it, then started
        view = demo->AddComponent<DemoView>();
        view->versionLabel = label;
        demo->SetActive(true);
    }
    void TearDown() override {
        // Lets go of the test's share of the proxy before the scene fixture closes, so the test
        // does not keep it alive through the teardown.
        proxy.reset();
        SlotSceneFixture::TearDown();
    }
    // The spin list has three entries and the gamble list two, so a position shared between them
    // would show up as a wrong reply. The middle spin entry has a code of its own, which shows
    // that the code comes from the reply and not from the request. Until this has run, `proxy` is
    // null and Ask must not be called.
    void Connect() {
        view->initResponse = Text(R"({"code":"h5.initResponse","entity":{"gambleTimes":3}})");
        view->spinResponse = {Text(Spin("h5.spinResponse", "s1")), Text(Spin("h5.freeSpinResponse", "s2")),
                              Text(Spin("h5.spinResponse", "s3"))};
        view->gambleResponse = {Text(R"({"code":"h5.gambleResponse","entity":{"playerWin":10}})"),
                                Text(R"({"code":"h5.gambleResponse","entity":{"playerWin":20}})")};
        proxy = Shared<NetworkProxy>();
        proxy->Connect();
    }
    // The code and entity of the reply `code` brought, or "none".
    std::string Ask(const std::string& code) {
        // The queue is read straight after sending, with no frame in between. A reply that needs
        // frames to arrive therefore counts as "none" here and would stay queued for a later call.
        proxy->Send(IRequest::New(code, nullptr));
        if (proxy->bufferResponseQueue.empty()) return "none";
        const IResponse reply = proxy->DequeueResponse();
        return reply.code.value_or("") + " " + reply.entity.value_or("");
    }

    engine::Ref<engine::Text> label;
    engine::Ref<DemoView> view;
    std::shared_ptr<NetworkProxy> proxy;
};

TEST_F(DemoViewTest, RepliesComeInTurnStartingAgainAfterTheLastWithTheCodeTheReplyNames) {
    Connect();
    EXPECT_TRUE(proxy->isConnected);
    EXPECT_EQ(Ask("slot.init"), R"(h5.initResponse {"defaultDenomIdx":0,)"
                                R"("lineWayInfoList":null,"executeSetting":null,"denoms":null,"gambleTimes":3,)"
                                R"("gambleLimit":0,"credit":0,"lv":0,"recoveryDatas":null,"buff":null,)"
                                R"("betLevelList":null,"machineLastResult":null,"validBetLevels":null})")
        << "the entity as the mapper writes it again";
    std::vector<std::string> seen;
    // Four spins over three replies give s1, s2, s3 and s1 again; three gambles over two give 10,
    // 20 and 10 again. Mixing them shows that a gamble does not move the spin position.
    for (const char* code :
         {"slot.spin", "h5.gamble", "slot.spin", "slot.spin", "h5.gamble", "slot.spin", "h5.gamble"}) {
        const std::string reply = Ask(code);
        // The searched texts are 11 and 12 characters long, hence the offsets below. Two
        // characters are then taken, so the sequence names and wins in Connect must stay two
        // characters long.
        const size_t seq = reply.find("\"gameSeq\":\"");
        const size_t win = reply.find("\"playerWin\":");
        seen.push_back(reply.substr(0, reply.find(' ')) + " " +
                       (seq != std::string::npos ? reply.substr(seq + 11, 2) : reply.substr(win + 12, 2)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"h5.spinResponse s1", "h5.gambleResponse 10", "h5.freeSpinResponse s2",
                                              "h5.spinResponse s3", "h5.gambleResponse 20", "h5.spinResponse s1",
                                              "h5.gambleResponse 10"}));
    EXPECT_EQ(view->GetInitResponse(), view->GetInitResponse()) << "the init reply is always the same";
}

TEST_F(DemoViewTest, TheLoginIsAnsweredOtherCodesAreNotAndASimulatedServerAnswersAfterItsWait) {
    Connect();
    // The trailing space is the separator Ask puts before the entity, which is absent or empty in
    // the login reply.
    EXPECT_EQ(Ask("gameLogin"), "gameLoginReturn ");
    EXPECT_EQ(Ask(""), "none");
    EXPECT_EQ(Ask("h5.jpHitNotify"), "none");

    view->useSimulationMode = true;
    view->waitTime = 0.5f;
    // Sent directly because Ask would look too early. With a wait of 0.5 the queue is still empty
    // after one frame and holds the reply after three.
    proxy->Send(IRequest::New("slot.spin", nullptr));
    EXPECT_TRUE(proxy->bufferResponseQueue.empty());
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(proxy->bufferResponseQueue.empty());
    engine::Engine::RunFrames(2);
    ASSERT_EQ(proxy->bufferResponseQueue.size(), 1u);
    EXPECT_EQ(proxy->bufferResponseQueue.front().code, "h5.spinResponse");

    // The first reply is deliberately left in the queue, so a final size of 1 means that the
    // second request never got its answer.
    proxy->Send(IRequest::New("slot.spin", nullptr));
    engine::Object::DestroyImmediate(view->gameObject());  // the wait goes with the demo view
    engine::Engine::RunFrames(5);
    EXPECT_EQ(proxy->bufferResponseQueue.size(), 1u);
}

TEST_F(DemoViewTest, ACannedReplyThatCannotBeReadEndsTheRequestWithAFailure) {
    Connect();
    // Each text fails in its own way: no bytes, no JSON, no code, an empty code, a number where
    // the sequence is text, and an array instead of an object.
    for (const char* text : {"", "not json", R"({"entity":{"gameSeq":"x"}})", R"({"code":"","entity":{}})",
                             R"({"code":"h5.spinResponse","entity":{"gameSeq":5}})", R"([1])"}) {
        view->spinResponse = {Text(text)};
        EXPECT_EQ(Ask("slot.spin"), "none") << text;
        // Asserted because the next lines dereference the failure. It carries the code of the
        // request, "slot.spin", even when the reply text names a code itself.
        ASSERT_TRUE(proxy->LastFailure()) << text;
        EXPECT_EQ(proxy->LastFailure()->code, "slot.spin");
        EXPECT_EQ(proxy->LastFailure()->statuscode, -1);
    }
    view->spinResponse.clear();
    EXPECT_EQ(Ask("slot.spin"), "none") << "no replies at all";
    EXPECT_TRUE(log.Contains("the demo reply cannot be read", engine::LogLevel::Error));
}

TEST_F(DemoViewTest, TheVersionLabelShowsTheGamesVersion) {
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(view);
    EXPECT_EQ(label->text(), "1.4.2");
    EXPECT_TRUE(log.Contains("[DemoView] Version : 1.4.2"));
}

// The inherited SetUp runs unchanged and reaches this override through the virtual call.
class OnlineDemoViewTest : public DemoViewTest {
    std::string Transport() const override { return "HTTPHandler"; }
};

TEST_F(OnlineDemoViewTest, WithTheLiveTransportTheDemoViewRemovesItselfBeforeWritingItsLabel) {
    // The reference is weak and reads false once the view is destroyed. That has already happened
    // by the end of SetUp, before the test runs a frame; the two frames below would give a
    // surviving view time to write its label.
    EXPECT_FALSE(view);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(log.Contains("[DemoView]"));
}

}  // namespace
