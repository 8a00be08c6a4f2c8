/*
 * Checks the free game of one slot title and two of its visual effects against rounds taken from
 * the slot maths. The first fixture builds a scene in the free state and feeds it a found round
 * through ShowRound. ExpandReels then runs the pitch and expansion commands, while a watcher on
 * the message bus notes which reels expand and how the music stands at that moment. Expected
 * values are worked out from the round's own lock masks, so they follow the maths. The second
 * fixture needs no spin data and plays reel notices to a glow object.
 */
#include "app/PlayerPrefsSetting.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/SoundTestSupport.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/games/Ilvanta/BGMPitchChangeCmd.h"
#include "slot/games/Ilvanta/ButterflyPassByView.h"
#include "slot/games/Ilvanta/ExpandWildCmd.h"
#include "slot/games/Ilvanta/FeatureEvent.h"
#include "slot/games/Ilvanta/FeatureSound.h"
#include "slot/games/Ilvanta/RecoveryBGMCmd.h"
#include "slot/games/Ilvanta/ScatterSlowEffect.h"
#include "slot/games/Ilvanta/WinParse_ExtendInfoCmd.h"
#include "tools/devserver/slotmath/mechanics/ReelLocks.h"

#include <bit>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace IlvantaFixture {

// Plays the reel side of an expansion: it hears which reels expand and what music plays then.
struct ExpansionWatcher {
    std::shared_ptr<Korvane::Slot::Ilvanta::FeatureProxy> featureProxy;
    std::shared_ptr<Korvane::SoundService> soundService;
    // Expanded, pitches and times grow together in OnNewExpandWild, so the same index in all three
    // belongs to the same expansion.
    std::vector<int32_t> expanded;
    std::vector<float> pitches;  // the music's pitch as each expansion is heard
    std::vector<float> times;    // and how far it has played
    // Counts the feature-data notices heard. A test that replays several rounds has to set it back
    // to 0 itself.
    int32_t parsed = 0;

    // The message carries no reel number, so the reel is read from the proxy while the message is
    // being handled; a later expansion in the same go puts another index there. The music's
    // behaviour is used without a check, so background music must have been started before a reel
    // expands.
    void OnNewExpandWild() {
        expanded.push_back(featureProxy->expandIndex);
        const auto* source = soundService->GetBGMSoundBehavior()->audioSource();
        pitches.push_back(source->pitch());
        times.push_back(source->time());
    }
    void OnFeatureDataComplete() { ++parsed; }
};

}  // namespace IlvantaFixture

// The watcher is a plain struct without a listener base. This registration is what ties its two
// methods to their messages when it is added to the bus.
ENGINE_TYPE(IlvantaFixture::ExpansionWatcher, "IlvantaFixture.ExpansionWatcher") {
    using IlvantaFixture::ExpansionWatcher;
    using Korvane::Slot::Ilvanta::FeatureEvent;
    type.Method("OnNewExpandWild", &ExpansionWatcher::OnNewExpandWild,
                {MessageListenerAttribute(FeatureEvent::ON_NEW_EXPAND_WILD)})
        .Method("OnFeatureDataComplete", &ExpansionWatcher::OnFeatureDataComplete,
                {MessageListenerAttribute(FeatureEvent::ON_FEATURE_DATA_COMPLETE)});
}

namespace {

// The reel locks a free round keeps for its record.
const slotmath::mechanics::ReelLocks& Locks(const slotmath::FreeRound& round) {
    // Both masks read from this record, before and now, use bit r for reel r, counted from 0 at
    // the left. A value of 0x1F therefore means all five reels, and 00110 means reels 1 and 2.
    return round.records.Of<slotmath::mechanics::ReelLocks>();
}

using namespace Korvane::Slot::Ilvanta;
using Korvane::Slot::GameScene;
using slottest::sample::Spin;

const slotmath::SlotGame& Ilvanta() { return slottest::sample::TitleGame("200004.json"); }

using slottest::sample::FreeRoundPlayed;
// Tests name the locks they need instead of a fixed spin, so the predicate is the test's
// precondition. The result carries the whole spin and the round's number within it.
FreeRoundPlayed FindRound(const std::function<bool(const slotmath::FreeRound&)>& wanted) {
    return slottest::sample::FindFreeRound(Ilvanta(), wanted);
}

constexpr const char* kPitchMusic = "Sound_FreeBackground";
constexpr const char* kRecoveryMusic = "Free_Background";

// The game scene in Ilvanta's free game: its init reply, a mixer with the free music and the
// expansion sound, and the round's parse commands in the order the free state lists them.
class IlvantaFeatureTest : public slottest::SpinModelFixture {
protected:
    // The base fixture goes first because init and gameState, filled in next, come from it. The
    // commands are set up only after the scene, the reply and the mixer exist.
    void SetUp() override {
        SpinModelFixture::SetUp();
        init->gameID = "200004";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Ilvanta()));
        gameState->curScene = GameScene::Free;

        // Both free-music clips are a minute long, so the one second the tests let them play stays
        // well short of their end.
        mixerHost = slottest::MixerWith({slottest::Clip(kPitchMusic, 60), slottest::Clip(kRecoveryMusic, 60),
                                         slottest::Clip(FeatureSound::EXPAND_WILD, 2)});
        sound = mixerHost->GetComponent<Korvane::MixerController>()->soundService;

        features = Shared<FeatureProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        for (Korvane::ICommand* command :
             std::initializer_list<Korvane::ICommand*>{&lines, &parse, &expand, &pitch, &recoveryMusic})
            command->Setup();
        // The watcher only gets its references here. It joins the bus later, in ExpandReels or in
        // the test itself, so parsing a round before that goes unheard.
        watcher.featureProxy = features;
        watcher.soundService = sound;
    }
    // Undoes SetUp from the outside in: the watcher leaves the bus while it still exists, then the
    // commands sleep and are replaced by blank ones, which drops what they hold. Only then do the
    // shared services and the mixer go, and the base fixture last. The null checks cover a SetUp
    // that stopped halfway.
    void TearDown() override {
        if (bus) bus->RemoveListener(&watcher);
        for (Korvane::ICommand* command :
             std::initializer_list<Korvane::ICommand*>{&lines, &parse, &expand, &pitch, &recoveryMusic})
            command->Sleep();
        lines = {};
        parse = {};
        expand = {};
        pitch = {};
        recoveryMusic = {};
        watcher = {};
        features.reset();
        wins.reset();
        bus.reset();
        sound.reset();
        if (mixerHost) engine::Object::DestroyImmediate(mixerHost);
        SpinModelFixture::TearDown();
    }

    // The free round's data arrive: the round's win parse, then the lock parse.
    void ShowRound(const FreeRoundPlayed& played) {
        // The index is one less than the round's number, so round 4 sets 3. It has to be in place
        // before SetData, because the parsing that follows the data needs to know which round is
        // meant.
        spin->SetfreeResultIndex(static_cast<int32_t>(played.round) - 1);
        // Both commands are reset before the data arrives and are never executed here: SetData is
        // what sets them to work, and a later reset would wipe their finished state.
        lines.DoReset();
        parse.DoReset();
        spin->SetData(Reply(played.spin));
    }
    // The state after the reels stop: the pitch change, then the expansion, heard by the reels.
    void ExpandReels() {
        // The pitch command must be running before the expansion starts, since it answers the
        // expansion's messages. The watcher joins after it and before expand, so the tests can
        // expect the music to be changed already when the watcher reads it.
        pitch.DoReset();
        pitch.Execute(nullptr);
        bus->AddListener(&watcher);
        expand.DoReset();
        expand.Execute(nullptr);
    }
    engine::AudioSource* Music() const { return sound->GetBGMSoundBehavior()->audioSource(); }
    // Lists the set bits of the round's new locks from the lowest up, which is left to right on
    // the reels. A mask of 01010 gives reels 1 and 3.
    std::vector<int32_t> ReelsLocking(const slotmath::FreeRound& round) const {
        std::vector<int32_t> reels;
        for (int32_t reel = 0; reel < 5; ++reel)
            if (Locks(round).now & (1u << reel)) reels.push_back(reel);
        return reels;
    }
    // Pitch factor for n equal-tempered semitones: 0 gives 1, 3 gives about 1.189 and 12 gives
    // exactly 2, an octave.
    static float Semitones(int32_t n) { return std::pow(2.0f, static_cast<float>(n) / 12.0f); }

    engine::GameObject* mixerHost = nullptr;
    std::shared_ptr<Korvane::SoundService> sound;
    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    ExpandWildCmd expand;
    BGMPitchChangeCmd pitch;
    RecoveryBGMCmd recoveryMusic;
    IlvantaFixture::ExpansionWatcher watcher;
};

TEST_F(IlvantaFeatureTest, TwoReelsLockingInOneRoundExpandTogetherAndTheStateGoesOnAtTheFirstAnimationEnd) {
    // Two new locks are needed to see several expansions in one go, and an older lock to tell the
    // total from the new ones. With before 00001 and now 00110, reels 1 and 2 expand but the pitch
    // counts 3 locks.
    const FreeRoundPlayed played = FindRound([](const slotmath::FreeRound& round) {
        return std::popcount(Locks(round).now) >= 2 && Locks(round).before != 0;
    });
    ShowRound(played);
    ASSERT_TRUE(features->freeExtendInfo);
    const int32_t locked = std::popcount(Locks(played.Round()).before | Locks(played.Round()).now);
    sound->PlayBGM(kPitchMusic);
    // The music runs for a second first, so a position under 0.05 in the watcher can only come
    // from a restart.
    engine::Engine::RunFor(1.0f);

    ExpandReels();
    EXPECT_EQ(watcher.expanded, ReelsLocking(played.Round())) << "each newly locked reel, from the left, in one go";
    // The pitch does not climb reel by reel: with three locks in total the first expansion already
    // sounds at three semitones.
    for (size_t i = 0; i < watcher.pitches.size(); ++i) {
        EXPECT_FLOAT_EQ(watcher.pitches[i], Semitones(locked)) << "every restart at the pitch of all reels locked now";
        EXPECT_LT(watcher.times[i], 0.05f) << "the music restarts with each expansion";
    }
    EXPECT_EQ(sound->GetCurrentBGMName(), kPitchMusic);
    EXPECT_TRUE(sound->IsPlayBGM());
    EXPECT_FALSE(expand.isJobComplete()) << "the expansion waits for its animation";

    // One completion message is enough although at least two reels expanded. The command does not
    // count the animations.
    bus->Broadcast(FeatureEvent::ON_NEW_EXPAND_WILD_COMPLETE);
    EXPECT_TRUE(expand.isJobComplete());
    EXPECT_TRUE(pitch.isJobComplete()) << "the state never waits for the music";
    // Broadcast gives false here because nobody takes the message: the finished command has
    // stopped listening, and the watcher, still on the bus, has no handler for it.
    EXPECT_FALSE(bus->Broadcast(FeatureEvent::ON_NEW_EXPAND_WILD_COMPLETE)) << "a finished command hears nothing";
}

TEST_F(IlvantaFeatureTest, ARoundWithoutANewLockEndsTheExpansionAtOnceAndLeavesTheMusicAsItPlays) {
    // One older lock and no new one. The music is set by hand to the one-semitone pitch that such
    // a lock stands for, so a change of pitch or position would show.
    const FreeRoundPlayed played = FindRound([](const slotmath::FreeRound& round) {
        return Locks(round).now == 0 && std::popcount(Locks(round).before) == 1;
    });
    ShowRound(played);
    sound->PlayBGM(kPitchMusic)->SetPitch(Semitones(1));
    engine::Engine::RunFor(1.0f);
    // No engine time passes between this reading and the check below, so even a restart at the
    // same pitch would be noticed.
    const float before = Music()->time();

    ExpandReels();
    EXPECT_TRUE(expand.isJobComplete());
    EXPECT_TRUE(watcher.expanded.empty());
    EXPECT_FLOAT_EQ(Music()->pitch(), Semitones(1));
    EXPECT_FLOAT_EQ(Music()->time(), before);
    EXPECT_TRUE(sound->IsPlayBGM());
}

TEST_F(IlvantaFeatureTest, AReplayedRoundStartsTheMusicAtThePitchOfTheReelsExpandedBeforeIt) {
    const FreeRoundPlayed played =
        FindRound([](const slotmath::FreeRound& round) { return std::popcount(Locks(round).before) == 3; });
    // Each pass stops the music first, so what plays afterwards was started by the recovery
    // command in that pass. An ordinary round must leave it silent.
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replayed" : "played");
        sound->StopBGM();
        recovery->isRecoverySpin = replay;
        recoveryMusic.DoReset();
        // The command runs before the round's data is there. Music is checked only after
        // ShowRound, when the number of locks is known.
        recoveryMusic.Execute(nullptr);
        ShowRound(played);
        EXPECT_TRUE(recoveryMusic.isJobComplete()) << "the state never waits for the music";
        if (replay) {
            EXPECT_EQ(sound->GetCurrentBGMName(), kRecoveryMusic);
            EXPECT_TRUE(sound->IsPlayBGM());
            // Only the three reels locked before the round count. Locks the round itself adds have
            // not expanded yet at this point.
            EXPECT_FLOAT_EQ(Music()->pitch(), Semitones(3));
        } else {
            EXPECT_FALSE(sound->IsPlayBGM());
        }
    }
}

TEST_F(IlvantaFeatureTest, WinsOnALockedReelShowWildsThereAndTheirOwnSymbolsElsewhere) {
    // A win with a cell on a locked reel whose reel stopped at another symbol than the wild.
    const FreeRoundPlayed played = FindRound([](const slotmath::FreeRound& round) {
        // Rounds with no lock or with all five reels locked are passed over, as the test needs
        // both a locked and an unlocked reel inside one win.
        const uint32_t locked = Locks(round).before | Locks(round).now;
        if (locked == 0 || locked == 0x1Fu) return false;
        // A win covers the first win.count reels from the left. Fewer locks than that leave at
        // least one of those reels unlocked: with locked 00010 and a count of 3, reel 1 is locked
        // while reels 0 and 2 are not.
        for (const slotmath::LineWin& win : round.round.lineWins)
            for (int32_t reel = 0; reel < win.count; ++reel)
                if ((locked & (1u << reel)) && std::popcount(locked) < win.count) {
                    // The shown symbols lie reel after reel, three rows each, so reel 1, row 2 is
                    // at index 5.
                    for (int32_t row = 0; row < 3; ++row)
                        if (round.shown[static_cast<size_t>(reel * 3 + row)] != 0) return true;
                }
        return false;
    });
    ShowRound(played);
    ASSERT_TRUE(wins->winParseData);
    // Parsed wins must match the round's line wins in number, or the loops below could pass by
    // looking at too few.
    ASSERT_EQ(wins->winParseData->winInfos.size(), played.Round().round.lineWins.size());
    const uint32_t locked = Locks(played.Round()).before | Locks(played.Round()).now;
    int32_t wildCells = 0;
    for (const Korvane::Slot::WinInfo& info : wins->winParseData->winInfos)
        for (const Korvane::Slot::WinSymbolInfo& cell : info.winSymbolPos) {
            const auto reel = static_cast<int32_t>(cell.positions.x);
            const auto row = static_cast<int32_t>(cell.positions.y);
            const int32_t shown = spin->screenSymbol[static_cast<size_t>(reel)][static_cast<size_t>(row)];
            if (locked & (1u << reel)) {
                EXPECT_EQ(cell.id, WinParse_ExtendInfoCmd::WILD_ID) << "reel " << reel;
                // Adds 1 only where the reel stopped at something else. A cell that was wild
                // anyway would pass without any replacement, so the total must end above 0.
                wildCells += shown != WinParse_ExtendInfoCmd::WILD_ID;
            } else {
                EXPECT_EQ(cell.id, shown) << "reel " << reel;
            }
        }
    EXPECT_GT(wildCells, 0) << "some winning cell shows a wild over the symbol its reel stopped at";
    EXPECT_EQ(watcher.parsed, 0);
    EXPECT_TRUE(parse.isJobComplete());
}

TEST_F(IlvantaFeatureTest, ARecordThatIsMissingOrDoesNotFitIsReportedAndTheRoundPlaysOnWithoutLocks) {
    // The chosen round does lock a reel, so when nothing expands below, the altered record is the
    // reason and not the round.
    const FreeRoundPlayed played = FindRound([](const slotmath::FreeRound& round) { return Locks(round).now != 0; });
    bus->AddListener(&watcher);
    // Each case swaps in one form of the record. A list of locks needs exactly five entries of
    // known values, so two entries or a 3 are refused, while a string is accepted if its text
    // parses as a proper record. The error column holds a part of the expected log message.
    const struct {
        const char* name;
        lobbyrecord::Json extend;
        const char* error;  // empty: the record is taken
    } cases[] = {
        {"missing", nullptr, "extendInfo is missing"},
        {"no object", lobbyrecord::Json::array({1, 2}), "cannot be read"},
        {"text that is no JSON", "{lockColumn", "cannot be read"},
        {"locks of the wrong type", lobbyrecord::Json::parse(R"({"lockColumn":"11000"})"), "cannot be read"},
        {"too few reels", lobbyrecord::Json::parse(R"({"lockColumn":[1,2]})"), "names the locks of 2 reels, not 5"},
        {"unknown lock value", lobbyrecord::Json::parse(R"({"lockColumn":[0,3,0,0,0]})"), "has the lock value 3"},
        {"as JSON text", R"({"extendPlayerWin":0,"lockColumn":[1,0,0,0,2],"specialFeatureInitLockColumn":[0,0,0,0,1]})",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the counter are cleared for each case, because the watcher stays on the bus
        // throughout and earlier errors would satisfy a later check.
        log.Clear();
        watcher.parsed = 0;
        const Spin changed = slottest::sample::WithFreeRound(played.spin, played.round, [&](auto& round) {
            // The record passes through its text form to get from one JSON type to the other; the
            // null of the first case arrives as null.
            round["extendInfoForFreeGameResult"] = nlohmann::ordered_json::parse(c.extend.dump());
        });
        ShowRound({changed, played.round});
        EXPECT_TRUE(parse.isJobComplete());
        // Listeners are told once even when the record is refused. Without that notice, whatever
        // waits for the feature data would not go on.
        EXPECT_EQ(watcher.parsed, 1) << "the round goes on";
        if (*c.error) {
            EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
            EXPECT_FALSE(features->freeExtendInfo);
            // Without a record no cell is turned wild, so each winning cell must carry the symbol
            // its reel stopped at.
            for (const auto& info : wins->winParseData->winInfos)
                for (const auto& cell : info.winSymbolPos)
                    EXPECT_EQ(cell.id, spin->screenSymbol[static_cast<size_t>(cell.positions.x)]
                                                         [static_cast<size_t>(cell.positions.y)]);
            expand.DoReset();
            expand.Execute(nullptr);
            EXPECT_TRUE(expand.isJobComplete()) << "no record, nothing to expand";
            EXPECT_TRUE(watcher.expanded.empty());
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
            ASSERT_TRUE(features->freeExtendInfo);
            EXPECT_EQ(features->freeExtendInfo->lockColumn, (std::vector<int32_t>{1, 0, 0, 0, 2}));
            // The record holds two locks of different values, 1 and 2, and just one of them is of
            // the kind counted here.
            EXPECT_EQ(features->CountLocks(FeatureProxy::ALREADY_EXPAND_WILD), 1);
        }
    }
}

// The slow-motion glow over the fourth reel, with the reels' damping notices played to it.
class ScatterSlowEffectTest : public slottest::SlotSceneFixture {
protected:
    // The host stays inactive while it is put together, so the effect first becomes active with
    // its animator, its controller and its glow object in place. The controller needs the Bool
    // parameter, since the test reads the flag back from the animator.
    void SetUp() override {
        SlotSceneFixture::SetUp();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        host = engine::GameObject::Create("ScatterSlowEffect");
        host->SetActive(false);
        auto* animator = host->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerParameter play;
        play.name = ScatterSlowEffect::PLAY_FLAG;
        play.nameHash = engine::Animator::StringToHash(ScatterSlowEffect::PLAY_FLAG);
        play.type = engine::AnimatorControllerParameterType::Bool;
        controller->parameters.push_back(play);
        animator->SetRuntimeAnimatorController(controller);
        glow = engine::GameObject::Create("ReelEffect");
        glow->SetActive(false);
        effect = host->AddComponent<ScatterSlowEffect>();
        effect->reelEffect = glow;
        host->SetActive(true);
    }
    // The glow is not a child of the host, so both have to be destroyed. Either may be null if
    // SetUp stopped early.
    void TearDown() override {
        for (auto* object : {host, glow})
            if (object) engine::Object::DestroyImmediate(object);
        reels.reset();
        bus.reset();
        SlotSceneFixture::TearDown();
    }

    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    engine::GameObject* host = nullptr;
    engine::GameObject* glow = nullptr;
    engine::Ref<ScatterSlowEffect> effect;
};

TEST_F(ScatterSlowEffectTest, TheGlowRunsFromTheThirdReelsDampingToTheFourthsOnlyWhenTheFourthTurnsSlowly) {
    // The glow depends on two things: the reel that is damping and the slow flag of index 3. It
    // comes on at reel 2 if that flag is set and goes off at reel 3; slow flags on other reels do
    // not light it.
    const struct {
        const char* name;
        std::vector<bool> slow;
        std::vector<bool> glowing;  // after each reel's damping, reels 0 to 4
    } cases[] = {
        {"the fourth reel slows", {false, false, false, true, true}, {false, false, true, false, false}},
        {"only the fifth slows", {false, false, false, false, true}, {false, false, false, false, false}},
        {"only the third slows", {false, false, true, false, false}, {false, false, false, false, false}},
        {"no slow motion", {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reels->reelRollingInfo.needSlowMotion = c.slow;
        for (int32_t reel = 0; reel < 5; ++reel) {
            // The notice has no argument, so the reel's index must be written before it is sent.
            reels->reelRollingInfo.curReelIndex = reel;
            bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING);
            EXPECT_EQ(glow->activeSelf(), c.glowing[static_cast<size_t>(reel)]) << "after reel " << reel;
            EXPECT_EQ(effect->animator()->GetBool(ScatterSlowEffect::PLAY_FLAG), glow->activeSelf())
                << "after reel " << reel;
        }
    }
    // The state set up here is the very one that lights the glow in the first case, so it stays
    // dark only because the effect is disabled.
    host->SetActive(false);
    reels->reelRollingInfo.needSlowMotion = {false, false, false, true, false};
    reels->reelRollingInfo.curReelIndex = 2;
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING);
    EXPECT_FALSE(glow->activeSelf()) << "a disabled effect hears nothing";
}

TEST_F(ScatterSlowEffectTest, AButterflyPassByDrivesBothItsButterflies) {
    engine::GameObject* root = engine::GameObject::Create("PassBy");
    std::vector<Korvane::Slot::SymbolView*> wings;
    for (const char* name : {"Left", "Right"}) {
        engine::GameObject* wing = engine::GameObject::Create(name);
        wing->transform()->SetParent(root->transform());
        wing->AddComponent<engine::Animator>();
        wings.push_back(wing->AddComponent<Korvane::Slot::SymbolView>());
    }
    auto* passBy = root->AddComponent<ButterflyPassByView>();
    passBy->left = wings[0];
    passBy->right = wings[1];
    passBy->Hide();
    EXPECT_FALSE(root->activeSelf());
    // Each wing's own flag is checked, not just the root's. Hiding the parent alone would leave
    // the children's flags on.
    for (auto* wing : wings) EXPECT_FALSE(wing->gameObject()->activeSelf());
    passBy->Show();
    EXPECT_TRUE(root->activeSelf());
    for (auto* wing : wings) EXPECT_TRUE(wing->gameObject()->activeSelf());
    auto controller = std::make_shared<engine::AnimatorController>();
    passBy->SetRuntimeAnimatorController(controller);
    // Both wings must end up with the same controller object, so the pointers themselves are
    // compared.
    for (auto* wing : wings) EXPECT_EQ(wing->animatorController, controller);
    engine::Object::DestroyImmediate(root);
}

}  // namespace
