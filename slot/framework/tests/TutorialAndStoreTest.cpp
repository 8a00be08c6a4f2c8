/*
 * Checks the tutorial replies, the level and warm-up parsers and the store for game records.
 * Tutorial replies go from the lobby data into GuideProxy, which hands them out one by one; bet
 * options go from the init reply through LvInfoParserCmd into BalanceProxy. Records pass through
 * GameDB as JSON, are enciphered by EncryptedPrefs and land in PlayerPrefs, and the tests look at
 * them on each of these levels. Every test starts with an empty prefs file and a loaded slot
 * agent.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/TestFolders.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/GuideProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/parsers/LvInfoParserCmd.h"
#include "slot/framework/parsers/WarmUpJsonConvertorCmd.h"
#include "slot/framework/store/EncryptedPrefs.h"
#include "slot/framework/store/GameDB.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "ui/core/Mathd.h"
#include "ui/core/QORException.h"

namespace StoreFixture {

// A record as games keep them: registered, so it is stored under its full name by default.
struct AutoPlayOptions {
    // The defaults matter: a record that is missing or unreadable is read as a freshly made one,
    // and the tests compare against exactly these values.
    int32_t rounds = 10;
    // The default is a value and not null, so a stored null can be told from a member that was
    // lost.
    std::optional<std::string> stopOn = std::string("bigWin");
    std::vector<int32_t> limits;
    bool operator==(const AutoPlayOptions&) const = default;
};
// Lists the members in the order in which they appear in the stored JSON.
LOBBY_RECORD(AutoPlayOptions, rounds, stopOn, limits)

struct Unregistered {
    // Can be turned into JSON like the record above but has no registered type name, so it can be
    // saved only under a given key.
    int32_t value = 0;
};
LOBBY_RECORD(Unregistered, value)

}  // namespace StoreFixture

// The body is empty because the registration is needed only for the name, which GameDB uses as the
// default key.
ENGINE_TYPE(StoreFixture::AutoPlayOptions, "StoreFixture.AutoPlayOptions") {}

namespace {

using Korvane::Slot::GameDB;
using Korvane::Slot::GuideProxy;
using StoreFixture::AutoPlayOptions;

class TutorialAndStoreTest : public slottest::SlotSceneFixture {
protected:
    void SetUp() override {
        SlotSceneFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("slotstore") / "prefs.sqlite"));
        // The agent is installed first, then the bridge switches to the slot provider and loads;
        // Lobby() is used only after that.
        Korvane::Slot::SlotAgent::Install();
        GameBridge::Instance()->SwitchSlotGameProvider();
        GameBridge::Instance()->Load();
    }
    void TearDown() override {
        SlotSceneFixture::TearDown();
        engine::PlayerPrefs::Close();
    }
    ::LobbyToGameData& Lobby() { return Shared<Korvane::Slot::SlotAgentProxy>()->LobbyToGameData(); }
};

// Fills in just enough of a reply to tell one from another by its gameSeq.
Korvane::Protocol::SpinResponse Canned(const std::string& gameSeq) {
    Korvane::Protocol::SpinResponse reply;
    reply.code = "h5.spinResponse";
    reply.entity = Korvane::Protocol::SpinResponseEntity{};
    reply.entity->gameSeq = gameSeq;
    return reply;
}

TEST_F(TutorialAndStoreTest, ATutorialServesItsCannedRepliesInOrderOnceAndTheNextGameIsNoTutorial) {
    // Set before the GuideProxy is first asked for, because the model takes the list during its
    // setup and empties the lobby's field.
    Lobby().guideData = std::vector<Korvane::Protocol::SpinResponse>{Canned("t1"), Canned("t2"), Canned("t3")};
    auto guide = Shared<GuideProxy>();
    EXPECT_TRUE(guide->isInGuide);
    EXPECT_FALSE(Lobby().guideData.HasValue()) << "taken from the lobby data";
    for (const char* expected : {"t1", "t2", "t3"}) EXPECT_EQ(guide->GetSpinResponse().entity->gameSeq, expected);
    // Caught by hand instead of with EXPECT_THROW so that the text can be compared too, including
    // its trailing blank.
    try {
        guide->GetSpinResponse();
        ADD_FAILURE() << "a fourth tutorial spin has no reply";
    } catch (const QORException& error) {
        EXPECT_STREQ(error.what(), "dummySpinResponses_entity is null ");
    }

    GuideProxy next;  // the next game's model
    // A separate object, since Shared would return the model that has already played its tutorial.
    // Its Setup finds the lobby's field empty.
    Injector::Inject(&next);
    next.Setup();
    EXPECT_FALSE(next.isInGuide);
    EXPECT_THROW(next.GetSpinResponse(), QORException);

    // The field accepts other types than a list of replies. A wrong one is logged and still
    // removed, and the game starts as no tutorial.
    Lobby().guideData = std::string("not replies");
    next.Setup();
    EXPECT_FALSE(next.isInGuide);
    EXPECT_FALSE(Lobby().guideData.HasValue());
    EXPECT_TRUE(log.Contains("not a list of spin replies", engine::LogLevel::Error));
}

TEST_F(TutorialAndStoreTest, TheLevelParserGivesTheInitRepliesOptionsToTheBalanceAndNeverHoldsTheState) {
    Korvane::Slot::LvInfoParserCmd parser;
    Injector::Inject(&parser);
    parser.Execute(nullptr);
    EXPECT_TRUE(parser.isJobComplete()) << "lazy: the state does not wait for it";

    Korvane::Protocol::InitResponseEntity entity;
    // The options end up ordered by bet, not by level: 500, 100, 300 for levels 1, 2, 3 become
    // level 2 at 100, level 3 at 300 and level 1 at 500. The chosen level is 1, worth 500,
    // although it now stands last.
    entity.validBetLevels = engine::OrderedMap<int32_t, int32_t>{{1, 500}, {2, 100}, {3, 300}};
    entity.lineWayInfoList = std::vector<Korvane::Protocol::LineWayInfo>{{243, 50, "none"}};
    parser.SetOptions(entity);
    auto balance = Shared<Korvane::Slot::BalanceProxy>();
    // Copied into a plain list so that the comparison covers the order as well as the contents.
    std::vector<std::pair<int32_t, int32_t>> options(balance->betOptions.begin(), balance->betOptions.end());
    EXPECT_EQ(options, (std::vector<std::pair<int32_t, int32_t>>{{2, 100}, {3, 300}, {1, 500}}));
    EXPECT_EQ(balance->betLevel, 1);
    EXPECT_EQ(balance->Bet(), 500);
    ASSERT_EQ(balance->lineWayInfos.size(), 1u);
    EXPECT_EQ(balance->lineWayInfos[0].lineWayList, 243);

    parser.SetOptions(Korvane::Protocol::InitResponseEntity{});  // a reply without options empties them
    EXPECT_EQ(balance->betOptions.Count(), 0u);
    EXPECT_TRUE(balance->lineWayInfos.empty());
}

// The init notice hands the init model's reply to the balance model; a notice before any reply
// leaves the options alone and says so.
TEST_F(TutorialAndStoreTest, TheLevelParserTakesTheInitModelsReplyOnItsNotice) {
    Korvane::Slot::LvInfoParserCmd parser;
    parser.Setup();
    auto bus = Shared<IListener>();
    // Here the parser gets its data from the bus notice rather than from a direct SetOptions call.
    bus->AddListener(&parser);
    auto init = Shared<Korvane::Slot::InitProxy>();
    auto balance = Shared<Korvane::Slot::BalanceProxy>();

    bus->Broadcast(Korvane::Slot::LvInfoParserCmd::ON_INIT_DATA_SETUP);
    EXPECT_TRUE(log.Contains("the init model holds no reply", engine::LogLevel::Error));
    EXPECT_EQ(balance->betOptions.Count(), 0u);

    Korvane::Protocol::InitResponseEntity entity;
    entity.validBetLevels = engine::OrderedMap<int32_t, int32_t>{{1, 200}, {2, 400}};
    entity.lineWayInfoList = std::vector<Korvane::Protocol::LineWayInfo>{{25, 25, "none"}};
    // The same notice as before now finds a reply in the init model, and level 1 gives the bet of
    // 200.
    init->entity = entity;
    bus->Broadcast(Korvane::Slot::LvInfoParserCmd::ON_INIT_DATA_SETUP);
    EXPECT_EQ(balance->betOptions.Count(), 2u);
    EXPECT_EQ(balance->Bet(), 200);
    ASSERT_EQ(balance->lineWayInfos.size(), 1u);
    EXPECT_EQ(balance->lineWayInfos[0].lineWayList, 25);
    // The parser is a local object, so it leaves the bus before it goes out of scope.
    bus->RemoveListener(&parser);
}

TEST_F(TutorialAndStoreTest, TheWarmUpParseCompletesOnEverySampleAndNamesABadOne) {
    // The entity is JSON inside a JSON string and is parsed separately, so a sample can be sound
    // outside and still fail within.
    struct Case {
        const char* sample;
        bool good;
    } cases[] = {
        {R"({"retstatus":{"statuscode":1000},"code":"h5.spinResponse","entity":"{\"gameSeq\":\"w1\",\"credit\":5}"})",
         true},
        {R"({"code":"h5.spinResponse","entity":"{\"gameSeq\":7}"})", false},  // a member of the wrong type
        {R"({"code":"h5.spinResponse","entity":"{\"gameSeq\":"})", false},    // an entity cut short
        {R"({"code":"h5.spinResponse"})", false},                             // no entity
        {"not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The bad samples log the same sentence; without clearing, one would pass on the record of
        // another.
        log.Clear();
        Korvane::Slot::WarmUpJsonConvertorCmd cmd;
        Injector::Inject(&cmd);
        cmd.Setup();
        std::string text = c.sample;
        cmd.warmUpString =
            std::make_shared<engine::TextAsset>("warmup", std::vector<uint8_t>(text.begin(), text.end()));
        cmd.Execute(nullptr);
        // A sample that fails to parse still completes the command, so it cannot hold up the
        // state.
        EXPECT_TRUE(cmd.isJobComplete()) << c.sample;
        EXPECT_EQ(log.Contains("The warm-up reply does not parse", engine::LogLevel::Warning), !c.good) << c.sample;
    }
    Korvane::Slot::WarmUpJsonConvertorCmd none;
    // Run without injection, setup or sample, so Execute must cope with an unset warmUpString.
    none.Execute(nullptr);
    EXPECT_TRUE(none.isJobComplete()) << "no sample: nothing to warm up";
}

TEST_F(TutorialAndStoreTest, StoredRecordsRoundTripEncipheredUnderTheirTypeNameOrAGivenKey) {
    EXPECT_EQ(GameDB::Read<AutoPlayOptions>(), AutoPlayOptions{}) << "nothing stored: a new record";

    // Each member differs from its default (50 for 10, null for a text, two limits for none), so
    // one lost on the way would show.
    AutoPlayOptions saved;
    saved.rounds = 50;
    saved.stopOn = std::nullopt;
    saved.limits = {100, 2000};
    GameDB::Save(saved);
    // A given key keeps a second record of the same type beside the default one; saving it leaves
    // the first unchanged.
    GameDB::Save(AutoPlayOptions{7, "x", {}}, "hall.2");
    EXPECT_EQ(GameDB::Read<AutoPlayOptions>(), saved);
    EXPECT_EQ(GameDB::Read<AutoPlayOptions>("hall.2").rounds, 7);
    // Read past the decryption: plain JSON would show the member name here, while EncryptedPrefs
    // gives back the exact text.
    const std::string stored = engine::PlayerPrefs::GetString("StoreFixture.AutoPlayOptions");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("rounds"), std::string::npos) << "enciphered";
    EXPECT_EQ(Korvane::Slot::EncryptedPrefs::GetString("StoreFixture.AutoPlayOptions"),
              R"({"rounds":50,"stopOn":null,"limits":[100,2000]})");

    EXPECT_THROW(GameDB::Save(StoreFixture::Unregistered{}), std::invalid_argument) << "no name to store it under";
    GameDB::Save(StoreFixture::Unregistered{3}, "plain");
    EXPECT_EQ(GameDB::Read<StoreFixture::Unregistered>("plain").value, 3);
}

TEST_F(TutorialAndStoreTest, ACorruptStoredRecordReadsAsANewOneWithAnErrorAndStaysUntilSavedAgain) {
    // The cases break the record ever deeper: text that is no cipher, a cipher of garbage,
    // enciphered text that is cut-off JSON, and sound JSON with a member of the wrong type.
    struct Case {
        const char* what;
        std::function<void()> store;
    } cases[] = {
        {"not enciphered", [] { engine::PlayerPrefs::SetString("StoreFixture.AutoPlayOptions", "%%garbage%%"); }},
        {"enciphered garbage",
         [] { engine::PlayerPrefs::SetString("StoreFixture.AutoPlayOptions", "QUJDREVGR0hJSktMTU5PUA=="); }},
        {"not JSON", [] { Korvane::Slot::EncryptedPrefs::SetString("StoreFixture.AutoPlayOptions", "{\"rounds\":"); }},
        {"another shape",
         [] { Korvane::Slot::EncryptedPrefs::SetString("StoreFixture.AutoPlayOptions", R"({"rounds":"many"})"); }},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.store();
        // Taken after the bad value is stored and before the read, to show that reading neither
        // repairs nor removes it.
        const std::string before = engine::PlayerPrefs::GetString("StoreFixture.AutoPlayOptions");
        EXPECT_EQ(GameDB::Read<AutoPlayOptions>(), AutoPlayOptions{}) << c.what;
        // The error names the key, so the damaged record can be found.
        EXPECT_TRUE(log.Contains("StoreFixture.AutoPlayOptions", engine::LogLevel::Error)) << c.what;
        EXPECT_EQ(engine::PlayerPrefs::GetString("StoreFixture.AutoPlayOptions"), before) << c.what << ": kept";
    }
    // Saving replaces the damaged value left by the last case, and reading works again.
    GameDB::Save(AutoPlayOptions{3, "y", {}});
    EXPECT_EQ(GameDB::Read<AutoPlayOptions>().rounds, 3);
}

}  // namespace
