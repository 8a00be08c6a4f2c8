#include "bingo/halvane/client/BonusRoundData.h"
#include "bingo/halvane/client/BonusState.h"
#include "bingo/halvane/client/views/BonusGameManager.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using Korvane::Bingo::Halvane::BonusGameManager;
using Korvane::Bingo::Halvane::BonusState;
using Korvane::Bingo::Halvane::EBonusState;

namespace {

// A level of `scores` and its appended final entry.
BonusRoundData Level(std::vector<int32_t> scores, bool defeated, int32_t final = 0) {
    BonusRoundData data;
    scores.push_back(final);
    data.m_RoundDatas[0] = {{}, scores, defeated};
    return data;
}

}  // namespace

// A request for the recorded state changes nothing and tells no one; an announcement tells every
// listener in order without recording.
TEST(HalvaneBattleState, TheRecordedStateIsNotRequestedTwiceAndAnAnnouncementIsNotRecorded) {
    BonusState state;
    std::vector<std::pair<int, EBonusState>> heard;
    state.Subscribe([&](EBonusState s) { heard.emplace_back(1, s); });
    state.Subscribe([&](EBonusState s) { heard.emplace_back(2, s); });
    state.DoChangeState(EBonusState::CloseingBonusGame);
    EXPECT_TRUE(heard.empty());
    state.DoChangeState(EBonusState::StartBonusGame);
    state.DoChangeState(EBonusState::StartBonusGame);
    state.Announce(EBonusState::Fighting);
    EXPECT_EQ(state.CurrentState(), EBonusState::StartBonusGame);
    EXPECT_EQ(heard, (std::vector<std::pair<int, EBonusState>>{{1, EBonusState::StartBonusGame},
                                                               {2, EBonusState::StartBonusGame},
                                                               {1, EBonusState::Fighting},
                                                               {2, EBonusState::Fighting}}));
}

// A level of N scores has N + 1 picks handed out in order; the last is the final point, and the
// count of picks does not run past it.
TEST(HalvaneBattleData, PicksHandOutTheLevelsScoresInOrderEndingOnItsFinalEntry) {
    BonusRoundData data = Level({250, 150, 500}, true, 0);
    EXPECT_EQ(data.GetLastBallCount(), 4);
    std::vector<int32_t> handed;
    while (data.GetLastBallCount() > 0) {
        EXPECT_EQ(data.IsFinalScoreBySelectedIndex(), data.GetLastBallCount() == 1);
        handed.push_back(data.GetCurrentScore());
        EXPECT_TRUE(data.SetNextScore());
    }
    EXPECT_EQ(handed, (std::vector<int32_t>{250, 150, 500, 0}));
    EXPECT_FALSE(data.SetNextScore());
    EXPECT_EQ(data.GetLastBallCount(), 0);
    EXPECT_TRUE(data.IsBossDefeat());
    EXPECT_TRUE(data.IsLastBoss());
    EXPECT_FALSE(data.ChangeNextBoss());
}

// A record put back is held to what the level has: an opened count past its picks or its kept
// positions is cut to them, a level it does not have is the first.
TEST(HalvaneBattleData, APutBackRecordIsHeldToTheLevelsPicksAndPositions) {
    const struct {
        int32_t boss, index;
        std::vector<int32_t> positions;
        int32_t opened, level;
    } cases[] = {
        {0, 1, {4, 9}, 2, 0},           // positions kept: the index is the last opened one
        {0, 2, {}, 0, 0},               // no positions: nothing can be shown open
        {0, 9, {1, 2, 3, 4, 5}, 4, 0},  // past the level's four picks
        {5, 0, {1}, 1, 0},              // a level the card does not have
    };
    for (const auto& c : cases) {
        BonusRoundData data = Level({250, 150, 500}, false);
        int32_t recovered = 0;
        data.m_OnRecover.push_back([&] { ++recovered; });
        data.SetRecovertBonusData(c.boss, c.index, 300, c.positions);
        EXPECT_EQ(data.m_CurrentOpenedIndex, c.opened) << c.index;
        EXPECT_EQ(data.m_CurrentSelectedScoreIndex, c.opened) << c.index;
        EXPECT_EQ(data.m_CurrentOpenedIndexPositionList.size(), static_cast<size_t>(c.opened)) << c.index;
        EXPECT_EQ(data.GetCurrentBossID(), c.level) << c.index;
        EXPECT_EQ(data.CurrentShowingScore(), 300);
        EXPECT_EQ(recovered, 1);
        EXPECT_FALSE(data.m_Recovering);
    }
}

// A level's final point is remembered once opened and reported once, before anything after it;
// a level whose only pick is its final has no opened point to remember at its fight's start.
TEST(HalvaneBattleData, AFinalPointIsReportedOnceAndALevelOfOnlyItsFinalRemembersNone) {
    BonusRoundData data = Level({}, false);
    data.SaveBonusGameDataAndSendServer();
    EXPECT_EQ(data.m_LastBallPositionByOpened, -1);

    data = Level({250}, true);
    data.m_CurrentOpenedIndex = 1;
    data.m_CurrentOpenedIndexPositionList = {2, 7};
    data.SaveBonusGameDataAndSendServer();
    EXPECT_EQ(data.m_LastBossIDByOpened, 0);
    EXPECT_EQ(data.m_LastBallPositionByOpened, 7);
    data.SendLastBossAndPositionToServer();
    EXPECT_EQ(data.m_LastBallPositionByOpened, -1);
}

class HalvaneBattleManager : public enginetest::EngineFixture {};

// A card whose battle has no levels ends at once: the flow is told the battle is over instead of
// waiting on a battle that cannot start.
TEST_F(HalvaneBattleManager, ABattleWithoutLevelsEndsAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("BonusGame");
    BonusGameManager* manager = object->AddComponent<BonusGameManager>();
    int32_t finished = 0;
    manager->m_FinishBonusGameCB = [&] { ++finished; };
    manager->BeginPlayGround(3, 0);
    manager->BonusSceneShown();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(manager->GetCurrentState(), EBonusState::CloseingBonusGame);
    engine::Object::DestroyImmediate(object);
}
