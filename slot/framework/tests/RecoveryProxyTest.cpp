/*
 * These tests drive the recovery proxy through its two ways of showing a recorded spin again: a
 * replay asked for by its sequence, and a round the player left unfinished. Initial decides which
 * applies, from the lobby's sequence or the stored record; ProcessRecovery then takes the recorded
 * spin from the init reply and sets the credit, the win and the next scene; CompleteRecovery ends
 * it. A replay leaves the player's credit and the stored data untouched, while a resumed round
 * works on the real credit. The encrypted records in the player preferences outlive a single test
 * step, so they are cleared between cases.
 */
#include "net/crypto/AES.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "ui/core/Mathd.h"
#include "ui/core/QORException.h"

namespace {

using Korvane::Slot::RecoveryProxy;
using slottest::sample::Spin;

// The recovery records are stored encrypted, so they have to be decrypted before their text can be
// compared.
std::string Stored(const char* key) { return Common::Cryptography::AES::Decrypt(engine::PlayerPrefs::GetString(key)); }

class RecoveryProxyTest : public slottest::SpinModelFixture {
protected:
    // The init reply of a replay: the server's record of `played`, bet at level 3.
    void Recorded(const std::vector<Spin>& spins) {
        auto recorded = slotmath::wire::Json::array();
        for (const Spin& played : spins) {
            auto reply = slotmath::wire::Json::parse(played.text);
            // Experience and treasure are put into the record so that the tests can see them being
            // removed when the spin is restored.
            reply["expInfo"] = {{"lv", 9}};
            reply["treasureDropData"] = {{"items", slotmath::wire::Json::array()}};
            recorded.push_back(slotmath::wire::GameRecoveryData(3, 250, played.beforeCredit, played.credit, reply));
        }
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(slottest::sample::Game(), recorded));
    }
    void Replay(const std::string& seq) {
        // The sequence must be set before Initial, which takes it from the lobby and leaves it
        // empty there, so one request gives one replay.
        Lobby().replaySeq = seq;
        recovery->Initial();
    }
};

TEST_F(RecoveryProxyTest, AReplayedSpinShowsItsRecordedCreditAndNeverWritesItIntoThePlayersCredit) {
    const Spin played = slottest::sample::Find(slottest::sample::Retriggers);
    Replay(played.gameSeq);
    EXPECT_TRUE(recovery->isReplay);
    EXPECT_TRUE(Report().isReplay);
    EXPECT_TRUE(recovery->isRecoverySpin);
    EXPECT_EQ(Lobby().replaySeq, "");
    EXPECT_EQ(recovery->recoveryInfo.gameSeq, played.gameSeq);
    // A replay begins in the base scene unless the recovery info is changed after Initial, as
    // later tests do.
    EXPECT_EQ(recovery->recoveryInfo.recoveryScene, GameScene::Base);
    EXPECT_EQ(engine::PlayerPrefs::GetString(RecoveryProxy::gameIDStoreKey), "sample25");

    Recorded({played});
    // A credit unlike the recorded one makes it visible which of the two the balance is showing.
    lobbyCredit = 7'777;
    init->ProcessRecovery();
    ASSERT_TRUE(spin->entity);
    EXPECT_EQ(spin->entity->gameSeq, played.gameSeq);
    // At -1 the spin stands at its base game, before any of its free rounds.
    EXPECT_EQ(spin->freeResultIndex(), -1);
    EXPECT_TRUE(spin->entity->expInfo.is_null()) << "a replay earns nothing";
    EXPECT_TRUE(spin->entity->treasureDropData.is_null());
    EXPECT_EQ(balance->betLevel, 3);
    // The credit shown is the one from before the recorded spin, so that its win can be added once
    // more on screen.
    EXPECT_EQ(balance->Credit(), played.beforeCredit);
    EXPECT_TRUE(reported.empty()) << "the lobby's credit stays the player's own";
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"recovery"}));
    EXPECT_EQ(gameState->nextScene, GameScene::Base);

    // Played through the prespin: the honour wall, the multiple and the message stay untouched.
    Report().saveToHonorWallSeq = "earlier";
    spin->SetData(spin->entity);
    EXPECT_EQ(Report().saveToHonorWallSeq, "earlier");
    EXPECT_EQ(Report().winMultiple, 0);
    EXPECT_EQ(recovery->recoveryInfo.recoveryMsg, "");
    balance->SetWin(40);
    // Taking the win changes only the credit on display; nothing may be reported to the lobby.
    balance->TakeWin();
    EXPECT_TRUE(reported.empty());

    recovery->CompleteRecovery();
    EXPECT_FALSE(recovery->isRecoverySpin);
    EXPECT_EQ(balance->Credit(), 7'777) << "back to the lobby's credit";
    // The single record was used by ProcessRecovery, so there is none left to restore.
    EXPECT_THROW(recovery->RestoreSpinData(), QORException);
    try {
        recovery->RestoreSpinData();
    } catch (const QORException& e) {
        // The number is the position of the record asked for. It is still 1 on the second attempt,
        // so a failed restore does not move on to the next position.
        EXPECT_STREQ(e.what(), "Recovery Data broken(1)");
    }
}

TEST_F(RecoveryProxyTest, AnInterruptedFreeGameResumesAtTheRoundItWasLeftIn) {
    const Spin played = slottest::sample::Find(slottest::sample::Retriggers);
    const auto& rounds = played.outcome.free.rounds;
    // The stored index is brought into range: 999 ends at the last round. The lucky draw shows the
    // win before round 0 whatever its index says, and only a free game at round 0 sets up the
    // round counter.
    const struct {
        GameScene scene;
        int32_t index;
        int32_t shownRound;
        bool firstRoundCounter;
    } cases[] = {
        {GameScene::Free, 2, 2, false},
        {GameScene::Free, 999, static_cast<int32_t>(rounds.size()) - 1, false},
        {GameScene::Free, 0, 0, true},
        {GameScene::LuckyDraw, 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << Korvane::Slot::GameSceneName(c.scene) << " " << c.index);
        // Each pass supplies one record, at position 0, while the previous pass has moved the
        // position past it. The round info is cleared too, so that a value found later comes from
        // this pass.
        recovery->curRecoveryIndex = 0;
        spin->roundInfo.reset();
        Replay(played.gameSeq);
        // This has to follow Replay, because Initial sets the recovery info up afresh.
        recovery->recoveryInfo.recoveryScene = c.scene;  // as the feature flow left it
        recovery->recoveryInfo.freeResultIndex = c.index;
        Recorded({played});
        init->ProcessRecovery();
        // The win shown is the amount gathered before the round about to be played, so that round
        // can add its own.
        EXPECT_EQ(balance->Win(), rounds[static_cast<size_t>(c.shownRound)].before);
        EXPECT_EQ(gameState->nextScene, c.scene);
        EXPECT_EQ(spin->roundInfo.has_value(), c.firstRoundCounter);
        if (c.firstRoundCounter) {
            EXPECT_EQ(spin->roundInfo->roundNumber, 0);
        }
    }
    // A hold-and-spin feature of a base spin comes back through the base scene, which replays the
    // spin that triggered it; one of a free round comes back in the feature's own scene.
    const struct {
        int32_t index;
        GameScene scene;
    } features[] = {{-1, GameScene::Base}, {3, GameScene::Link}};
    for (const auto& c : features) {
        SCOPED_TRACE(c.index);
        recovery->curRecoveryIndex = 0;
        // The setup is the same as above, but now the index decides the scene: -1 belongs to the
        // base spin and 3 to a free round.
        Replay(played.gameSeq);
        recovery->recoveryInfo.recoveryScene = GameScene::Link;
        recovery->recoveryInfo.freeResultIndex = c.index;
        Recorded({played});
        init->ProcessRecovery();
        EXPECT_EQ(gameState->nextScene, c.scene);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(RecoveryProxyTest, MissingOrBrokenRecordsFailWithTheirMessage) {
    Replay("seq-x");
    // A replay depends on its record, so an init reply without any must raise an error instead of
    // starting a normal game.
    init->entity->recoveryDatas.reset();
    try {
        init->ProcessRecovery();
        ADD_FAILURE() << "no recorded spin";
    } catch (const QORException& e) {
        EXPECT_STREQ(e.what(), "Recovery Data broken(0)");
    }
    Korvane::Protocol::GameRecoveryData broken;
    // The record is there, but its text does not parse. That surfaces as the same exception type,
    // and no half-read spin is left behind.
    broken.spinResultInfo = "{not json";
    init->entity->recoveryDatas = std::vector<Korvane::Protocol::GameRecoveryData>{broken};
    EXPECT_THROW(recovery->RestoreSpinData(), QORException);
    EXPECT_FALSE(spin->entity);

    // A record holding its result only as text is read from it.
    const Spin played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered; });
    Korvane::Protocol::GameRecoveryData text;
    text.betLevel = 2;
    // Only the spin result is stored as text here, not the whole reply, so the restored entity has
    // to be built around it.
    text.spinResultInfo = slotmath::wire::Json::parse(played.text)["spinResult"].dump();
    init->entity->recoveryDatas = std::vector<Korvane::Protocol::GameRecoveryData>{text};
    // This works without resetting the position, because neither failure above used up a record.
    recovery->RestoreSpinData();
    ASSERT_TRUE(spin->entity && spin->entity->spinResult && spin->entity->spinResult->baseGameResult);
    EXPECT_EQ(spin->entity->spinResult->playerTotalWin, played.outcome.TotalWin());
}

TEST_F(RecoveryProxyTest, PausesSaveTheSpinInProgressAndTheBetButNothingInAReplay) {
    recovery->Initial();
    ASSERT_FALSE(recovery->isReplay);
    Lobby().machineInfo = MachineInfo{};
    // The bet level is stored per hall: the hall's number is appended to the key.
    Lobby().machineInfo->HallID = 4;
    const std::string betKey = std::string(RecoveryProxy::betIndexStoreKey) + "4";
    EXPECT_EQ(recovery->GetBetLevel(), 1) << "no stored level";

    int saves = 0;
    recovery->onExecuteDataSave.Add([&saves] { ++saves; });
    const Spin played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return o.triggered; });
    spin->SetData(Reply(played));
    // A card bet is in force when the pause comes. It is temporary, so the level saved must be the
    // one it replaced.
    balance->UseCardBet(5);
    Korvane::MonoListener* host = Korvane::MonoListener::GetInstance();
    host->onApplicationPause.Invoke();
    const std::string info = Stored(RecoveryProxy::recoveryInfoStoreKey);
    const std::string message = Stored(RecoveryProxy::recoveryMsgStoreKey);
    // The second pause saves again without any change in play and has to write the same texts, so
    // building the message must not add to an earlier one.
    host->onApplicationPause.Invoke();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Stored(RecoveryProxy::recoveryInfoStoreKey), info);
    EXPECT_EQ(Stored(RecoveryProxy::recoveryMsgStoreKey), message);
    EXPECT_NE(message.find("free game of 50"), std::string::npos);
    EXPECT_NE(info.find("\"recoveryScene\":1"), std::string::npos) << info;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(betKey), 2) << "the level before the card";
    EXPECT_EQ(recovery->GetBetLevel(), 2);

    // Finishing empties the stored message, so it cannot be shown for a later spin.
    recovery->CompleteRecovery();
    EXPECT_EQ(Stored(RecoveryProxy::recoveryMsgStoreKey), "");
    EXPECT_FALSE(Report().isSpecialSpin);

    // With the preferences empty, any key found afterwards could only have been written during the
    // replay. Both routes to a save are tried: the pause event and the direct call.
    engine::PlayerPrefs::DeleteAll();
    Replay("seq-1");
    host->onApplicationPause.Invoke();
    recovery->ExecuteSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RecoveryProxy::recoveryMsgStoreKey)) << "a replay saves nothing";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(betKey));
}

TEST_F(RecoveryProxyTest, TheMessageNamesTheLastFeatureOfTheSpin) {
    const Spin played = slottest::sample::Find([](const slotmath::SpinOutcome& o) { return !o.triggered; });
    auto reply = Reply(played);
    auto& features = *reply->spinResult->baseGameResult->specialFeatureResult;
    // The sample spin has no feature of its own, so two entries are made and named by hand, their
    // order being what the test is about.
    features.resize(2);
    features[0].specialHitInfo = "freeGame_03";
    features[1].specialHitInfo = "baseGameReSpin";
    spin->entity = reply;
    recovery->GenRecoveryMsg();
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the beginning of the message. The respin is named because it comes after the free game in
    // the list.
    EXPECT_EQ(recovery->recoveryInfo.recoveryMsg.rfind("Sample at Hall A: respin of 50, won ", 0), 0u)
        << recovery->recoveryInfo.recoveryMsg;
    // A name that merely starts like a free game is passed over, so the message falls back to the
    // free game in the entry before it.
    features[1].specialHitInfo = "freeGame_11";  // not a free game
    recovery->GenRecoveryMsg();
    EXPECT_EQ(recovery->recoveryInfo.recoveryMsg.rfind("Sample at Hall A: free game of 50", 0), 0u);
}

// A round left in play is stored as the feature moves on and taken back by the next load of the
// same game, which asks the server for it and holds its win back from the credit until it pays.
TEST_F(RecoveryProxyTest, ARoundLeftInPlayComesBackAtTheNextLoadOfItsGame) {
    const Spin played = slottest::sample::Find(slottest::sample::Retriggers);
    const auto& rounds = played.outcome.free.rounds;
    // Writes a record just as the proxy stores it, as encrypted JSON, so that Initial reads it
    // like one left by an earlier session.
    const auto store = [](const Korvane::Slot::RecoveryInfo& info) {
        engine::PlayerPrefs::SetString(RecoveryProxy::recoveryInfoStoreKey,
                                       Common::Cryptography::AES::Encrypt(Korvane::Protocol::ToJsonText(info)));
    };
    Korvane::Slot::RecoveryInfo left;
    left.recoveryScene = GameScene::Free;
    left.freeResultIndex = 2;
    left.gameSeq = played.gameSeq;
    left.gameID = "sample25";

    // The two flags are separate outcomes. Another game's record is not resumed but stays stored
    // for that game, while a finished or unreadable one is dropped, so it is not met again at the
    // next load.
    const struct {
        const char* what;
        std::string text;  // the stored record, encrypted before it is stored
        bool resumed;
        bool kept;
    } cases[] = {
        {"this game's free game", Korvane::Protocol::ToJsonText(left), true, false},
        {"another game's",
         [&] {
             auto other = left;
             other.gameID = "sample243";
             return Korvane::Protocol::ToJsonText(other);
         }(),
         false, true},
        {"a round played through",
         [&] {
             auto done = left;
             // The Init scene in a stored record means that no round is left in play, even though
             // its sequence and index are still filled in.
             done.recoveryScene = GameScene::Init;
             return Korvane::Protocol::ToJsonText(done);
         }(),
         false, false},
        {"a broken record", "{\"recoveryScene\": \"Free\"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends whatever the previous case resumed; otherwise its recovery flag could be mistaken
        // for this case's result.
        recovery->CompleteRecovery();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString(RecoveryProxy::recoveryInfoStoreKey, Common::Cryptography::AES::Encrypt(c.text));
        recovery->Initial();
        EXPECT_FALSE(recovery->isReplay);
        EXPECT_EQ(recovery->isRecoverySpin, c.resumed);
        EXPECT_EQ(recovery->IsResuming(), c.resumed);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(RecoveryProxy::recoveryInfoStoreKey), c.kept) << "taken, not kept";
        EXPECT_EQ(recovery->recoveryInfo.gameSeq, c.resumed ? played.gameSeq : "");
    }

    // Resumed: the recorded spin plays from the round it reached on the player's own credit,
    // less the win it pays again at its end.
    engine::PlayerPrefs::DeleteAll();
    store(left);
    recovery->curRecoveryIndex = 0;
    recovery->Initial();
    Recorded({played});
    // Emptied here so that the single report counted below is the one made by ProcessRecovery.
    reported.clear();
    init->ProcessRecovery();
    EXPECT_EQ(gameState->nextScene, GameScene::Free);
    EXPECT_EQ(balance->Win(), rounds[2].before);
    ASSERT_EQ(reported.size(), 1u);
    // The spin's win is already in the player's credit, so the whole of it, turned into credit by
    // the denomination, is taken off first; the end of the round pays it back. Without this the
    // win would be counted twice.
    EXPECT_EQ(reported[0], lobbyCredit - int64_t{balance->denom} * played.outcome.TotalWin());
    EXPECT_TRUE(spin->entity->treasureDropData.is_null()) << "earned when it was played";

    // Its progress is stored as it goes, and the round played through leaves nothing to resume.
    recovery->recoveryInfo.freeResultIndex = 4;
    // Progress is written during the round and not only at a pause, so an abrupt end resumes from
    // the latest index.
    recovery->SaveProgress();
    EXPECT_NE(Stored(RecoveryProxy::recoveryInfoStoreKey).find("\"freeResultIndex\":4"), std::string::npos);
    recovery->CompleteRecovery();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RecoveryProxy::recoveryInfoStoreKey));
    // A save after the round is over must not bring it back. The flag is cleared by hand so that
    // the check below sees only what Initial decides.
    recovery->ExecuteSave();
    recovery->isRecoverySpin = false;
    recovery->Initial();
    EXPECT_FALSE(recovery->isRecoverySpin) << "nothing left to resume";

    // A round the server no longer records is not shown again; the load goes on as a fresh one.
    engine::PlayerPrefs::DeleteAll();
    store(left);
    recovery->curRecoveryIndex = 0;
    recovery->Initial();
    ASSERT_TRUE(recovery->isRecoverySpin);
    // A replay throws when its record is missing, but a resumed round is given up quietly: the
    // player can still start the game, with the recovery flags off and the bet at level 1.
    init->entity->recoveryDatas.reset();
    EXPECT_NO_THROW(init->ProcessRecovery());
    EXPECT_FALSE(recovery->isRecoverySpin);
    EXPECT_FALSE(recovery->IsResuming());
    EXPECT_EQ(balance->betLevel, 1);
}

}  // namespace
