/*
 * Plays the big wheel panel through waiting, spinning, the result board, collecting and closing,
 * against a reward server fixture. The tests open the panel, call its click handlers directly and
 * run engine frames until a state is reached or the panel has closed. They then compare labels,
 * node activity, credits and the number of requests sent. Some of what they set is static, such as
 * the video hook, the lobby mode and the list of open games, and would carry over into the next
 * test if not put back.
 */
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyController.h"
#include "core/extensions/NumberExtension.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "data/models/ResourceItemType.h"
#include "lobby/rewards/BigWheelModule.h"
#include "lobby/rewards/BigWheelPanel.h"
#include "lobby/rewards/RewardVideos.h"
#include "lobby/rewards/SingleArrivalMultiple.h"
#include "lobby/rewards/SingleNotArrivalMultiple.h"
#include "lobby/rewards/SingleWheelInside.h"
#include "lobby/rewards/WheelInsideView.h"
#include "lobby/rewards/tests/RewardServerFixture.h"
#include "lobby/rewards/tests/SoundsPlaying.h"

#include <gtest/gtest.h>

namespace {

class BigWheelPanelTest : public rewardtest::RewardServerFixture {
protected:
    void TearDown() override {
        // The hook is static, so a lambda installed by one test would still be there for the next;
        // it is emptied before the base fixture goes.
        RewardVideos::Show() = {};
        RewardServerFixture::TearDown();
    }
    // Reads the node's own flag, so a node under a hidden parent can still count as active. The
    // path starts at the panel and must name a node that exists, since the result of Find is used
    // unchecked.
    static bool Active(BigWheelPanel* panel, const char* path) {
        return panel->transform()->Find(path)->gameObject()->activeSelf();
    }
};

// Follows one wheel through its whole cycle. The counts of requests and the credits at each stage
// are what show that repeated presses have no effect.
TEST_F(BigWheelPanelTest, AFilledWheelIsSpunItsResultShownAndItsPrizeCollectedOnce) {
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentState, BigWheelPanel::BigWheelClientState::Wait);
    EXPECT_FALSE(Active(panel, "SpinBtn"));
    // In the lobby a waiting wheel sends the player to a slot game and says why.
    EXPECT_TRUE(Active(panel, "PlaySlotBtn"));
    EXPECT_TRUE(Active(panel, "SlotDescription/InLobby"));
    EXPECT_FALSE(Active(panel, "SlotDescription/InGame"));
    // Segment values are written in thousands, so this label stands for 10,000.
    EXPECT_EQ(panel->wheelInsideView->singleWheelInside[0]->scoreText->text(), "10<size=80%>K");
    // Index 4 is the last of the five multipliers; its reached and not-reached views must carry
    // the same text whichever of them is showing.
    EXPECT_EQ(panel->collectionView->notArrivalMultipleView[4]->multipleText->text(), "10<size=90%>X");
    EXPECT_EQ(panel->collectionView->arrivalMultipleView[4]->multipleText->text(), "10<size=90%>X");
    panel->OnClose();
    engine::Engine::RunFrames(1);

    // One bingo round's 40 reach the first multiplier; the lobby icon's reading on the return
    // from the game brings it, and the wheel may be spun.
    Played("Quenmoor", 40);
    ASSERT_TRUE(Run(GameModuleManager::Get<BigWheelModule>().GetBigWheelIconState()));
    panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->CurrentState, BigWheelPanel::BigWheelClientState::Begin);
    EXPECT_TRUE(Active(panel, "SpinBtn"));
    EXPECT_FALSE(Active(panel, "PlaySlotBtn"));
    EXPECT_FALSE(Active(panel, "SlotDescription/InLobby"));
    // The second press comes while the first spin is still under way and must send nothing, which
    // the request count below confirms.
    panel->OnClickPlayWheel();
    panel->OnClickPlayWheel();
    ASSERT_TRUE(Until([&] { return panel->CurrentState == BigWheelPanel::BigWheelClientState::Played; }));
    EXPECT_EQ(Requests("/Bigwheel/Command"), 1);
    const auto& wheel = *GameModuleManager::Get<BigWheelModule>().ResultData()->bigWheelState;
    // The reply's scoreIndex picks the segment, while the multiplier is the first one because the
    // bets reached no further. A segment of 45,000 with a first multiplier of 1 would make the
    // prize 45,000.
    const int64_t prize = (*wheel.wheelScore)[static_cast<size_t>(wheel.scoreIndex)] * (*wheel.wheelMultiple)[0];
    // The animation must be aimed at the positions in the server's reply, or the wheel would stop
    // on a segment other than the one paid.
    EXPECT_EQ(panel->bigWheelAnim->scorePos, wheel.scoreIndex);
    EXPECT_EQ(panel->bigWheelAnim->multiplePos, wheel.multipleIndex);
    ASSERT_EQ(panel->bigWheelAnim->labMultipleText.size(), 4u);
    EXPECT_EQ(panel->bigWheelAnim->labMultipleText[0]->text(),
              std::to_string((*wheel.wheelMultiple)[0]) + "<size=90%>X");
    // The first and last of the four labels show the same multiplier but differ in the size of the
    // X, 90% against 80%, so their texts cannot be compared with each other.
    EXPECT_EQ(panel->bigWheelAnim->labMultipleText[3]->text(),
              std::to_string((*wheel.wheelMultiple)[0]) + "<size=80%>X");
    EXPECT_EQ(panel->resultBoardView->totalBonus->text(), NumberExtension::ExFormatNumberWithComma(prize));
    EXPECT_EQ(panel->resultBoardView->wheelBonus->text(),
              NumberExtension::ExFormatNumberWithComma((*wheel.wheelScore)[static_cast<size_t>(wheel.scoreIndex)]));
    EXPECT_EQ(panel->resultBoardView->multiple->text(), std::to_string((*wheel.wheelMultiple)[0]));
    // Each segment shows its value in thousands; the centre the multiplier reached.
    const auto& segments = panel->wheelInsideView->singleWheelInside;
    // The loop below stops at the shorter list, so without this check a wheel with missing
    // segments could pass.
    ASSERT_EQ(segments.size(), 8u);
    for (size_t i = 0; i < segments.size() && i < wheel.wheelScore->size(); ++i)
        EXPECT_EQ(segments[i]->scoreText->text(), std::to_string((*wheel.wheelScore)[i] / 1000) + "<size=80%>K");
    EXPECT_EQ(panel->wheelInsideView->centerMultiple->text(),
              std::to_string((*wheel.wheelMultiple)[0]) + "<size=90%>X");
    // Reaching Played does not yet show the board; it follows after ResultBoardDelay. The extra
    // 0.1 s in the wait keeps the check clear of the exact moment.
    EXPECT_FALSE(Active(panel, "ResultBoard"));
    engine::Engine::RunFor(BigWheelPanel::ResultBoardDelay + 0.1);
    EXPECT_TRUE(Active(panel, "ResultBoard"));
    // The board sounds as it shows, and again as its total comes: the panel's clips 5 and 6.
    using Sounds = std::vector<std::string>;
    EXPECT_EQ(rewardtest::SoundsPlaying(), Sounds{"bigwheel_result_show"});
    engine::Engine::RunFor(BigWheelResultBoardView::TotalClipDelay);
    // back() on an empty vector is undefined, so an absent sound has to end the test here.
    ASSERT_FALSE(rewardtest::SoundsPlaying().empty());
    EXPECT_EQ(rewardtest::SoundsPlaying().back(), "bigwheel_result_total");

    // A collect pressed twice sends one command; the coins credit the prize and close the panel.
    const int64_t credit = user_->Credit;
    panel->OnPlayCompleteClickCollect();
    panel->OnPlayCompleteClickCollect();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::BigWheelPanel); }));
    // The count runs from the start of the test: one command for the spin and one for the two
    // collect presses.
    EXPECT_EQ(Requests("/Bigwheel/Command"), 2);
    EXPECT_EQ(user_->Credit, credit + prize);
    EXPECT_EQ(ServerCredit(), credit + prize);
    // Closing asks the icons' state again: a new cycle.
    ASSERT_TRUE(Until([] { return GameModuleManager::Get<BigWheelModule>().ResultData()->bigWheelState->state == 1; }));
    // A key left here after the panel has closed would mean that its suspension was never
    // released.
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

// Covers the shortcut through the spin and the other way to collect, where the video's reward
// callback leads to twice the shown total.
TEST_F(BigWheelPanelTest, ASkipBeforeTheReplyShowsTheBoardSoonAndAWatchedVideoDoublesThePrize) {
    // Stands in for the video player: it reports the reward at once, within the call, and leaves
    // the last callback unused.
    RewardVideos::Show() = [](RewardVideos::AdsType kind, std::function<void()> rewarded, std::function<void()>) {
        EXPECT_EQ(kind, RewardVideos::AdsType::BigWheel);
        rewarded();
    };
    Played("Quenmoor", 40);
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    // Pressed straight after opening, with no frames run in between by the test, so the skip has
    // to be remembered until the reply brings the result.
    panel->OnClickSkip();
    ASSERT_TRUE(Until([&] { return panel->CurrentState == BigWheelPanel::BigWheelClientState::Played; }));
    engine::Engine::RunFor(BigWheelPanel::SkipResultBoardDelay + 0.1);
    EXPECT_TRUE(Active(panel, "ResultBoard"));
    // This is the amount before doubling: a total of 45,000 must raise the credit by 90,000.
    const int64_t total = panel->tempTotalBonus;
    const int64_t credit = user_->Credit;
    panel->OnClickWatchAds();
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::BigWheelPanel); }));
    // Client and server are checked apart, since a doubling done on one side alone would leave the
    // two credits different.
    EXPECT_EQ(user_->Credit, credit + 2 * total);
    EXPECT_EQ(ServerCredit(), credit + 2 * total);
}

// No bets are played here, so the wheel is still waiting and the queued opening has to end without
// a panel.
TEST_F(BigWheelPanelTest, TheStartUpQueueOpensTheWheelOnlyWhenItWaitsForTheTopOrAPlayedSpin) {
    ASSERT_TRUE(Run(GameModuleManager::Get<BigWheelModule>().GetBigWheelIconState()));
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(PanelType::BigWheelPanel, canvasObject, PopType::Init, {}));
    engine::Engine::RunFrames(5);
    EXPECT_FALSE(IsOpen(PanelType::BigWheelPanel));
    // The count spans the icon's reading and the queued opening together, so the two may cost no
    // more than one status request.
    EXPECT_EQ(Requests("/Bigwheel/GetStatus"), 1);
}

// The collection bar stands at the multiplier reached plus the fill of the stretch to the next, and
// shows the reached look of that multiplier alone over the not-reached ones; the top one replaces
// its not-reached look.
TEST_F(BigWheelPanelTest, TheCollectionBarStandsBetweenTheReachedMultiplierAndTheNext) {
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    BigWheelCollectionView* bar = panel->collectionView.Get();
    ASSERT_TRUE(bar && bar->slider);
    ASSERT_EQ(bar->arrivalMultipleView.size(), 5u);
    ASSERT_EQ(bar->notArrivalMultipleView.size(), 5u);
    // With the fill at one half, each value is the middle of a stretch. Counting the empty bar as
    // 0, 0.065 puts the first multiplier at 0.13, 0.245 the second at 0.36, 0.48 the third at 0.6,
    // and 0.915 the fourth at 0.83 with the top at 1. Index -1 means none reached; at index 4 no
    // stretch is left, so the half fill adds nothing.
    const struct {
        int32_t multipleIndex;
        float value;
    } cases[] = {{-1, 0.065f}, {0, 0.245f}, {1, 0.48f}, {3, 0.915f}, {4, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multipleIndex);
        // Set again for each case and before SetSliderValue, which takes it into account.
        bar->betPercentage = 0.5f;
        bar->SetSliderValue(c.multipleIndex);
        bar->SetMultipleLabActive(c.multipleIndex);
        EXPECT_NEAR(bar->slider->value(), c.value, 1e-6);
        for (int32_t i = 0; i < 5; ++i) {
            // For index -1 this expects every reached view to be hidden.
            EXPECT_EQ(bar->arrivalMultipleView[static_cast<size_t>(i)]->gameObject()->activeSelf(),
                      i == c.multipleIndex);
            EXPECT_EQ(bar->notArrivalMultipleView[static_cast<size_t>(i)]->gameObject()->activeSelf(),
                      !(i == 4 && c.multipleIndex == 4));
        }
    }
    // The last case left the top multiplier in its reached look, so this call has something to
    // undo: the two views at index 4 must change places again.
    bar->ResetMaxMultipleLab();
    EXPECT_FALSE(bar->arrivalMultipleView[4]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->notArrivalMultipleView[4]->gameObject()->activeSelf());
}

// The reached multipliers and the wheel's centre are drawn over a shadow of their own text: the
// shadow lies under its label and says what the label says.
TEST_F(BigWheelPanelTest, TheReachedMultipliersAndTheCentreShowOverTheirShadows) {
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    // An ASSERT inside a lambda leaves just the lambda, so a failing pair ends its own checks and
    // the test goes on.
    const auto underItsLabel = [](const engine::Text* label, const engine::Text* shadow) {
        ASSERT_TRUE(label && shadow);
        ASSERT_NE(label, shadow);
        // Sibling indexes can be compared only under one parent. The lower sibling is drawn first,
        // which is what puts the shadow beneath the label.
        ASSERT_EQ(label->transform()->parent(), shadow->transform()->parent());
        EXPECT_LT(shadow->transform()->GetSiblingIndex(), label->transform()->GetSiblingIndex());
        EXPECT_EQ(shadow->text(), label->text());
        // Two blank texts would also be equal, so the label must be shown to say something.
        EXPECT_FALSE(label->text().empty());
    };
    for (size_t i = 0; i < panel->collectionView->arrivalMultipleView.size(); ++i) {
        SCOPED_TRACE(i);
        const SingleArrivalMultiple* reached = panel->collectionView->arrivalMultipleView[i].Get();
        ASSERT_TRUE(reached);
        underItsLabel(reached->multipleText.Get(), reached->multipleShadowText.Get());
    }
    // Written here so that the centre has a known text, whatever the waiting wheel put there.
    panel->wheelInsideView->SetWheelCenterMultiple(5);
    underItsLabel(panel->wheelInsideView->centerMultiple.Get(), panel->wheelInsideView->centerMultipleShadow.Get());
    EXPECT_EQ(panel->wheelInsideView->centerMultipleShadow->text(), "5<size=90%>X");
}

// A panel that meets a collected wheel draws the whole result board from it, not its total alone.
TEST_F(BigWheelPanelTest, ACollectedWheelShowsItsSegmentMultiplierAndTotalOnTheBoard) {
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    ASSERT_TRUE(panel);
    Pellarine::Lobby::DataStruct::RewardService_UpdateBigWheelState_Response collected;
    auto& wheel = collected.bigWheelState.emplace();
    wheel.state = 6;
    wheel.wheelScore = std::vector<int64_t>{10000, 20000, 45000, 60000, 80000, 100000, 150000, 200000};
    wheel.wheelMultiple = std::vector<int32_t>{1, 2, 3, 5, 10};
    wheel.scoreIndex = 2;
    // Indexes count from 0: scoreIndex 2 is 45,000 and multipleIndex 1 is a multiplier of 2, which
    // makes the 90,000 carried in the rewards.
    wheel.multipleIndex = 1;
    wheel.targetBetAmount = std::vector<int64_t>{40, 80, 120, 160, 200};
    wheel.rewards = std::vector<std::vector<int64_t>>{{static_cast<int64_t>(ResourceItemType::MONEY), 0, 90000}};
    panel->SetUpState(collected, false);
    EXPECT_EQ(panel->CurrentState, BigWheelPanel::BigWheelClientState::Decided);
    EXPECT_TRUE(Active(panel, "ResultBoard"));
    EXPECT_EQ(panel->resultBoardView->wheelBonus->text(), "45,000");
    EXPECT_EQ(panel->resultBoardView->multiple->text(), "2");
    EXPECT_EQ(panel->resultBoardView->totalBonus->text(), "90,000");
    const int64_t credit = user_->Credit;
    // Nothing is pressed here: a panel set up with a decided wheel has to credit the reward and
    // close by itself.
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::BigWheelPanel); }));
    EXPECT_EQ(user_->Credit, credit + 90000);
}

// Inside a game the waiting wheel offers no other game: it says the game's bets fill its bar.
TEST_F(BigWheelPanelTest, InsideAGameTheWaitingWheelShowsTheGamesDescriptionAndNoPlayButton) {
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;
    // The mode is put back right after the opening and ahead of the first ASSERT, so a failure
    // cannot leave later tests in game mode. The checks then also show that the description chosen
    // at opening stays.
    BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
    LobbyController::LobbyMode = LobbyController::LobbyType::LOBBY;
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->CurrentState, BigWheelPanel::BigWheelClientState::Wait);
    EXPECT_FALSE(Active(panel, "PlaySlotBtn"));
    EXPECT_FALSE(Active(panel, "SlotDescription/InLobby"));
    EXPECT_TRUE(Active(panel, "SlotDescription/InGame"));
}

// A waiting wheel's play button takes the player to the slot game played last, else to the hot
// game where its lobby icon's tap would lead into it, else to game 101.
TEST_F(BigWheelPanelTest, ThePlayButtonOpensTheHotGameOnlyWhereItsIconWould) {
    using Common::Data::CSGameConfig;
    constexpr int32_t hot = 200005;
    // Row 50 of the config table names the hot game. The game table below gives it unlock level 2,
    // which is why the cases use player levels 1 and 2.
    TableManager::AddTable(R"({"ClassName": "#config", "Rows": [{"Id": 50, "Value": "200005"}]})", true);
    TableManager::AddTable(R"({"ClassName": "#game", "Sheets": {"g": {"ClassName": "#gameId", "Rows": [
        {"Id": 200001, "Gametype": 2, "Status": 1, "UnlockLevel": 1},
        {"Id": 200005, "Gametype": 2, "Status": 1, "UnlockLevel": 2}]}}})",
                           false);
    auto lobby = std::make_shared<Common::Data::LobbyData>();
    GameDatasManager::Register(lobby);
    std::vector<int32_t> asked;
    // Records the game asked for and refuses it, so no game is entered. The lambda refers to a
    // local vector and must not be called once this test has returned.
    PanelManager::Hooks().checkGameOpen = [&asked](int32_t gameId) {
        asked.push_back(gameId);
        return false;  // the test reads only which game was asked for
    };
    // The first case meets every condition for the hot game. The next three each break one of
    // them, the level, the layout or the listing, and fall back to 101; the last shows that a game
    // played before wins even when the hot game is available.
    const struct Case {
        const char* name;
        int32_t lastGameId, level;
        bool listed, inLayout;
        int32_t opened;
    } cases[] = {
        {"the hot game at its unlock level", 0, 2, true, true, hot},
        {"the hot game above the player's level", 0, 1, true, true, 101},
        {"the hot game out of the layout", 0, 2, true, false, 101},
        {"a hot game the lobby does not list", 0, 2, false, true, 101},
        {"the game played last before the hot one", 200001, 2, true, true, 200001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        // Built afresh for each case, so a hot game listed in one does not remain for the next.
        // Game 200001 is always listed and, though also marked Hot, must not be chosen in place of
        // the configured one.
        lobby->GameList = Common::Data::LobbyData::GameIconList{
            std::make_shared<GameIconSingleData>(200001, GameStatus::Hot, LobbyGameType::SlotGame, 1)};
        if (c.listed)
            lobby->GameList->push_back(
                std::make_shared<GameIconSingleData>(hot, GameStatus::Hot, LobbyGameType::SlotGame, 2));
        BigWheelModule::SetSlotGameLastGameIdTemp(c.lastGameId);
        user_->SetLevel(c.level);
        CSGameConfig::OpenGameIdList = {200001};
        if (c.inLayout) CSGameConfig::OpenGameIdList.push_back(hot);
        BigWheelPanel* panel = Open<BigWheelPanel>(PanelType::BigWheelPanel);
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->CurrentState, BigWheelPanel::BigWheelClientState::Wait);
        panel->OnClickPlaySlot();
        // Comparing whole vectors also fails if the press asks for a second game.
        EXPECT_EQ(asked, std::vector<int32_t>{c.opened});
        MessageManager::ClearAllMessage();
        // Lets this case's panel go before the next one opens the same type.
        Until([] { return !IsOpen(PanelType::BigWheelPanel); });
    }
    // The list is static and would otherwise still name these games in later tests.
    CSGameConfig::OpenGameIdList.clear();
}

}  // namespace
