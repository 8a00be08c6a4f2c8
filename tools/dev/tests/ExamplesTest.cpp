#include "app/tests/LobbyPanelTestSupport.h"
#include "net/GoogleTranslate.h"
#include "net/transport/NetConnectErrorEvent.h"
#include "net/transport/NetManager.h"
#include "tools/dev/examples/EventExample.h"
#include "tools/dev/examples/GoogleTranslateExample.h"
#include "tools/dev/examples/NetExample.h"

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::UserUpdate;

class ExamplesTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        if (!EventManager::UserEvent()) EventManager::ExInitialize();
        previousLevel_ = engine::Log::MinimumLevel();
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        Engine::Net::NetManager::Reset();
    }
    void TearDown() override {
        Engine::Net::NetManager::Reset();
        Molvek::Utils::GoogleTranslate::SetServiceUrl("");
        engine::Log::SetMinimumLevel(previousLevel_);
        LobbyPanelFixture::TearDown();
    }
    std::vector<std::string> Messages(std::string_view source) const {
        std::vector<std::string> messages;
        for (const engine::LogRecord& record : log_.Records())
            if (record.source == source) messages.push_back(record.message);
        return messages;
    }
    std::string Url() { return testsupport::LoopbackUrl(testsupport::StartServer(server_, thread_)); }

    engine::LogCapture log_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

TEST_F(ExamplesTest, TheNetworkExampleSendsOnlyInASessionAndLetsGoOfTheTransportsEvents) {
    server_.Post("/gate", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        bodies_.push_back(req.body);
        res.set_content(R"([0,[{"status":0,"data":{"ssid":"s1","session":"x","newbie":1}}]])", "text/plain");
    });
    auto* example = engine::GameObject::Create("Net")->AddComponent<NetExample>();
    example->gateway = Url() + "gate";
    engine::Engine::RunFrames(1);

    // Before a login the request is dropped and says so.
    example->SendRequest2();
    RunUntil([this] { return !Messages("NetExample").empty() && Messages("NetExample").back() == "rid57 is NULL"; });
    EXPECT_TRUE(Bodies().empty());
    example->SendRequest1();
    EXPECT_TRUE(RunUntil([] { return Engine::Net::NetManager::IsConnectToServer(); }));
    example->SendRequest472(9);
    // In the session it goes out with its id; the routine ends whatever came back.
    ASSERT_TRUE(RunUntil([this] { return Bodies().size() == 2 && Messages("NetExample").back() != "開始請求rid472"; }));
    EXPECT_NE(Bodies().back().find("472"), std::string::npos);

    // Gone, the transport's error channel no longer reaches it.
    engine::Object::DestroyImmediate(example->gameObject());
    const size_t before = Messages("NetExample").size();
    Engine::Net::NetConnectErrorEvent::DispatchEvent(Engine::Net::NetConnectErrorEvent());
    EXPECT_EQ(Messages("NetExample").size(), before);
}

TEST_F(ExamplesTest, TheEventExampleLogsMoneyChangesUntilItStopsListening) {
    auto* example = engine::GameObject::Create("Event")->AddComponent<Common::Event::EventExample>();
    EventManager::UserEvent()->DispatchCallback(
        UserUpdate::MONEY, engine::ObjectArray{engine::Any(int64_t{500}), engine::Any(int64_t{-20})});
    EventManager::UserEvent()->DispatchCallback(UserUpdate::MONEY, engine::ObjectArray{});
    std::vector<std::string> logged = Messages("EventExample");
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[1], "updateUserInfo = 第一個參數= 500 第二個參數 = -20");
    EXPECT_EQ(logged[2], "updateUserInfo ");
    EXPECT_EQ(logged[3], "updateUserInfo ");  // too few elements: only the closing line

    // Removing twice removes nothing the second time and logs again.
    example->OnClickRemoveListener();
    example->OnClickRemoveListener();
    EventManager::UserEvent()->DispatchCallback(UserUpdate::MONEY, engine::ObjectArray{});
    EXPECT_EQ(Messages("EventExample").size(), 6u);

    // One still listening lets go when it goes.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Common::Event::EventExample>();
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(EventManager::UserEvent()->Count(), 0);
}

TEST_F(ExamplesTest, TheTranslationSeriesRunsEachStepAfterTheLastAndSaysWhenNoneCame) {
    server_.Post("/translate_a/t", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        bodies_.push_back(req.get_param_value("text") + " " + req.get_param_value("tl"));
        if (req.get_param_value("text") == "haha") {
            res.status = 500;
            return;
        }
        res.set_content("[\"" + req.get_param_value("tl") + " of " + req.get_param_value("text") + "\"]", "text/plain");
    });
    const std::string url = Url();
    Molvek::Utils::GoogleTranslate::SetServiceUrl(url.substr(0, url.size() - 1));
    engine::GameObject::Create("Translate")->AddComponent<GoogleTranslateExample>();
    ASSERT_TRUE(RunUntil([this] { return Messages("GoogleTranslateExample").size() == 6; }));
    EXPECT_EQ(Messages("GoogleTranslateExample"),
              (std::vector<std::string>{"(no translation of haha)", "(no translation of haha)", "en of 早安",
                                        "ja of 早安", "zh-TW of おはよう", "zh-CN of 繁簡轉換"}));
    EXPECT_EQ(Bodies().size(), 6u);
}

}  // namespace
