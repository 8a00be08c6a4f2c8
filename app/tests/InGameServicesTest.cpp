#include "app/BingoTitleNames.h"
#include "app/GameAnalyticsController.h"
#include "app/GameAnalyticsHooks.h"
#include "app/GameHelpController.h"
#include "app/HelpPanel.h"
#include "core/EventManager.h"
#include "core/timer/TimerEx.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/HelpImages.h"
#include "engine/loop/Engine.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Common::Event::EventManager;

class InGameServicesTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventManager::ExInitialize();
        user_ = std::make_shared<Common::Data::UserData>();
        GameDatasManager::Register(user_);
        TimerEx::SetServerTime(5000);
        GameAnalyticsHooks::Instance().sendGameEvent = [this](const std::string& game, const std::string& kind,
                                                              int64_t value) {
            events_.push_back(game + " " + kind + " " + std::to_string(value));
        };
        GameAnalyticsHooks::Instance().flush = [this] { ++flushes_; };
        BingoTitleNames::Lookup() = [](int32_t id) -> std::optional<std::string> {
            if (id == 3) return "QUENMOOR";
            return std::nullopt;
        };
    }
    void TearDown() override {
        GameAnalyticsController::OnBackToLobby();
        GameAnalyticsHooks::Instance() = {};
        BingoTitleNames::Lookup() = {};
        GameDatasManager::Reset();
        EventManager::ExInitialize();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Common::Data::UserData> user_;
    std::vector<std::string> events_;
    int flushes_ = 0;
};

TEST_F(InGameServicesTest, AVisitReportsItsMinutesRoundedUpAndWhatItWonOrLost) {
    struct Case {
        int32_t gameId;
        float seconds;
        int64_t creditChange;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {3, 61, -250, {"QUENMOOR GameTime 2", "QUENMOOR Lose -250"}},
        {3, 0, 0, {"QUENMOOR GameTime 0", "QUENMOOR Win 0"}},
        {7, 120, 900, {"7 GameTime 2", "7 Win 900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        events_.clear();
        user_->Credit = 10000;
        GameAnalyticsController::Initial(c.gameId);
        EXPECT_EQ(EventManager::BingoGameToLobbyEvent()->Count(), 1);
        engine::Engine::RunFor(c.seconds);
        user_->Credit += c.creditChange;
        GameAnalyticsController::OnBackToLobby();
        EXPECT_EQ(events_, c.events);
        EXPECT_FALSE(GameAnalyticsController::GameTimer);
        EXPECT_EQ(EventManager::BingoGameToLobbyEvent()->Count(), 0);
    }
    EXPECT_EQ(flushes_, 6);  // the data and the win table each flush once per visit
}

TEST_F(InGameServicesTest, HelpWaitsForItsPagesAndSlotGamesLoadNone) {
    std::vector<int32_t> popups;
    int opened = 0, closed = 0;
    GameHelpController* help = GameHelpController::Instance();
    GameHelpController::Handler langchange, gameenter, backhome;
    help->Init([&](auto a, auto b, auto c) { langchange = a, gameenter = b, backhome = c; },
               [&](int32_t id) { popups.push_back(id); }, "http://127.0.0.1:9/");
    help->SetGame(
        {}, [&] { ++opened; }, [&] { ++closed; });

    gameenter({engine::Any(120)});  // a slot game
    EXPECT_EQ(help->gametype(), GameHelpController::ALL_GAME);
    help->OpenHelpPanel();
    EXPECT_EQ(popups, std::vector<int32_t>{51});

    help->InitHelpPanel();  // the pages have arrived
    help->OpenHelpPanel();
    EXPECT_EQ(opened, 1);
    backhome({});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(help->isready());
    langchange({engine::Any(2)});  // no title: nothing to reload
    EXPECT_EQ(help->gametype(), GameHelpController::ALL_GAME);
    engine::Object::DestroyImmediate(help->gameObject());
}

TEST_F(InGameServicesTest, HelpPagesTurnWithinTheirEndsAndTheCloseButtonHides) {
    auto* panel = engine::GameObject::Create("HelpPanel")->AddComponent<HelpPanel>();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->HelpView = panel->gameObject()->AddComponent<engine::Image>();
    auto* pages = engine::GameObject::Create("Pages")->AddComponent<HelpImages>();
    for (int i = 0; i < 3; ++i) pages->HelpImg.push_back(std::make_shared<engine::Sprite>());
    panel->InitHelpPane({engine::Any(pages), engine::Any(std::shared_ptr<engine::Sprite>())});
    panel->OpenPanel();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    const std::pair<const char*, int32_t> steps[] = {{"ButtonLeft", 0},  {"ButtonRight", 1}, {"ButtonRight", 2},
                                                     {"ButtonRight", 2}, {"ButtonOther", 2}, {"ButtonLeft", 1}};
    for (const auto& [button, page] : steps) {
        panel->ButtonClick(button);
        EXPECT_EQ(panel->CurrentIndex, page) << button;
        EXPECT_EQ(panel->HelpView->sprite(), pages->HelpImg[static_cast<size_t>(page)]);
    }
    panel->ButtonClick("ButtonClose");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    engine::Object::DestroyImmediate(GameHelpController::Instance()->gameObject());
}

}  // namespace
