/*
 * Plays the mini game's show, loaded from the bingocommon bundle, from its intro through the shots
 * to a win or a loss, and the countdown board that starts it. Balls (21003), wins (21004) and an
 * end without a win (21018) go in as notifications; hit counts, label texts, states and callback
 * counters are read back after the engine has run for a set time. Many waits bracket a moment, one
 * check just before it and one just after, so changing a wait shifts the checks that follow. A
 * show ends in two steps, first OnPlayOver and then, about two seconds later, the destruction of
 * its object.
 */
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/tests/BingoBaseSupport.h"
#include "bingo/common/minigame/IMiniGameSceneFlow.h"
#include "bingo/common/minigame/MiniGameController.h"
#include "bingo/common/minigame/WaitToMiniGameBoardControl.h"
#include "bingo/common/tests/CommonTestSupport.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Settings.h"

using namespace engine;
using namespace Korvane::Bingo::Common;

namespace {

// Stands in for the title's model. Its fields are public so that a test can change the lock or the
// amounts while the show runs.
class Model : public IMiniGameModel {
public:
    bool bIsLock() const override { return locked; }
    bool bIsServerError() const override { return serverError; }
    uint64_t uiTotalCredit() const override { return totalCredit; }
    float fCurrentDenom() const override { return denom; }
    bool locked = false;
    bool serverError = false;
    uint64_t totalCredit = 123456;
    // At a denomination of 1 the score label shows the credit count unscaled: 123456 reads
    // "123,456".
    float denom = 1.0f;
};

// Twelve numbers for fifteen cells. The controller is handed a pointer to this list, which
// outlives each show because it is static.
const std::vector<int32_t> kCard = {3, 8, 11, 17, 21, 26, 30, 34, 39, 42, 47, 51};  // cells 12 to 14 stay empty

class MiniGameTest : public commontest::CommonFixture {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the base fixture already finds the
    // values there. At 60 frames a second a wait of 0.1 s is six frames, fine enough for the
    // narrow windows below.
    MiniGameTest() {
        frameSeconds = 1.0f / 60;
        fixedStepSeconds = 1.0f / 60;
    }
    void SetUp() override {
        CommonFixture::SetUp();
        // A fixed seed makes whatever the show draws at random repeat from run to run.
        Random::Global().SetSeed(16);
        bundle = AssetBundle::LoadFromMemory(
            BundleWriter::FromFolder(Settings::ContentDir() / "bundles" / "bingocommon").Build(), "bingocommon");
        controller =
            Object::Instantiate(*bundle->LoadAsset<GameObject>("MiniGame"))->GetComponent<MiniGameController>();
        controller->gameObject()->SetName("MiniGame");
        controller->SetModel(model);
        controller->OnPlayOver = [this] { ++playOvers; };
        controller->OnDestroyAction.Add([this] { ++destroys; });
        // The callbacks and the card are in place before the first frame runs, so the show never
        // runs a frame without them.
        controller->SetCardNumber(&kCard);
        Engine::RunFrames(1);
    }
    void TearDown() override {
        bundle->Unload(true);
        CommonFixture::TearDown();
    }
    MiniGameNumberGrid* Cell(size_t i) const { return controller->m_CardGrid->grids[i].Get(); }
    // Posts a ball as the host's draw would arrive. The payload is converted to the interface
    // pointer before it goes into the Any, so it is stored under that type and not under
    // JackpotBallData's. Handlers run before the call returns: a test sees the squeeze look right
    // after Deal, with no frame in between.
    void Deal(int32_t number, int32_t rank, bool crucial) {
        PBNotificationCenter::Instance().PostNotification(Notification(
            this, 21003,
            Any(std::shared_ptr<IJackpotBalData>(std::make_shared<JackpotBallData>(number, rank, crucial)))));
    }
    static std::string Text(const Ref<TextMesh>& label) { return label->text; }
    // The rank is the position, counted from 1, of the first active entry; 0 means that none is
    // shown.
    int32_t ShownRank() const {
        const auto& entries = controller->m_Ranking->m_RankingObjects;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]->activeSelf()) return static_cast<int32_t>(i) + 1;
        return 0;
    }

    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    MiniGameController* controller = nullptr;
    int playOvers = 0;
    int destroys = 0;
};

TEST_F(MiniGameTest, TargetCellRule) {
    MiniGameCardGridContainner* grid = controller->m_CardGrid.Get();
    ASSERT_EQ(grid->grids.size(), 15u);
    // Gives the index of the cell chosen for a number. A null cell skips the loop and comes out as
    // -1, the answer when no cell can take the ball.
    auto target = [&](int32_t number) -> int {
        MiniGameNumberGrid* cell = grid->GetNumTransformByNum(number);
        for (size_t i = 0; cell && i < grid->grids.size(); ++i)
            if (grid->grids[i].Get() == cell) return static_cast<int>(i);
        return -1;
    };
    struct Case {
        // Cells past the end of the list count as unhit, so {0, 0, 0, 0, 9} strikes cell 4 alone.
        std::vector<int32_t> hits;  // per cell, from cell 0
        int32_t number;
        int expected;
    };
    const Case cases[] = {
        {{}, 21, 4},  // on the card: its own cell, struck or not
        {{0, 0, 0, 0, 9}, 21, 4},
        {{}, 99, 12},                                          // nothing struck: the first empty cell
        {{0, 0, 0, 2, 0, 0, 0, 1}, 99, 7},                     // the struck cell with the fewest hits
        {{0, 0, 0, 1, 0, 0, 0, 1}, 99, 3},                     // a tie goes to the earlier cell
        {{0, 0, 0, 4, 0, 0, 0, 2}, 99, 7},                     // four hits take no more strays
        {{0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, 99, 13},  // an empty cell counts as struck once hit
        {{0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 0}, 99, 14},
        {{0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 4}, 99, -1},
    };
    for (const Case& c : cases) {
        // All fifteen counts are written for each case, so no hits carry over from the case
        // before.
        for (size_t i = 0; i < 15; ++i) Cell(i)->m_HitCount = i < c.hits.size() ? c.hits[i] : 0;
        EXPECT_EQ(target(c.number), c.expected) << "number " << c.number << ", case " << (&c - cases);
    }

    // A ball no cell can take is skipped with the error, and no arrow flies.
    controller->ChangeState(EMiniGameState::Shooting);
    // This leans on the hits the last case left behind: cells 3, 12 and 14 hold four and cell 13
    // five, so the stray 99 has no cell to go to. Put another case last and the ball may find one.
    Deal(99, 1, false);
    Engine::RunFor(3);
    EXPECT_EQ(traceErrors, (std::vector<std::string>{"Shoot Error"}));
    // The first arrow of the pool is still the idle one, so the skipped ball did not take it.
    EXPECT_EQ(controller->m_ArrowContainner->GetIdleArrow(), controller->m_ArrowContainner->m_ArrowPoolArray[0].Get());
}

TEST_F(MiniGameTest, WinningShowShootsRanksRollsAndWaitsForTheLock) {
    basetest::Observer shooting({11000});
    // The credit is counted in hundredths for the credit label, 123456 giving "-1,234.56", while
    // the score label shows the count itself. A pool of 0 leaves only the "e" in front of the
    // empty number.
    controller->SetCurrentCredit(123456);
    controller->SetCurrentPoolNumber(0);
    EXPECT_EQ(Text(controller->m_PoolNumber->m_JackPotPoolText), "e");
    controller->SetCurrentPoolNumber(2500000);
    EXPECT_EQ(Text(controller->m_PoolNumber->m_JackPotPoolText), "e2,500,000");
    EXPECT_EQ(Text(controller->m_CreditText), "-1,234.56");
    EXPECT_EQ(Text(controller->m_ScoreText), "123,456");
    EXPECT_TRUE(Cell(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(12)->gameObject()->activeSelf());

    controller->ChangeState(EMiniGameState::Into);
    EXPECT_EQ(controller->m_Audio->GetComponent<AudioSource>()->clip(), controller->m_Audio->sound_MiniGameNormalBGM);
    Engine::RunFor(0.9);
    EXPECT_EQ(controller->m_State, EMiniGameState::Into);
    // Together with the 0.9 s already run this places the change to Shooting between 0.9 and 1.2 s
    // after Into. The observer then holds 11000 exactly once, so the change is announced a single
    // time.
    ASSERT_TRUE(
        Engine::RunUntil([&] { return controller->m_State == EMiniGameState::Shooting; }, RunLimit::Seconds(0.3)));
    EXPECT_EQ(shooting.Codes(), (std::vector<int32_t>{11000}));

    // The arrow leaves just after 26 frames of the draw; the rank shows when it strikes.
    Deal(kCard[4], 2, false);
    // The release falls between 1.05 and 1.15 s after the deal and the strike before 1.65 s. Until
    // the strike neither the hit count nor the rank moves, which is why both are checked while the
    // arrow is in flight.
    Engine::RunFor(1.05);
    EXPECT_FALSE(controller->m_ArrowContainner->m_ArrowPoolArray[0]->gameObject()->activeSelf());
    Engine::RunFor(0.1);
    EXPECT_TRUE(controller->m_ArrowContainner->m_ArrowPoolArray[0]->gameObject()->activeSelf());
    EXPECT_EQ(Cell(4)->m_HitCount, 0);
    EXPECT_EQ(ShownRank(), 1);
    Engine::RunFor(0.5);
    EXPECT_EQ(Cell(4)->m_HitCount, 1);
    EXPECT_EQ(ShownRank(), 2);

    // A crucial stray switches to the squeeze look and music once and goes to the struck cell.
    Deal(99, 2, true);
    // No frame has run since the deal, so the look and the music change inside the notification
    // itself. Cell 4 is the only struck cell, with one hit, so by the target rule the stray 99
    // takes it to two.
    EXPECT_TRUE(controller->m_SqueezeBackground[0]->enabled());
    EXPECT_EQ(controller->m_Audio->GetComponent<AudioSource>()->clip(), controller->m_Audio->sound_MiniGameFinishBGM);
    Engine::RunFor(2.5);
    EXPECT_EQ(Cell(4)->m_HitCount, 2);

    // A ball that arrives before the previous release replaces it: only the later arrow flies.
    Deal(kCard[0], 2, false);
    Engine::RunFor(0.5);
    // Half a second is well short of the release at over 1.05 s, so the first ball is still
    // waiting when the second comes. Cell 0 therefore stays unhit even after two more seconds.
    Deal(kCard[1], 2, false);
    Engine::RunFor(2);
    EXPECT_EQ(Cell(0)->m_HitCount, 0);
    EXPECT_EQ(Cell(1)->m_HitCount, 1);

    // The lock must be on before the win is posted, or the show could finish before the test sees
    // it held back.
    model->locked = true;
    PBNotificationCenter::Instance().PostNotification(this, 21004, int32_t(5000));
    EXPECT_EQ(controller->m_State, EMiniGameState::Winner);
    Engine::RunFor(4.0);  // the smile, then the board rolls over the scoring clip
    EXPECT_FALSE(Cell(0)->gameObject()->activeSelf());
    Engine::RunFor(3.1);
    EXPECT_EQ(Text(controller->m_WinnerBoard->m_WinnderMoneyText), "5,000");
    Engine::RunFor(3.6);  // the credit rolls while the end clip plays
    // The win counts whole units and the credit hundredths: 5000 adds 500000 to 123456, giving
    // 623456, shown as "623,456" and "-6,234.56".
    EXPECT_EQ(Text(controller->m_CreditText), "-6,234.56");
    EXPECT_EQ(Text(controller->m_ScoreText), "623,456");
    Engine::RunFor(30);
    EXPECT_EQ(playOvers, 0);  // held while the machine is locked
    model->locked = false;
    // The lock is only looked at again as the show goes on, so the end comes within 1.9 s of its
    // release and not at once.
    Engine::RunFor(1.9);
    EXPECT_EQ(playOvers, 1);
    // The Ref turns false once its object is destroyed, which the raw controller pointer cannot
    // tell. After the next wait the controller must not be touched; the checks below use the
    // fixture's own counters.
    Ref<GameObject> show = controller->gameObject();
    Engine::RunFor(2.1);
    EXPECT_FALSE(show);
    EXPECT_EQ(destroys, 1);

    // Late notifications find nobody.
    Deal(kCard[2], 1, false);
    PBNotificationCenter::Instance().PostNotification(this, 21004, int32_t(1));
    Engine::RunFor(2);
    EXPECT_EQ(playOvers, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(traceErrors.empty());
}

TEST_F(MiniGameTest, AFirstHitSoundsByTheBallInPlayWhenTheArrowLands) {
    // Counts the children of the audio object that carry the clip's name. The two hit clips need
    // different names for this, or one would be counted as the other, hence the ASSERT_NE below.
    auto played = [&](const std::shared_ptr<AudioClip>& clip) {
        int count = 0;
        Transform* audio = controller->m_Audio->transform();
        for (int32_t i = 0; i < audio->childCount(); ++i)
            if (audio->GetChild(i)->gameObject()->name() == clip->name()) ++count;
        return count;
    };
    MiniGameAudiosController* audio = controller->m_Audio.Get();
    ASSERT_NE(audio->sound_NomberHitFinal->name(), audio->sound_NumberHitNormal->name());
    controller->ChangeState(EMiniGameState::Shooting);

    // A normal ball's arrow is in flight when a decisive ball comes: it lands with the decisive sound.
    Deal(kCard[4], 1, false);
    // At 1.15 s the arrow has left, so the next ball no longer replaces it, unlike a ball dealt
    // after half a second. That lets one arrow land while another ball is in play.
    Engine::RunFor(1.15);
    ASSERT_TRUE(controller->m_ArrowContainner->m_ArrowPoolArray[0]->gameObject()->activeSelf());
    Deal(kCard[5], 1, true);
    Engine::RunFor(0.5);
    ASSERT_EQ(Cell(4)->m_HitCount, 1);
    EXPECT_EQ(played(audio->sound_NomberHitFinal), 1);
    EXPECT_EQ(played(audio->sound_NumberHitNormal), 0);

    // The decisive ball's arrow is in flight when a normal ball comes: it lands with the normal sound.
    Engine::RunFor(1.45);
    ASSERT_TRUE(controller->m_ArrowContainner->m_ArrowPoolArray[1]->gameObject()->activeSelf());
    ASSERT_EQ(Cell(5)->m_HitCount, 0);
    Deal(kCard[6], 1, false);
    Engine::RunFor(0.5);
    ASSERT_EQ(Cell(5)->m_HitCount, 1);
    EXPECT_EQ(played(audio->sound_NumberHitNormal), 1);
    EXPECT_TRUE(traceErrors.empty());
}

TEST_F(MiniGameTest, EndWithoutWinLosesEvenWhenAWinFollows) {
    controller->SetCurrentCredit(0);
    EXPECT_EQ(Text(controller->m_CreditText), "-0");
    controller->ChangeState(EMiniGameState::Into);
    PBNotificationCenter::Instance().PostNotification(this, 21018);
    // The amount is stored but the state stays Lose: whichever of the two endings comes first
    // decides the show.
    PBNotificationCenter::Instance().PostNotification(this, 21004, int32_t(777));
    EXPECT_EQ(controller->m_State, EMiniGameState::Lose);
    EXPECT_EQ(controller->m_currentWinnerMoney, 777);
    model.reset();  // the lose sequence never asks the model; a released one is never called
    Engine::RunFor(2.9);
    EXPECT_EQ(playOvers, 0);
    // Play ends between 2.9 and 3.1 s into the lose sequence. The board then reads "1,000", not
    // the 777 that came too late.
    Engine::RunFor(0.2);
    EXPECT_EQ(playOvers, 1);
    EXPECT_EQ(Text(controller->m_WinnerBoard->m_WinnderMoneyText), "1,000");
    Engine::RunFor(2.1);
    EXPECT_EQ(destroys, 1);
    EXPECT_TRUE(traceErrors.empty());
}

// The winner board's count shows each step grouped, which leaves a count at 0 empty; the board's
// amount set outright reads "0".
TEST_F(MiniGameTest, TheWinnerCountShowsAZeroStepEmptyWhereTheSetAmountReadsZero) {
    MiniGameWinnerBoard* board = controller->m_WinnerBoard.Get();
    ASSERT_NE(board, nullptr);
    board->SetWinnerModey(0);
    EXPECT_EQ(Text(board->m_WinnderMoneyText), "0");
    const struct {
        int32_t from, to;
        const char* midway;
        const char* end;
    } cases[] = {{0, 0, "", ""}, {1000, 0, "500", ""}, {0, 2000, "1,000", "2,000"}, {1000, 1000, "1,000", "1,000"}};
    for (const auto& c : cases) {
        // The count starts from this amount and moves evenly to the target over the given second.
        // Halfway, 1000 to 0 shows 500 and 0 to 2000 shows 1,000; the further 0.6 s runs past the
        // end, so the final value is settled.
        board->m_DefaultMoney = c.from;
        board->PlayRolling(c.to, 1.0f);
        Engine::RunFor(0.5);
        EXPECT_EQ(Text(board->m_WinnderMoneyText), c.midway) << c.from << " to " << c.to;
        Engine::RunFor(0.6);
        EXPECT_EQ(Text(board->m_WinnderMoneyText), c.end) << c.from << " to " << c.to;
    }
}

TEST_F(MiniGameTest, MalformedNotificationsAreReportedAndIgnored) {
    controller->ChangeState(EMiniGameState::Shooting);
    // An int where a ball belongs and a string where an int belongs: each is reported once, and
    // the string does not turn the state to Winner.
    PBNotificationCenter::Instance().PostNotification(this, 21003, int32_t(5));
    PBNotificationCenter::Instance().PostNotification(this, 21004, std::string("lots"));
    EXPECT_EQ(controller->m_State, EMiniGameState::Shooting);
    EXPECT_EQ(traceErrors.size(), 2u);
}

}  // namespace

namespace {

// A title's scene controller as the countdown board sees it.
class SceneFlow : public Behaviour, public IMiniGameSceneFlow {
public:
    SCENE_ID CurrentScene() const override { return scene; }
    SCENE_ID scene = SCENE_ID::BASE;
};

}  // namespace

TEST_F(MiniGameTest, TheCountdownBoardStartsTheMiniGameOnceTheFlowShowsItAndRemovesItself) {
    auto* flow = GameObject::Create("PBController")->AddComponent<SceneFlow>();
    // Builds the board by hand, with the parts its fields refer to. The intro starts inactive so
    // that the later check proves the board switched it on, and its three frames at 10 a second
    // without looping last 0.3 s.
    auto makeBoard = [&](bool withFlow) {
        GameObject* object = GameObject::Create("WaitToMiniGameBoard");
        auto* board = object->AddComponent<WaitToMiniGameBoardControl>();
        GameObject* seconds = GameObject::Create("Second");
        seconds->transform()->SetParent(object->transform());
        board->m_SecondText = seconds->AddComponent<TextMesh>();
        GameObject* intro = GameObject::Create("Intro");
        intro->transform()->SetParent(object->transform());
        intro->SetActive(false);
        auto* sheet = intro->AddComponent<SpriteSheetAnimation>();
        SpriteSheetClip clip;
        clip.name = "Intro";
        clip.frames.assign(3, std::make_shared<Sprite>());
        clip.fps = 10;
        clip.loop = false;
        sheet->clips.push_back(clip);
        board->m_AniSprite = sheet;
        if (withFlow) board->m_PBcontrol = flow;
        return board;
    };

    // Without a scene controller the board has nothing to wait for: it stays, the game idles.
    Ref<WaitToMiniGameBoardControl> alone = makeBoard(false);
    flow->scene = SCENE_ID::MINI;
    alone->OnIntoMiniGame();
    Engine::RunFor(1);
    EXPECT_TRUE(alone);
    EXPECT_EQ(controller->m_State, EMiniGameState::Idle);
    // Back to the base scene, or the second board would find the mini game already shown and not
    // have to wait.
    flow->scene = SCENE_ID::BASE;

    Ref<WaitToMiniGameBoardControl> board = makeBoard(true);
    board->SetBoardSecondText(15);
    EXPECT_EQ(board->m_SecondText->text, "15");
    board->transform()->SetPosition(Vector3(10, 20, 0));
    board->SetPosition(SCENE_ID::MINI);
    EXPECT_EQ(board->transform()->position(), Vector3(10, 20, 0));
    // The bonus scene lies 1600 to the right, so x goes from 10 to 1610; the call for MINI before
    // it leaves the board where it stands.
    board->SetPosition(SCENE_ID::BONUS);
    EXPECT_EQ(board->transform()->position(), Vector3(1610, 20, 0)) << "beside the base game, where the bonus is drawn";

    board->OnIntoMiniGame();
    EXPECT_TRUE(board->m_AniSprite->gameObject()->activeSelf());
    EXPECT_TRUE(board->m_AniSprite->isPlaying());
    // One second outlasts the 0.3 s intro, so it is the scene alone that still holds the board
    // back.
    Engine::RunFor(1);  // the intro is over; the flow is still loading the mini game
    ASSERT_TRUE(board);
    EXPECT_EQ(controller->m_State, EMiniGameState::Idle);
    flow->scene = SCENE_ID::MINI;
    Engine::RunFrames(2);
    EXPECT_EQ(controller->m_State, EMiniGameState::Into);
    EXPECT_FALSE(board) << "the board removes itself";
    // front() on an empty list would be invalid, but gtest evaluates the streamed message only
    // when the check fails, and then the list has an entry.
    EXPECT_TRUE(traceErrors.empty()) << traceErrors.front();
}
