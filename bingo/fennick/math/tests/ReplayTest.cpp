// Fennick's replaying math over real replay files: recorded cards, deals, extra, wild and free
// balls and bonus numbers, the walk through the records and the change of cards it announces.

#include "bingo/common/tests/ReplayFiles.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/EmulatorMathObject.h"
#include "bingo/fennick/math/MathObjectFactory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace MathDLL_QLV007;
using BingoMath::ChangeCardNumbersArgs;
using BingoMath::MathDefine;
using nlohmann::json;

namespace {

constexpr int64_t kMachine = 12;

// A live card set and its sixty numbers: the first thirty dealt, the next ten the extra balls.
struct Game {
    std::vector<uint32_t> cards;
    std::vector<int32_t> dealt, extra;
    explicit Game(uint64_t seed) {
        Rng::SeededRng rng(seed);
        RandomAlgorithm::DistributioBINGORowWithowsAlgorithm dealer(rng);
        cards = dealer.ShuffleCardNumbers();
        const auto& used = dealer.GameUsedBalls();
        dealt.assign(used.begin(), used.begin() + 30);
        extra.assign(used.begin() + 30, used.begin() + 40);
    }
};

// A play of `game` on card set `cardSet`, its ten extra balls plain and not free.
bingotest::RecordedPlay Record(int32_t cardSet, const Game& game) {
    bingotest::RecordedPlay p;
    p.cardSet = cardSet;
    p.cards = game.cards;
    p.dealt = game.dealt;
    p.extra = game.extra;
    p.wild = p.free = std::vector<bool>(10, false);
    return p;
}

json DataFile(bool loop, const std::vector<bingotest::RecordedPlay>& plays) {
    return bingotest::ReplayData(loop, plays, {{{"BonusDataSetID", 5}, {"BonusDatas", {7, 8, 9}}}});
}

struct Replay {
    bingotest::ReplayFiles files{"fennickreplay", kMachine};
    Rng::SeededRng rng{4};
    std::unique_ptr<Core::IMathBase> math;
    Core::EmulatorMathObject* emulator = nullptr;
    std::vector<std::pair<int32_t, std::vector<uint32_t>>> events;

    Replay(bool loop, const std::vector<bingotest::RecordedPlay>& plays, int32_t index = 0) {
        files.Write(DataFile(loop, plays), index);
        math = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, kMachine, rng, 90, 1, 20, 30,
                                                  files.root);
        emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
        if (!emulator) return;
        emulator->AddChangeCardNumbersHandler(
            [this](const ChangeCardNumbersArgs& a) { events.emplace_back(a.CardNumberSetID, a.CardNumbers); });
        math->GetChangeCardInfo();
        SpinResultData& r = math->SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        r.ary_PickCards.fill(false);
        std::fill_n(r.ary_PickCards.begin(), 4, true);
    }
    // One game dealt and ended; the balls it dealt.
    std::vector<int32_t> Play() { return bingotest::PlayGame(*math); }
};

}  // namespace

// Three records on one card set, not looping: each game replays its record, the third game's end
// leaves the replay (index 2 kept, one change to fresh cards, id -1) and the fourth game is live.
TEST(FennickReplay, ARecordListThatDoesNotLoopEndsInLivePlay) {
    const Game a(1), b(2), c(3);
    Replay replay(false, {Record(7, a), Record(7, b), Record(7, c)});
    ASSERT_NE(replay.emulator, nullptr);
    EXPECT_EQ(replay.math->GetChangeCardInfo(), a.cards);
    EXPECT_EQ(replay.Play(), a.dealt);
    EXPECT_EQ(replay.Play(), b.dealt);
    EXPECT_TRUE(replay.events.empty()) << "records on one card set change no cards";
    EXPECT_EQ(replay.files.StoredIndex(), 2);
    EXPECT_EQ(replay.Play(), c.dealt);
    EXPECT_FALSE(replay.emulator->IsEmulator());
    EXPECT_EQ(replay.files.StoredIndex(), 2);
    ASSERT_EQ(replay.events.size(), 1u);
    EXPECT_EQ(replay.events[0].first, -1);
    EXPECT_NE(replay.events[0].second, a.cards);
    const std::vector<int32_t> live = replay.Play();
    EXPECT_EQ(live.size(), 30u);
    EXPECT_NE(live, c.dealt);
    EXPECT_EQ(replay.files.StoredIndex(), 2) << "a live game moves no index";
}

// Two looping records on two card sets: the games alternate, and every end announces the coming
// record's set and its cards, which the math now plays on. A saved index starts the replay there.
TEST(FennickReplay, ALoopingListAlternatesAndAnnouncesEachChangeOfCards) {
    const Game a(5), b(6);
    Replay replay(true, {Record(10, a), Record(20, b)}, 1);
    ASSERT_NE(replay.emulator, nullptr);
    EXPECT_EQ(replay.Play(), b.dealt);
    EXPECT_EQ(replay.Play(), a.dealt);
    EXPECT_EQ(replay.Play(), b.dealt);
    ASSERT_EQ(replay.events.size(), 3u);
    EXPECT_EQ(replay.events[0], std::make_pair(10, a.cards));
    EXPECT_EQ(replay.events[1], std::make_pair(20, b.cards));
    EXPECT_EQ(replay.events[2], std::make_pair(10, a.cards));
    EXPECT_TRUE(replay.emulator->IsEmulator());
    EXPECT_EQ(replay.files.StoredIndex(), 0);
    for (int32_t k = 0; k < 12; ++k) {
        const auto& numbers = replay.math->vec_cCards()[static_cast<size_t>(k)].ary_iCardNumber();
        EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), a.cards.begin() + 15 * k)) << k;
    }
}

// The extra balls come in the recorded order: a wild one is only named as the possible number and
// not dealt, the free flags make the next ball free, and after the tenth the state is free
// whatever the set holds. The record's bonus numbers join the card's.
TEST(FennickReplay, ExtraBallsWildAndFreeAsRecordedAndBonusNumbers) {
    const Game a(9);
    bingotest::RecordedPlay record = Record(3, a);
    record.wild[1] = true;
    record.free[2] = true;
    record.bonus = {{"2", 5}, {"6", 99}};
    Replay replay(false, {record});
    ASSERT_NE(replay.emulator, nullptr);
    Core::IMathBase& math = *replay.math;
    SpinResultData& r = math.SpinResult();
    math.GetSpinResult();
    EXPECT_EQ(math.GetRemainBall(), a.extra);
    EXPECT_EQ(replay.emulator->ExtraBalls().CutRate(), 2) << "a replay draws no cut";
    EXPECT_EQ(replay.emulator->ExtraBalls().Pool().front(), a.extra.front());
    EXPECT_EQ(r.ary_TriggerBonusCardIDs(), (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(replay.emulator->BonusDataSet().at(2), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_TRUE(replay.emulator->BonusDataSet().at(6).empty()) << "a set the file lacks gives no numbers";

    const std::vector<BingoMath::NextExtralType> expected{
        BingoMath::NextExtralType::Normal, BingoMath::NextExtralType::FreeBall, BingoMath::NextExtralType::Normal};
    for (size_t n = 0; n < 10; ++n) {
        const bool wild = math.PickExtraBall();
        EXPECT_EQ(wild, n == 1) << n;
        EXPECT_EQ(replay.emulator->iPossibleNum(), a.extra[n]) << n;
        if (wild) {
            EXPECT_EQ(r.vec_iDealingBall.size(), 31u) << "the wild ball is not dealt";
            r.HasWild = true;
            r.WildBallNumber = a.extra[9];
        } else {
            EXPECT_EQ(math.NextExtraBallNumber(), a.extra[n]);
            EXPECT_EQ(r.vec_iDealingBall.back(), a.extra[n]);
        }
        math.CalculateExtraBallResult();
        r.HasWild = false;
        if (n < expected.size()) {
            EXPECT_EQ(r.ExtraBallState, expected[n]) << n;
        }
    }
    EXPECT_EQ(r.ExtraBallState, BingoMath::NextExtralType::FreeBall) << "after the tenth ball";
}

// A replayed deal hands the manager the recorded extra balls, then the cards' numbers neither dealt
// nor recorded, then the lowest others up to sixty numbers in all with the cards'.
TEST(FennickReplay, TheExtraBallPoolOfAReplayedDeal) {
    struct Case {
        std::vector<int32_t> dealt, recorded;
        std::vector<uint32_t> cards;
        std::vector<int32_t> pool;
    };
    std::vector<uint32_t> sixty;
    for (uint32_t n = 1; n <= 60; ++n) sixty.push_back(n);
    std::vector<int32_t> rest;
    for (int32_t n = 33; n <= 60; ++n) rest.push_back(n);
    std::vector<int32_t> full{31, 32};
    full.insert(full.end(), rest.begin(), rest.end());
    const std::vector<Case> cases{
        // Sixty numbers on the cards: the recorded ones, then the cards' numbers left.
        {{1, 2},
         {31, 32},
         sixty,
         [&] {
             std::vector<int32_t> p{31, 32};
             for (int32_t n = 3; n <= 60; ++n)
                 if (n != 31 && n != 32) p.push_back(n);
             return p;
         }()},
        // Cards of three numbers: the one not dealt, then 57 others from the lowest.
        {{5},
         {90},
         {5, 6, 7},
         [] {
             std::vector<int32_t> p{90, 6, 7};
             for (int32_t n = 1; p.size() < 60; ++n)
                 if (n != 5 && n != 6 && n != 7) p.push_back(n);
             return p;
         }()},
        // A recorded number out of range stays where it was recorded and adds nothing else.
        {{1, 2},
         {31, 32, 0},
         sixty,
         [&] {
             std::vector<int32_t> p{31, 32, 0};
             for (int32_t n = 3; n <= 60; ++n)
                 if (n != 31 && n != 32) p.push_back(n);
             return p;
         }()},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Core::EmulatorMathObject::ExtraBallPool(cases[i].dealt, cases[i].recorded, cases[i].cards),
                  cases[i].pool)
            << i;
}

// An unusable part of a record falls back and the play goes on: cards out of range keep the
// previous ones, a dealt set out of range deals nothing, a wild set of other than ten flags
// deals no extra ball; without both files the factory builds the live math.
TEST(FennickReplay, UnusableRecordsFallBackAndMissingFilesMeanTheLiveMath) {
    const Game a(11);
    bingotest::ReplayFiles files("fennickreplaybad", kMachine);
    json data = DataFile(false, {Record(1, a)});
    std::vector<uint32_t> badCards = a.cards;
    badCards[4] = 91;
    data["CardNumberSet"][0]["CardNumbers"] = badCards;
    data["NormalBallSet"][0]["NormalBalls"] = std::vector<int32_t>{3, 0, 4};
    data["WildBallSet"][0]["WildBalls"] = std::vector<bool>(9, false);
    files.Write(data);
    Rng::SeededRng rng(2);
    auto math =
        Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, kMachine, rng, 90, 1, 20, 30, files.root);
    ASSERT_NE(dynamic_cast<Core::EmulatorMathObject*>(math.get()), nullptr);
    EXPECT_EQ(math->GetChangeCardInfo(), std::vector<uint32_t>(180, 0)) << "no usable set yet";
    SpinResultData& r = math->SpinResult();
    r.ary_PickCards.fill(false);
    r.ary_PickCards[0] = true;
    math->GetSpinResult();
    EXPECT_TRUE(r.vec_iDealingBall.empty());
    EXPECT_FALSE(math->PickExtraBall());
    EXPECT_EQ(r.vec_iDealingBall.size(), 0u);

    auto live = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, kMachine + 1, rng, 90, 1, 20, 30,
                                                   files.root);
    EXPECT_EQ(dynamic_cast<Core::EmulatorMathObject*>(live.get()), nullptr);
    EXPECT_EQ(live->GetChangeCardInfo().size(), 180u);
}

namespace {

// The replay's two files as text, under a fresh folder.
struct RawReplayFiles {
    bingotest::ReplayFiles files;
    RawReplayFiles(const std::string& folder, const std::string& data, const std::string& index)
        : files(folder, kMachine) {
        std::filesystem::create_directories(files.Folder());
        std::ofstream(files.Folder() / "EmulatorData.json") << data;
        std::ofstream(files.Folder() / "DataIndex.json") << index;
    }
    BingoMath::EmulatorDataSourcePath Paths() const {
        return BingoMath::EmulatorDataSourcePath::ForMachine(kMachine, files.root);
    }
    std::string IndexText() const {
        std::ifstream in(files.Folder() / "DataIndex.json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

// What each kind of file gives: a file of no text or of null holds no record (the replay then
// plays live and writes no index), a file of another kind of value is refused with an error, and
// so is one of two sets of one kind with one id, the multiplier sets checked before the bonus sets.
TEST(FennickReplayFiles, EachKindOfFileGivesItsRecordsOrAClearError) {
    const Game a(13);
    json twice = DataFile(false, {Record(1, a)});
    twice["MultiplierSet"] = {{{"MultiplierSetID", 4}, {"Multipliers", {1}}},
                              {{"MultiplierSetID", 4}, {"Multipliers", {2}}}};
    twice["BonusDataSet"] = {{{"BonusDataSetID", 6}, {"BonusDatas", {1}}},
                             {{"BonusDataSetID", 6}, {"BonusDatas", {2}}}};
    struct Case {
        const char* what;
        std::string data, index;
        bool built;         // the provider is made
        size_t records;     // and holds this many games
        std::string error;  // else its error names this
    } cases[] = {
        {"an empty data file", "", R"({"Index":0})", true, 0, ""},
        {"a data file of null", "null", R"({"Index":0})", true, 0, ""},
        {"an empty index file", DataFile(false, {Record(1, a)}).dump(), "\n", true, 1, ""},
        {"a data file of an array", "[1, 2]", R"({"Index":0})", false, 0, "array"},
        {"an index file of a number", DataFile(false, {Record(1, a)}).dump(), "3", false, 0, "number"},
        {"a data file that is no JSON", "{\"IsLoop\": tru", R"({"Index":0})", false, 0, "parse"},
        {"two sets of one id", twice.dump(), R"({"Index":0})", false, 0, "set id 4 twice"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RawReplayFiles raw("fennickreplayfiles" + std::to_string(n++), c.data, c.index);
        try {
            EmulatorProvider::JsonDataProvider provider(raw.Paths());
            EXPECT_TRUE(c.built);
            EXPECT_EQ(provider.Datas().size(), c.records);
        } catch (const std::exception& e) {
            EXPECT_FALSE(c.built) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // With no record the replay plays live, and its games move no index.
    const RawReplayFiles empty("fennickreplayempty", "", "");
    Rng::SeededRng rng(3);
    auto math = Core::MathObjectFactory::CreateFor(MathDefine::MathVersion::Emulator, kMachine, rng, 90, 1, 20, 30,
                                                   empty.files.root);
    auto* emulator = dynamic_cast<Core::EmulatorMathObject*>(math.get());
    ASSERT_NE(emulator, nullptr);
    EXPECT_FALSE(emulator->IsUsingEmulatorData());
    SpinResultData& r = math->SpinResult();
    r.Bet = 1;
    r.CardAmount = 1;
    r.ary_PickCards.fill(false);
    r.ary_PickCards[0] = true;
    math->GetChangeCardInfo();
    EXPECT_EQ(bingotest::PlayGame(*math).size(), 30u);
    EXPECT_EQ(empty.IndexText(), "");
}

// The index file after a game holds its one member, indented; a negative index writes nothing.
TEST(FennickReplayFiles, TheIndexIsWrittenAloneIndentedAndNeverBelowZero) {
    const Game a(14), b(15), c(16);
    const RawReplayFiles raw("fennickreplayindex", DataFile(false, {Record(1, a), Record(1, b), Record(1, c)}).dump(),
                             R"({"Index":1})");
    EmulatorProvider::JsonDataProvider provider(raw.Paths());
    EXPECT_EQ(provider.CurrentDataIndex(), 1);
    provider.SetCurrentDataIndex(-1);
    EXPECT_EQ(raw.IndexText(), R"({"Index":1})");
    EXPECT_EQ(provider.CurrentDataIndex(), 1);
    provider.SetCurrentDataIndex(2);
    EXPECT_EQ(raw.IndexText(), "{\n  \"Index\": 2\n}");
    EXPECT_EQ(provider.CurrentDataIndex(), 2);
}
