#include "core/extensions/CustomStringExtension.h"
#include "engine/ui/Image.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/CreditBarFixture.h"
#include "slot/framework/ui/CBWView.h"
#include "slot/framework/ui/CBWViewMediator.h"

namespace {

using ::WinEmitterType;
using ::WinScrollType;
using Korvane::Slot::CBWView;
using Korvane::Slot::GameScene;
using Korvane::Slot::GameState;
using Korvane::Slot::UIEvent;
using Korvane::Slot::WinScrollingSetting;
using Level = WinScrollingSetting::ScrollingSetting;

std::string Credit(int64_t value) { return CustomStringExtension::ToCredit(value); }

// Base levels by win multiple: 0 an ordinary win counted in 0.3 s (so in 1 s) under the scrolling
// music; 10 a coin-emitter win of 4 s whose first 2 s cannot be skipped; 25 a big win that its
// panel counts. The free table counts every win in 2 s.
std::shared_ptr<WinScrollingSetting> BaseTable() {
    auto table = std::make_shared<WinScrollingSetting>();
    Level ordinary;
    ordinary.duration = 0.3f;
    ordinary.scrollDownBarCredit = true;
    ordinary.scrollingSoundName = "count";
    ordinary.scrollingEndSoundName = "countEnd";
    Level coins = ordinary;
    coins.multiple = 10;
    coins.duration = 4;
    coins.canPassDuration = 2;
    coins.emitterType = WinEmitterType::Level_1;
    coins.scrollingSoundName = "big";
    coins.scrollingEndSoundName = "bigEnd";
    Level panel;
    panel.multiple = 25;
    panel.duration = 5;
    panel.winEffectType = WinScrollType::BigWin;
    table->settings = {ordinary, coins, panel};
    return table;
}

class CreditBarTest : public slottest::MoneySceneFixture {
protected:
    void SetUp() override {
        MoneySceneFixture::SetUp();
        root = engine::GameObject::Create("CBW");
        root->SetActive(false);
        view = root->AddComponent<CBWView>();
        view->winText = Child("Win")->AddComponent<engine::Text>();
        view->totalBetText = Child("TotalBet")->AddComponent<engine::Text>();
        for (engine::Ref<engine::Button>* button : {&view->betButtonIncrease, &view->betButtonDecrease}) {
            engine::GameObject* object = Child("Bet");
            object->AddComponent<engine::Image>();
            *button = object->AddComponent<engine::Button>();
        }
        view->usingCardBetMat = std::make_shared<engine::Material>();
        view->normalBetMat = std::make_shared<engine::Material>();
        view->base_ScrollingSetting = BaseTable();
        view->free_ScrollingSetting = std::make_shared<WinScrollingSetting>();
        Level free;
        free.duration = 2;
        free.scrollDownBarCredit = true;
        view->free_ScrollingSetting->settings = {free};
        root->SetActive(true);
    }
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root);
        MoneySceneFixture::TearDown();
    }
    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform());
        return child;
    }
    std::string WinField() const { return view->winText->text(); }
    // The show-win state's request, after the spin paid `win`.
    void ShowWin(int64_t win) {
        PayBetAndSpin(win);
        bus->Broadcast(UIEvent::ON_SPIN_GOOD_LUCK);
        Enter(GameScene::Base, GameState::ShowWin);
        bus->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    }
    void Press() { bus->Broadcast(UIEvent::ON_SPIN_DOWN); }

    engine::GameObject* root = nullptr;
    engine::Ref<CBWView> view;
};

TEST_F(CreditBarTest, TheCountUpRisesToExactlyTheWinAndTheLobbysCreditFollowsTheModel) {
    ASSERT_EQ(view->totalBetText->text(), "") << "nothing shown before the first refresh";
    bus->Broadcast(UIEvent::REFRESH_CBW);
    EXPECT_EQ(view->totalBetText->text(), "1,000");
    const int64_t start = lobbyCredit;
    const int64_t win = 7'777;  // under 10 times the bet: an ordinary win
    sound->InitScrollingBGM("count");
    const auto scrollingVolume = [this] { return sound->GetScrollingSoundBehavior()->audioSource()->volume(); };

    ShowWin(win);
    EXPECT_EQ(lobbyCredit, start - 1'000);
    EXPECT_EQ(lobbyCredit, balance->Credit());
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"start"}));
    EXPECT_EQ(scrollingVolume(), 1.0f) << "the ordinary win counts under the scrolling music";
    int64_t last = 0;
    float seconds = 0;
    while (ear.Count("end") == 0 && seconds < 5) {
        engine::Engine::RunFrames(1);
        seconds += engine::Time::deltaTime();
        EXPECT_GE(view->curWin, last) << "the field only rises";
        EXPECT_LE(view->curWin, win);
        EXPECT_EQ(WinField(), Credit(view->curWin));
        last = view->curWin;
    }
    EXPECT_FLOAT_EQ(seconds, 1.0f) << "a level of 0.3 s counts for one second";
    EXPECT_EQ(WinField(), "7,777");
    EXPECT_EQ(view->curWin, balance->Win());
    EXPECT_FALSE(view->isScrolling);
    EXPECT_TRUE(sound->IsPlayFX("countEnd"));
    EXPECT_EQ(scrollingVolume(), 0.0f);

    // The after-show-win state takes the win into credit and shows it again.
    balance->TakeWin();
    bus->Broadcast(UIEvent::ON_SPIN_END_WITHOUT_WIN);
    EXPECT_EQ(lobbyCredit, start - 1'000 + win);
    EXPECT_EQ(lobbyCredit, balance->Credit());
    EXPECT_EQ(WinField(), "7,777");
    EXPECT_EQ(ear.Count("end"), 1);

    // A losing spin: good luck during the spin, spin again after it; a language change rewrites
    // the prompt.
    ShowWin(0);
    EXPECT_EQ(WinField(), "Good luck");
    EXPECT_EQ(ear.Count("end"), 2) << "a target already shown ends at once";
    bus->Broadcast(UIEvent::ON_SPIN_END_WITHOUT_WIN);
    EXPECT_EQ(WinField(), "Spin again");
    EXPECT_EQ(lobbyCredit, balance->Credit());
    EXPECT_EQ(lobbyCredit, start - 2'000 + win);
}

TEST_F(CreditBarTest, TheLevelIsChosenAtItsThresholdAndItsLockHoldsPressesOffThenATapJumpsToTheEnd) {
    struct Case {
        int64_t win;
        float seconds;  // of the count-up left alone
        const char* endSound;
    } cases[] = {
        {9'999, 1, "countEnd"},  // one below ten times the bet
        {10'000, 4, "bigEnd"},   // exactly ten times the bet
        {24'999, 4, "bigEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        bus->Broadcast(UIEvent::REQUEST_CLEAR_WIN);
        ShowWin(c.win);
        EXPECT_FLOAT_EQ(RunUntilHeard("end"), c.seconds);
        EXPECT_EQ(WinField(), Credit(c.win));
        EXPECT_TRUE(sound->IsPlayFX(c.endSound));
        bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
        EXPECT_FALSE(sound->IsPlayFX(c.endSound)) << "the next spin stops the end sound";
    }

    // Skipping: presses in the first two seconds are ignored, the next one ends the count.
    bus->Broadcast(UIEvent::REQUEST_CLEAR_WIN);
    ShowWin(12'345);
    EXPECT_TRUE(sound->IsPlayFX("big"));
    engine::Engine::RunFor(1.75);
    Press();
    EXPECT_TRUE(view->isScrolling);
    EXPECT_LT(view->curWin, 12'345);
    engine::Engine::RunFor(0.5);
    const int heardEnds = ear.Count("end");
    Press();
    EXPECT_FALSE(view->isScrolling);
    EXPECT_EQ(WinField(), "12,345");
    EXPECT_EQ(ear.Count("end"), heardEnds + 1);
    EXPECT_FALSE(sound->IsPlayFX("big"));
    EXPECT_TRUE(sound->IsPlayFX("bigEnd"));
    engine::Engine::RunFor(5);
    EXPECT_EQ(ear.Count("end"), heardEnds + 1) << "the killed tween ends nothing more";
    EXPECT_EQ(WinField(), "12,345");

    // Back from a free game the first press ends the count, whatever the level's lock.
    bus->Broadcast(UIEvent::REQUEST_CLEAR_WIN);
    state->preScene = GameScene::Free;
    state->isBackFromSceneFlag = true;
    balance->SetWin(15'000);
    Enter(GameScene::Base, GameState::ShowWin);
    bus->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    engine::Engine::RunFrames(1);
    Press();
    EXPECT_EQ(WinField(), "15,000");
    EXPECT_EQ(view->base_ScrollingSetting->settings[1].canPassDuration, 2) << "the table keeps its lock";
}

TEST_F(CreditBarTest, APanelLevelLeavesTheFieldToTheBigWinEndAndTheFreeGameCountsOnFromItsTotal) {
    ShowWin(30'000);  // 30 times the bet: the panel counts
    engine::Engine::RunFor(10);
    EXPECT_EQ(WinField(), "Good luck");
    EXPECT_TRUE(view->isScrolling);
    EXPECT_EQ(ear.Count("end"), 0);
    Press();
    EXPECT_EQ(WinField(), "Good luck") << "no count of its own to skip";
    bus->Broadcast(UIEvent::REQUEST_SCROLLING_END);
    EXPECT_EQ(WinField(), "30,000");
    EXPECT_FALSE(view->isScrolling);
    EXPECT_EQ(ear.Count("end"), 1);
    EXPECT_FALSE(sound->IsPlayFX("bigEnd"));

    // A level the bar counts itself ignores the panel's end.
    ShowWin(500);
    bus->Broadcast(UIEvent::REQUEST_SCROLLING_END);
    EXPECT_TRUE(view->isScrolling);

    // In the Free scene the field is not cleared between spins: each round counts on.
    RunUntilHeard("end");
    Enter(GameScene::Free, GameState::Init);
    balance->SetWin(2'000);
    bus->Broadcast(UIEvent::REFRESH_CBW);
    EXPECT_EQ(WinField(), "2,000");
    balance->SetWin(3'000);
    spin->totalWin = 1'000;
    bus->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    engine::Engine::RunFor(1);
    EXPECT_GT(view->curWin, 2'000);
    EXPECT_LT(view->curWin, 3'000);
    EXPECT_FLOAT_EQ(RunUntilHeard("end"), 1) << "the free table's two seconds";
    EXPECT_EQ(WinField(), "3,000");
}

// The server numbers its levels from 1: bet down from the lowest wraps to the highest the lobby
// allows, as bet up from there wraps to the lowest.
TEST_F(CreditBarTest, BetDownAtTheLowestBetWrapsAsBetUpDoes) {
    engine::OrderedMap<int32_t, int32_t> options;
    for (int32_t level = 1; level <= 4; ++level) options.Add(level, level * 10);
    balance->SetBetOptions(options, 1);
    GameBridge::Instance()->RegisterGetMaxBetIdCallBack([] { return 3; });
    view->OnTotalBetSubtract();
    EXPECT_EQ(balance->betLevel, 3) << "the highest level the lobby allows";
    view->OnTotalBetPlus();
    EXPECT_EQ(balance->betLevel, 1);
    view->OnTotalBetDecrease();
    EXPECT_EQ(balance->betLevel, 3);
    view->OnTotalBetSubtract();
    EXPECT_EQ(balance->betLevel, 2);
}

// The win the bar shows is the last round's at its bet: a new bet clears the field, as it clears
// the win lines, while the model keeps the round's win until the next round writes its own.
TEST_F(CreditBarTest, ABetChangeAfterAWinClearsTheWinField) {
    ShowWin(7'777);
    RunUntilHeard("end");
    balance->TakeWin();
    bus->Broadcast(UIEvent::ON_SPIN_END_WITHOUT_WIN);
    Enter(GameScene::Base, GameState::Idle);
    ASSERT_EQ(WinField(), "7,777");
    view->OnTotalBetPlus();
    EXPECT_EQ(WinField(), "Good luck");
    EXPECT_EQ(balance->Win(), 7'777);
    view->OnTotalBetSubtract();
    EXPECT_EQ(WinField(), "Good luck");
}

TEST_F(CreditBarTest, BetButtonsChangeTheBetOnlyInIdleAndFollowTheState) {
    const auto bet = [this] { return balance->Bet(); };
    view->OnTotalBetPlus();
    EXPECT_EQ(bet(), 100);
    EXPECT_EQ(view->totalBetText->text(), "2,000");
    EXPECT_TRUE(sound->IsPlayFX("Sound_GameBet_2"));
    view->OnTotalBetSubtract();
    EXPECT_EQ(bet(), 50);
    balance->ChangeBet(0);
    view->OnTotalBetSubtract();
    EXPECT_EQ(balance->betLevel, 2) << "below the lowest level wraps to the last";

    Enter(GameScene::Base, GameState::Prespin);
    EXPECT_FALSE(view->betButtonIncrease->interactable());
    EXPECT_EQ(view->betButtonDecrease->image()->color(), view->grey);
    ear.heard.clear();
    view->OnTotalBetPlus();
    view->OnTotalBetDecrease();
    EXPECT_EQ(balance->betLevel, 2);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"press", "press"}));

    // Under auto play Idle leaves the buttons off; its end turns them on in base Idle.
    autoPlay->SetisAutoPlaying(true);
    Enter(GameScene::Base, GameState::Idle);
    EXPECT_FALSE(view->betButtonIncrease->interactable());
    autoPlay->SetisAutoPlaying(false);
    EXPECT_TRUE(view->betButtonIncrease->interactable());
    EXPECT_EQ(view->betButtonDecrease->image()->color(), view->white);
    Enter(GameScene::Free, GameState::Init);
    EXPECT_FALSE(view->betButtonIncrease->interactable());
    Enter(GameScene::Free, GameState::Idle);
    EXPECT_FALSE(view->betButtonIncrease->interactable()) << "no free state turns them on";
}

}  // namespace
