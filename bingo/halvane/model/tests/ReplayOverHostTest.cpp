#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/MathObjectFactory.h"
#include "bingo/halvane/model/tests/ModelOverHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numeric>

using namespace hmodeltest;
using nlohmann::json;

namespace {

constexpr int64_t kMachine = 7;

// Card set s holds card c's cells at 12j + 3c + 1 + (cell + s) % 3 in column j: two sets of the
// same sixty numbers in other places.
std::vector<uint32_t> CardSet(int32_t set) {
    std::vector<uint32_t> numbers;
    for (int32_t card = 0; card < 4; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            numbers.push_back(static_cast<uint32_t>(12 * (cell / 3) + 3 * card + (cell + set) % 3 + 1));
    return numbers;
}

std::vector<int32_t> Balls(int32_t play, int32_t from, int32_t count) {
    std::vector<int32_t> balls;
    for (int32_t i = from; i < from + count; ++i) balls.push_back((7 * play + i) % 60 + 1);
    return balls;
}

// Two plays that do not loop, on card sets 0 then 1; the first brings card 1 a battle of two
// levels (setting 2 with 10 and 20 leading on, then setting 1 with 5), the second a battle whose
// level 0 names a setting no level has.
json DataFile() {
    json entries = json::array(), normal = json::array(), extra = json::array();
    for (int32_t p = 0; p < 2; ++p) {
        entries.push_back({{"CardNumberSetID", p},
                           {"NormalBallSetID", p},
                           {"ExtraBallSetID", p},
                           {"WildBallSetID", 0},
                           {"FreeBallSetID", 0},
                           {"BonusDataSetIDs", {{"1", 8 + p}}}});
        normal.push_back({{"NormalBallSetID", p}, {"NormalBalls", Balls(p, 0, 30)}});
        extra.push_back({{"ExtraBallSetID", p}, {"ExtraBalls", Balls(p, 30, 10)}});
    }
    return {{"IsLoop", false},
            {"GroupRatio", 3},
            {"EmulatorDatas", entries},
            {"CardNumberSet",
             {{{"CardNumberID", 0}, {"CardNumbers", CardSet(0)}}, {{"CardNumberID", 1}, {"CardNumbers", CardSet(1)}}}},
            {"NormalBallSet", normal},
            {"ExtraBallSet", extra},
            {"WildBallSet", {{{"WildBallSetID", 0}, {"WildBalls", std::vector<bool>(10, false)}}}},
            {"FreeBallSet", {{{"FreeBallSetID", 0}, {"FreeBalls", std::vector<bool>(10, false)}}}},
            {"BonusDataSet",
             {{{"BonusDataSetID", 8},
               {"BonusDatas",
                {{{"DrawLotSettingID", 2}, {"Socres", {10, 20}}, {"IsLevelUp", true}},
                 {{"DrawLotSettingID", 1}, {"Socres", {5}}, {"IsLevelUp", false}}}}},
              {{"BonusDataSetID", 9},
               {"BonusDatas", {{{"DrawLotSettingID", 99}, {"Socres", {5}}, {"IsLevelUp", false}}}}}}}};
}

class ReplayOverHost : public ModelOverHost {
protected:
    void SetUp() override {
        ModelOverHost::SetUp();
        files.Write(DataFile());
        // The game server the host builds replays the files (a release build never does).
        BingoGameServers::Register(BingoProtocol::GameType::Halvane, [this](const GameServerParams& p) {
            auto parts = Tormelis::Halvane::Halvane::MakeParts(kMachine, p.baseRate,
                                                               std::make_unique<MathDLL_QLV005::Rng::SeededRng>(3));
            parts.math = MathDLL_QLV005::Core::MathObjectFactory::CreateFor(
                BingoMath::MathDefine::MathVersion::Emulator, kMachine, *parts.rng, *parts.rtp, files.root);
            return std::make_unique<Tormelis::Halvane::Halvane>(kMachine, p.denomIndex, std::move(parts));
        });
    }
    // Plays a round with every card at bet 10 up to the end of its extra balls, refusing them.
    void PlayRound(Recorder& notes) {
        notes.seen.clear();
        PostRequest(10016);
        PostRequest(10018);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20028); }));
        PostRequest(10017);
        ASSERT_TRUE(FramesUntil([&] { return notes.Saw(20026); }));
    }

    bingotest::ReplayFiles files{"halvane-replay-host", kMachine};
};

int64_t LevelsWon(const PatternBingoManager& model, int32_t card) {
    int64_t won = 0;
    for (const auto& level : *model.GetBonusResultSetByCardID(card)) won += level->TotalWon();
    return won;
}

}  // namespace

// Over the real host the replaying server deals the recorded cards and balls, plays card 1's
// recorded battle at the bet, and sends the next play's cards when a play ends; a recorded battle
// it cannot play is drawn instead, and when the replay runs out the client gets fresh cards.
TEST_F(ReplayOverHost, TheServerPlaysTheRecordedRoundsAndSendsTheirCards) {
    Connect(BingoProtocol::GameType::Halvane, 100000);
    Recorder notes({20017, 20026, 20028, 21013});
    EXPECT_EQ(model->ary_uiCardNumber(), CardSet(0));

    PlayRound(notes);
    EXPECT_EQ(model->vec_iNormalBall(), Balls(0, 0, 30));
    ASSERT_NE(model->GetBonusResultSetByCardID(1), nullptr);
    const auto& levels = *model->GetBonusResultSetByCardID(1);
    ASSERT_EQ(levels.size(), 2u);
    const int32_t bet = model->iBet();
    // The opened scores the client replays are at the bet and add up to the level's win.
    const std::vector<int32_t> opened = levels[0]->Scores();
    EXPECT_EQ(opened, (std::vector<int32_t>{10 * bet, 20 * bet}));
    EXPECT_EQ(levels[1]->TotalWon(), 5 * bet);
    EXPECT_EQ(levels[0]->TotalWon(), 30 * bet);
    ASSERT_TRUE(FramesUntil([&] { return model->ary_uiCardNumber() == CardSet(1); }))
        << "the end of play 0 sends play 1's cards";
    EXPECT_EQ(files.StoredIndex(), 1);
    EXPECT_EQ(LevelsWon(*model, 1), 35 * bet);

    ASSERT_TRUE(model->HasBonusGame());
    PostRequest(11001);
    ASSERT_TRUE(FramesUntil([&] { return notes.Saw(21013) && notes.Saw(20017); }));
    PlayRound(notes);
    EXPECT_EQ(model->vec_iNormalBall(), Balls(1, 0, 30));
    ASSERT_NE(model->GetBonusResultSetByCardID(1), nullptr) << "the malformed battle is drawn instead";
    ASSERT_TRUE(FramesUntil([&] {
        return model->ary_uiCardNumber() != CardSet(1) && model->ary_uiCardNumber() != CardSet(0);
    })) << "the replay's end brings fresh cards";
}
