#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/SBButtons.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/HeartBufferControl.h"
#include "bingo/common/client/InitState.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "bingo/common/client/views/BallSprites.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/minigame/MiniGameController.h"
#include "bingo/common/minigame/WaitToMiniGameBoardControl.h"
#include "bingo/common/panels/KeepShaderReference.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/tovenar/client/views/JackpotController.h"
#include "bingo/tovenar/model/PatternBingoManager.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Settings.h"

#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/CustomTweenFloat.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Korvane::Bingo::Client;

namespace {
// The lobby's controller object: counts the game's disconnect messages.
class LobbyProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++disconnects; }
    int disconnects = 0;
};
}  // namespace
ENGINE_TYPE(LobbyProbe, "Tests.TovenarLobbyProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &LobbyProbe::GameDisconnect);
}
namespace {
// Beside the ball set: keeps the unbought extra balls the game controller hands it.
class RemainProbe : public engine::Behaviour {
public:
    void DisplayRemainExtraBall(const std::vector<BallEnterData>& records) {
        remain = records;
        ++shown;
    }
    std::vector<BallEnterData> remain;
    int shown = 0;
};
}  // namespace
ENGINE_TYPE(RemainProbe, "Tests.TovenarRemainProbe") {
    type.Base<engine::Behaviour>().Method("DisplayRemainExtraBall", &RemainProbe::DisplayRemainExtraBall);
}
using RIZori::Tovenar::PatternBingoManager;

namespace {

std::string Shown() { return bingotest::ConsoleShown(); }

using TovenarTitle =
    bingotest::SceneTitle<Tormelis::Tovenar::Tovenar, PatternBingoManager, BingoProtocol::GameType::Tovenar, 7>;

class TovenarScene : public bingotest::TitleScene<TovenarTitle> {
protected:
    void Open(int64_t credit) { ASSERT_TRUE(OpenAtIdle(credit)) << Shown(); }
    static RIZori::PatternBingoModel& Model() { return *RIZori::PatternBingoModel::Current(); }
    static Duradez888IconController* Icons() {
        return Controller() && Controller()->PatternIcon
                   ? Controller()->PatternIcon->GetComponent<Duradez888IconController>()
                   : nullptr;
    }
    static int32_t ExtraBallsBought() { return bingotest::ExtraBallsOnTray(); }
    // Plays a round into its extra-ball phase with the offer taking taps, or through to Idle when
    // it offers none; true when it offers.
    bool PlayToTheOffer() {
        Tap(kPlay);
        if (!FramesUntil([&] { return State() != GameState::Idle; })) return false;
        if (!FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) return false;
        if (State() != GameState::PlayExtraBall) return false;
        SettleOffer();
        return State() == GameState::PlayExtraBall;
    }
    // Plays rounds, refusing their offers, up to one that offers extra balls with a win on the
    // dealt balls.
    void PlayToAWinningOffer() {
        for (int round = 0; round < 20; ++round) {
            if (PlayToTheOffer() && Model().iAllWon() > 0) return;
            if (State() == GameState::PlayExtraBall) EndToIdle();
        }
        FAIL() << "no seeded round of twenty offered extra balls after a win";
    }
    // Buys one extra ball and waits until its reveal has ended and the next offer stands.
    void BuyOne() {
        const int32_t before = ExtraBallsBought();
        Tap(kExtraBall);
        ASSERT_TRUE(FramesUntil([&] { return ExtraBallsBought() == before + 1; })) << Shown();
        for (int i = 0; i < 16 && State() == GameState::PlayExtraBall; ++i) engine::Engine::Tick();
    }
    void EndToIdle() {
        Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
    // Plays rounds buying every extra ball up to the first wild ball, which then waits for its number.
    void PlayToAWildBall() {
        bool wild = false;
        for (int round = 0; round < 30 && !wild; ++round) {
            if (!PlayToTheOffer()) continue;
            while (State() == GameState::PlayExtraBall && !wild) {
                Tap(kExtraBall);
                ASSERT_TRUE(FramesUntil([&] {
                    return State() != GameState::PlayExtraBall || Shown().find("[BuyExtraBall]") == std::string::npos;
                })) << Shown();
                ASSERT_TRUE(FramesUntil([&] {
                    return State() == GameState::WaitingForChooseWildBall ||
                           Shown().find("[BuyExtraBall]") != std::string::npos || State() != GameState::PlayExtraBall;
                })) << Shown();
                for (int i = 0; i < 8 && State() == GameState::PlayExtraBall; ++i) engine::Engine::Tick();
                wild = State() == GameState::WaitingForChooseWildBall;
            }
            if (!wild && State() == GameState::PlayExtraBall) EndToIdle();
            if (!wild) {
                ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
            }
        }
        ASSERT_TRUE(wild) << "no seeded round of thirty reached a wild ball";
    }
    // The meters, the model and the host on one credit.
    void ExpectOneCredit(int64_t credit) {
        EXPECT_EQ(host->TotalCredit(), credit);
        EXPECT_EQ(Model().TotalCredit(), credit);
        EXPECT_EQ(MeterCredit(), credit);
        EXPECT_EQ(Controller()->CreditValue(ProtocolFields::uiCredit), credit);
    }
};

}  // namespace

// A round from Idle to Idle: Play charges bet x cards, each extra ball is charged at the price it
// was offered at, End settles the cards' win, and the meters, the model and the host end on one
// credit that adds up.
TEST_F(TovenarScene, ARoundChargesItsBetAndExtraBallsAndPaysItsWinOnOneCredit) {
    Open(100000);
    const int64_t bet = static_cast<int64_t>(Model().iBet()) * Model().iCardCount();
    ASSERT_TRUE(PlayToTheOffer()) << "the seed's first round offers extra balls";
    ExpectOneCredit(100000 - bet);
    int64_t paid = 0;
    for (int i = 0; i < 2 && State() == GameState::PlayExtraBall; ++i) {
        paid += Model().iNextExtraBallCredit();
        BuyOne();
        ExpectOneCredit(100000 - bet - paid);
    }
    EXPECT_EQ(ExtraBallsBought(), 2);
    const int64_t won = Model().iAllWon();
    EXPECT_NE(Shown().find("extra ball offered: "), std::string::npos) << Shown();
    EndToIdle();
    ExpectOneCredit(100000 - bet - paid + won);
    EXPECT_NE(Shown().find("game: Tovenar, state: Idle (buttons armed)"), std::string::npos) << Shown();
    // The model keeps the refused price; the console offers no ball once the phase is over.
    EXPECT_EQ(Shown().find("extra ball offered"), std::string::npos) << Shown();
}

// Idle plays the base music, faded in after a second, shows the press-to-play tip and its large
// cards take touches; a round fades the music out and stops it, hides the tip, and the cards take
// none until Idle returns.
// Tovenar's run-time tweens and timers live under its scene object "TimmerAndAudio".
TEST_F(TovenarScene, TweensAndTimersAreMadeUnderTheTitlesHolderTimmerAndAudio) {
    ASSERT_TRUE(OpenAtIdle(1000));
    engine::GameObject* holder = engine::GameObject::Find("TimmerAndAudio");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(engine::GameObject::Find("TimmerStorage"), nullptr);
    auto* tween = Korvane::Bingo::Common::CustomTweenFloat::CreateTweenFloat(0.0f, 1.0f, 1.0f, {}, {});
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->transform()->parent(), holder->transform());
    auto* timer = Korvane::Bingo::Common::CustomTimmerMethodsWithLock::CreaterTimmer(1.0f, {});
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->transform()->parent(), holder->transform());
}

TEST_F(TovenarScene, IdleHasItsMusicAndTouchableCardsAndARoundHasNeither) {
    Open(100000);
    engine::AudioSource* music = Controller()->GameBgmAudio.Get();
    ASSERT_TRUE(music);
    const auto cardsTouchable = [] {
        int touchable = 0, cards = 0;
        for (MainCardController* card : Controller()->CardModule->GetComponentsInChildren<MainCardController>(true)) {
            if (card->gameObject()->name().find("Card_L") == std::string::npos) continue;
            ++cards;
            if (const auto* collider = card->GetComponent<engine::Collider>(); collider && collider->enabled())
                ++touchable;
        }
        EXPECT_EQ(cards, 4);
        return touchable;
    };
    engine::Engine::RunFor(2.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_EQ(cardsTouchable(), 4);
    EXPECT_NE(Shown().find("music: base game"), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("tip: press to play"), std::string::npos) << Shown();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() != GameState::Idle; })) << Shown();
    EXPECT_EQ(cardsTouchable(), 0);
    EXPECT_EQ(Shown().find("tip: press to play"), std::string::npos) << Shown();
    ASSERT_TRUE(FramesUntil([&] { return !music->isPlaying() || AtIdle(); })) << Shown();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0);
}

// The scene's heart gauge is wired to its pieces; a host without the shared jackpot leaves it
// hidden and shows the logo bar in its place.
TEST_F(TovenarScene, TheHeartGaugeWaitsHiddenBehindTheLogoBarWhileTheHostPlaysNoSharedJackpot) {
    Open(100000);
    ASSERT_TRUE(Controller()->m_HeartBuffer && Controller()->m_MysJackpotLogo);
    const auto* gauge = Controller()->m_HeartBuffer->GetComponent<HeartBufferControl>();
    ASSERT_TRUE(gauge);
    EXPECT_TRUE(gauge->m_TweenToTargetValue && gauge->m_FullHeartTweenScale && gauge->m_FullHeartTweenShining);
    EXPECT_TRUE(gauge->m_BufferText && gauge->m_WaitToMiniGameSecondText && gauge->m_Angle);
    EXPECT_FALSE(Model().bIsUseZorbaneJackpot());
    EXPECT_FALSE(Controller()->m_HeartBuffer->activeInHierarchy());
    EXPECT_TRUE(Controller()->m_MysJackpotLogo->activeInHierarchy());
    EXPECT_NE(Shown().find("jackpot: logo bar"), std::string::npos) << Shown();
}

// Tovenar's balls run to 90 in columns of 18: the ball faces and the wild-ball question take the
// column picture of the live model's columns.
TEST_F(TovenarScene, BallFacesFollowColumnsOfEighteen) {
    Open(100000);
    const struct {
        int32_t number;
        const char *face, *question;
    } cases[] = {{1, "BigBall_B", "BigBall_B"},
                 {18, "BigBall_B", "BigBall_B"},
                 {19, "BigBall_I", "BigBall_I"},
                 {54, "BigBall_N", "BigBall_N"},
                 {55, "BigBall_G", "BigBall_G"},
                 {90, "BigBall_O", "BigBall_O"},
                 {91, " ", " "},
                 {0, "BigBall_B", "BigBall_B"},
                 {-17, "BigBall_B", "BigBall_B"},
                 {-18, " ", " "}};
    for (const auto& c : cases) {
        EXPECT_EQ(BallSprites::ColumnSpriteName(c.number), c.face) << c.number;
        EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(c.number), c.question) << c.number;
    }
}

// The thirty balls end their deal in FinishDealingBall, which opens the offer half a second on.
TEST_F(TovenarScene, TheOfferOpensHalfASecondAfterTheDealEnds) {
    Open(100000);
    float finished = -1, offered = -1;
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] {
        if (finished < 0 && State() == GameState::FinishDealingBall) finished = engine::Time::time();
        if (State() == GameState::PlayExtraBall) offered = engine::Time::time();
        return offered >= 0;
    })) << Shown();
    ASSERT_GE(finished, 0);
    EXPECT_NEAR(offered - finished, 0.5f, engine::Time::deltaTime());
}

// Tovenar asks nothing before giving up a free extra ball: End at an offer whose next ball is
// free ends the round at once, as it does at a paid one.
TEST_F(TovenarScene, EndAtAFreeOfferEndsTheRoundAtOnceWithoutAQuestion) {
    Open(1000000);
    ASSERT_TRUE(PlayToAFreeOffer()) << "no round came to a free extra ball\n" << Shown();
    EXPECT_EQ(FreeBallQuestion(), nullptr) << "the scene holds no question";
    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_EQ(Shown().find("FreeBallCancelDialog"), std::string::npos) << Shown();
}

// An extra ball that carries a multiplier is revealed after the pattern icons have raised the
// round's percent in pieces of 25 to the sum of the multipliers drawn (at most 200); the console
// names them.
TEST_F(TovenarScene, AMultiplierBallRaisesThePercentInPiecesOf25ToTheSumDrawn) {
    Open(1000000);
    uint32_t total = 0;
    for (int round = 0; round < 10 && total == 0; ++round) {
        if (!PlayToTheOffer()) continue;
        for (int32_t ball = 0; ball < 12 && State() == GameState::PlayExtraBall && total == 0; ++ball) {
            const uint32_t multiplier = Model().QueryMultiplier(ball);
            std::vector<int32_t> seen;
            BuyOne();
            if (multiplier == 0) continue;
            total = multiplier;
            ASSERT_TRUE(FramesUntil([&] {
                const int32_t now = Icons()->percent();
                if (seen.empty() || seen.back() != now) seen.push_back(now);
                return now >= static_cast<int32_t>(std::min<uint32_t>(total, 200));
            })) << Shown();
            for (size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k] - seen[k - 1], 25) << k;
            EXPECT_EQ(Icons()->percent(), static_cast<int32_t>(std::min<uint32_t>(total, 200)));
            EXPECT_NE(Shown().find("extra-ball multipliers: "), std::string::npos) << Shown();
            EXPECT_NE(Shown().find("+" + std::to_string(multiplier) + "%"), std::string::npos) << Shown();
        }
        if (State() == GameState::PlayExtraBall) Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
    EXPECT_GT(total, 0u) << "no seeded round drew a multiplier";
}

namespace {
class TovenarAutoPlay : public TovenarScene, public ::testing::WithParamInterface<bingotest::ExtraBallPolicy> {};
}  // namespace

// Auto play from the scene's own menu over the seeded first round, which offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(TovenarAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    Open(100000);
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay(GetParam().type));
    ExpectFirstPhaseFollows(GetParam(), ExtraBallsBought);
}

INSTANTIATE_TEST_SUITE_P(Policies, TovenarAutoPlay, ::testing::ValuesIn(bingotest::ExtraBallPolicies()),
                         bingotest::ExtraBallPolicyName);

// The win's count into the credit ends on the credit the host holds at every frame length and
// rolling speed, from a frame worth more than the win to one worth less than half a credit, whose
// count moves nothing and waits for the press that finishes it.
TEST_F(TovenarScene, TheTakeWinCountEndsOnTheHostsCreditAtAnyFrameLengthAndSpeed) {
    const struct {
        float frame;
        int32_t speed;
    } cases[] = {{1.0f / 144, 1}, {1.0f / 60, 20}, {1.0f / 30, 4000}, {0.25f, 0}, {0.5f, 1000000}};
    Open(100000);
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " s, speed " + std::to_string(c.speed));
        engine::Engine::UseManualClock(0.25f);
        PlayToAWinningOffer();
        Meters()->rollingSpeed = c.speed;
        engine::Engine::UseManualClock(c.frame);
        Tap(kEnd);
        if (static_cast<float>(c.speed) * c.frame < 0.5f) {
            ASSERT_TRUE(FramesUntil([&] { return Meters()->state() == CreditState::TakeWin; }, 200000)) << Shown();
            const uint64_t held = Meters()->_credit;
            for (int i = 0; i < 200; ++i) engine::Engine::Tick();
            EXPECT_EQ(Meters()->_credit, held) << "the count waits";
            // The press: Play's "Spin" to the meters.
            Meters()->Spin();
        }
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); }, 200000)) << Shown();
        ASSERT_TRUE(FramesUntil([&] { return Meters()->state() == CreditState::None; }, 200000)) << Shown();
        ExpectOneCredit(host->TotalCredit());
    }
}

// A purchase click the ball view sends while no round is on its way to the offer is dropped: the
// next round's offer buys nothing until the player taps.
TEST_F(TovenarScene, AStaleExtraBallClickNeverBuysABallOfALaterRound) {
    Open(100000);
    Controller()->ExtraBallClicked(30);
    const int64_t before = host->TotalCredit();
    const int64_t bet = static_cast<int64_t>(Model().iBet()) * Model().iCardCount();
    ASSERT_TRUE(PlayToTheOffer()) << "the seed's first round offers extra balls";
    for (int i = 0; i < 40 && State() == GameState::PlayExtraBall; ++i) engine::Engine::Tick();
    EXPECT_EQ(ExtraBallsBought(), 0) << Shown();
    EXPECT_EQ(host->TotalCredit(), before - bet);
}

// The lobby's level-up completion plays on only from Idle: fired while a round deals and while its
// offer stands, it asks for no play, and the round asks the server for one play only.
TEST_F(TovenarScene, ALevelUpCompletionDuringARoundAsksForNoPlay) {
    Open(100000);
    bingotest::Recorder plays({BingoNotice::Play});
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    LobbyGameUpdate::LevelUpCompleteUpdate().Invoke(engine::ObjectArray{});
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
    LobbyGameUpdate::LevelUpCompleteUpdate().Invoke(engine::ObjectArray{});
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(plays.Count(BingoNotice::Play), 1);
    EXPECT_NE(State(), GameState::RoundStart);
}

// A reminder from the server shows on the message board for a moment and the game goes on; a
// lost connection shows "Disconnect" and sends the player home.
TEST_F(TovenarScene, AReminderPassesWithoutSendingThePlayerHomeButADisconnectDoes) {
    Open(100000);
    // Made after the scene, whose load clears what stood before it.
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<LobbyProbe>();
    engine::Transform* board = Controller()->gui->transform()->Find("MessageBoard");
    ASSERT_NE(board, nullptr);
    auto* view = board->gameObject()->GetComponent<MessageBoardController>();
    ASSERT_NE(view, nullptr);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ServerMessage,
                                                      std::string("Your bonus is waiting"));
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->tmContent->text, "Your bonus is waiting");
    ASSERT_TRUE(FramesUntil([&] { return !view->IsShowing(); }, 40));
    EXPECT_EQ(lobby->disconnects, 0);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle() && !Controller()->bIsLock(); }, 40));
    ASSERT_TRUE(PlayToTheOffer());
    EndToIdle();
    EXPECT_EQ(lobby->disconnects, 0);

    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::Disconnect);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->tmTitle->text, "Disconnect");
    EXPECT_GE(lobby->disconnects, 1);
    engine::Object::DestroyImmediate(lobby->gameObject());
}

// A game server that takes the connection and never finishes the init: Init gives up after its
// time-out with a message that says so, and the lobby is told to take the player home, once.
TEST_F(TovenarScene, InitGivesUpOnAServerThatNeverAnswersWithAClearMessage) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    PatternBingoManager::CreateInstance(ntohs(address.sin_port), KeepAliveTicks::Manual);
    bundle =
        engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(Bundle()).Build(), TovenarTitle::kBundle);
    ASSERT_TRUE(bundle);
    engine::SceneManager::LoadScene("BingoBase");
    ASSERT_TRUE(FramesUntil([&] { return Controller() != nullptr; }));
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<LobbyProbe>();
    const float opened = engine::Time::time();
    engine::Transform* board = Controller()->gui->transform()->Find("MessageBoard");
    ASSERT_NE(board, nullptr);
    auto* view = board->gameObject()->GetComponent<MessageBoardController>();
    ASSERT_TRUE(FramesUntil([&] { return view->IsShowing(); }, 400)) << Shown();
    EXPECT_EQ(State(), GameState::Init);
    EXPECT_NEAR(engine::Time::time() - opened, InitState::kInitTimeout, 1.0f);
    EXPECT_EQ(view->tmTitle->text, "Connection Failed");
    EXPECT_EQ(lobby->disconnects, 1);
    for (int i = 0; i < 400; ++i) engine::Engine::Tick();
    EXPECT_EQ(lobby->disconnects, 1);
    ::close(listener);
    engine::Object::DestroyImmediate(lobby->gameObject());
}

// A denomination change that the server never confirms holds play only for its wait: a Play
// inside it asks for nothing, and once it has passed Play starts the round.
TEST_F(TovenarScene, AnUnconfirmedDenominationChangeHoldsPlayOnlyForItsWait) {
    Open(100000);
    bingotest::Recorder plays({BingoNotice::Play});
    Meters()->SetbIsSendChangeDenomToServer(true);
    Tap(kPlay);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(plays.Count(BingoNotice::Play), 0);
    // Idle, but not armed: a Play now would start nothing.
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_FALSE(AtIdle());
    ASSERT_TRUE(FramesUntil([&] { return !Meters()->bIsSendChangeDenomToServer(); },
                            static_cast<int>(IdleState::kDenomAnswerSeconds / 0.25f) + 2));
    EXPECT_TRUE(AtIdle());
    ASSERT_TRUE(PlayToTheOffer()) << Shown();
    EXPECT_EQ(plays.Count(BingoNotice::Play), 1);
}

// Every extra ball bought until a round's wild ball: the phase waits for the player's number, the
// console names the best one with its tap path, and a tap on it takes the ball on that card.
TEST_F(TovenarScene, AWildBallWaitsForTheNumberTappedOnACard) {
    Open(10000000);
    PlayToAWildBall();
    ASSERT_EQ(State(), GameState::WaitingForChooseWildBall);
    ASSERT_TRUE(FramesUntil([&] { return Shown().find("best: ") != std::string::npos; }, 80)) << Shown();
    const std::string shown = Shown();
    const size_t best = shown.find("best: ");
    const size_t tap = shown.find(" tap ", best);
    const int32_t number = std::stoi(shown.substr(best + 6));
    const std::string path = shown.substr(tap + 5, shown.find(';', tap) - tap - 5);
    const int32_t bought = ExtraBallsBought();
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    Tap(path);
    ASSERT_TRUE(FramesUntil([&] { return ExtraBallsBought() == bought + 1; })) << Shown();
    EXPECT_EQ(Model().vec_cExtraBalls()[static_cast<size_t>(bought)].m_iBallNumber, number);
}

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(TovenarScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000);
}

TEST_F(TovenarScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

// Tovenar's information button opens the help itself; its menu has no entries to tap.
TEST_F(TovenarScene, TheHelpPicturesPageRoundAndCloseWithTheirOwnButtons) {
    PagesAndClosesTheHelpPicturesWithTheirOwnButtons("PBController/GUI/UI_BoardUnder/Button_Info/Info");
}

TEST_F(TovenarScene, TheInformationButtonOpensTheHelpPicturesUntilTheGameMovesOn) {
    OpensTheHelpPicturesFromTheInfoMenu("PBController/GUI/UI_BoardUnder/Button_Info/Info");
}

// The card fonts and effects bind to the shaders the running program has, by their names.
TEST_F(TovenarScene, TheGuiKeepsItsCardMaterialsOnTheProgramsShaders) {
    ASSERT_TRUE(OpenAtIdle(100000));
    const auto* keep = Controller()->gui->GetComponent<Korvane::Bingo::Common::KeepShaderReference>();
    ASSERT_TRUE(keep);
    ASSERT_EQ(keep->keepMaterials.size(), 6u);
    for (const auto& material : keep->keepMaterials) {
        ASSERT_TRUE(material && material->shader()) << "a kept material without its shader";
        EXPECT_EQ(material->shader(), engine::Shader::Find(material->shader()->name)) << material->name;
    }
}

// The card marks of the GUI's link module, one per card place of the title's layout.
TEST_F(TovenarScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/LinkModule", 20, 3);
}

TEST_F(TovenarScene, TheDemoStatePlaysAFilmFromTheVideoFolderToItsEnd) { ExpectTheDemoStateToPlayAFilmToItsEnd(); }

// Tovenar's machine lock holds its mesh buttons' frame step, hardware keys and re-arm alike.
TEST_F(TovenarScene, ALockHoldsTheButtonsFrameStep) {
    Open(100000);
    const auto host = Korvane::Bingo::Common::SymbolButton::Host();
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->LockHoldsButtonFrame());
}

// The board's backdrop stands behind a shown message, timed or not, stays through a Hide and goes
// when the board idles.
TEST_F(TovenarScene, TheMessageBoardsBackdropStandsWithAMessageAndGoesWhenTheBoardIdles) {
    ExpectTheMessageBoardsBackdropToStandWithAMessage();
}

// The card module's decoration stands in the four-card layout only.
TEST_F(TovenarScene, TheCardModulesDecorationStandsInTheFourCardLayoutOnly) {
    ExpectTheDecorationsToShowInTheFourCardLayoutOnly(20);
}

// The way into the mini game, fed as the jackpot manager posts it (no game server of the app sends
// the jackpot packets): a count-down before the mini game stands by shows on the heart gauge; once
// it stands by, on the count-down board made from the resources' template; the jackpot script
// plays the board's way in, whose end adds the mini game's scene and hands it the script's card,
// balls and pool; the board goes once the mini game shows, and its end brings the base game back
// unlocked.
TEST_F(TovenarScene, TheJackpotScriptTakesTheGameIntoTheMiniGameThroughItsCountDownBoard) {
    using Korvane::Bingo::Common::MiniGameController;
    using Korvane::Bingo::Common::WaitToMiniGameBoardControl;
    std::shared_ptr<engine::AssetBundle> common = engine::AssetBundle::LoadFromMemory(
        engine::BundleWriter::FromFolder(engine::Settings::ContentDir() / "bundles" / "bingocommon").Build(),
        "bingocommon");
    ASSERT_TRUE(common);
    engine::SceneManager::RegisterBuilder("Zorbane", [&common](engine::Scene&) {
        engine::Object::Instantiate(*common->LoadAsset<engine::GameObject>("MiniGame"))->SetName("MiniGame");
    });
    struct Cleanup {
        std::shared_ptr<engine::AssetBundle>& bundle;
        ~Cleanup() {
            engine::SceneManager::UnregisterBuilder("Zorbane");
            bundle->Unload(true);
        }
    } cleanup{common};
    ASSERT_TRUE(OpenAtIdle(1000));
    PBController* controller = Controller();
    auto* heart = controller->m_HeartBuffer->GetComponent<HeartBufferControl>();
    ASSERT_TRUE(heart && heart->m_WaitToMiniGameSecondText);
    auto& bus = PBNotificationCenter::Instance();

    bus.PostNotification(nullptr, BingoNotice::GageTableInfo, int32_t{12});
    EXPECT_EQ(heart->m_WaitToMiniGameSecondText->text(), "12");
    EXPECT_EQ(controller->WaitToMiniGameBoard(), nullptr);

    bus.PostNotification(nullptr, BingoNotice::MiniGameStart);
    EXPECT_TRUE(controller->m_IsStandbyIntoMiniGame());
    EXPECT_TRUE(PBController::MachineLock());
    bus.PostNotification(nullptr, BingoNotice::GageTableInfo, int32_t{9});
    engine::Ref<WaitToMiniGameBoardControl> board = controller->WaitToMiniGameBoard();
    ASSERT_TRUE(board) << "no count-down board from the template";
    EXPECT_EQ(board->m_PBcontrol.Get(), controller);
    EXPECT_EQ(board->m_SecondText->text, "9");
    EXPECT_EQ(heart->m_WaitToMiniGameSecondText->text(), "12") << "the board counts now";

    JackpotGameData script;
    script.CardNumbers() = {3, 8, 11, 17, 21, 26, 30, 34, 39, 42, 47, 51, 55, 58, 60};
    script.AllDealingBalls() = {8, 21, 47};
    script.SetJackpotAmount(3334);
    bus.PostNotification(
        Notification(nullptr, BingoNotice::JackpotGameAnnounced, engine::Any(static_cast<IJackpotGameData*>(&script))));
    EXPECT_EQ(controller->WaitToMiniGameBoard(), nullptr) << "the board is let go";
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->m_AniSprite->isPlaying());
    script.Initial();  // the script's values went with the board's way in

    ASSERT_TRUE(FramesUntil([&] { return controller->CurrentScene() == SCENE_ID::MINI; }, 40));
    auto* miniGame = engine::GameObject::Find("MiniGame")->GetComponent<MiniGameController>();
    ASSERT_TRUE(miniGame);
    EXPECT_TRUE(controller->IsPlayingMiniGame());
    EXPECT_FALSE(controller->m_IsStandbyIntoMiniGame());
    EXPECT_EQ(miniGame->m_CardNumberFormServer,
              (std::vector<int32_t>{3, 8, 11, 17, 21, 26, 30, 34, 39, 42, 47, 51, 55, 58, 60}));
    EXPECT_EQ(miniGame->m_ShootNumberFormServer, (std::vector<int32_t>{8, 21, 47}));
    ASSERT_TRUE(FramesUntil([&] { return !board; }, 4)) << "the board removes itself once the mini game shows";
    EXPECT_NE(miniGame->m_State, Korvane::Bingo::Common::EMiniGameState::Idle) << "the board starts the mini game";

    ASSERT_TRUE(miniGame->OnPlayOver);
    miniGame->OnPlayOver();
    EXPECT_EQ(controller->CurrentScene(), SCENE_ID::BASE);
    EXPECT_FALSE(controller->IsPlayingMiniGame());
    EXPECT_FALSE(controller->m_IsStandbyIntoMiniGame());
    EXPECT_FALSE(PBController::MachineLock());
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(TovenarScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells the won-and-possible frame.
TEST_F(TovenarScene, TheBallSetTellsTheFrameTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(true); }

// A count shows the credit in single-precision figures.
TEST_F(TovenarScene, ACountShowsTheCreditInSinglePrecision) {
    ExpectACountToShowTheCredit("123,456,800", "123,456,800");
}

// The jackpot panel opens pool 0 on bet x denomination x 10,000; the jackpot value goes to pool
// 1, at once the first time and rolling after; bet, denomination and init notices change neither.
TEST_F(TovenarScene, TheJackpotPanelOpensOnTheBetsJackpotAndPoolOneFollowsTheValue) {
    Open(100000);
    auto* meters = engine::Object::FindObjectOfType<Korvane::Bingo::Tovenar::JackpotController>();
    ASSERT_NE(meters, nullptr);
    ASSERT_GE(meters->tfJPPool.size(), 2u);
    auto* pool0 = meters->tfJPPool[0]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
    auto* pool1 = meters->tfJPPool[1]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
    ASSERT_NE(pool0, nullptr);
    ASSERT_NE(pool1, nullptr);
    // The scene's panel opened on the model as it stood before the host's set-up; a panel
    // started now opens on the bet in play.
    EXPECT_GT(pool0->m_ulNowScore, 0u);
    EXPECT_EQ(Korvane::Bingo::Tovenar::JackpotController::OpeningPool(3, 0.25f), 7500u);
    auto* fresh = engine::GameObject::Create("FreshPanel")->AddComponent<Korvane::Bingo::Tovenar::JackpotController>();
    auto* freshPool = engine::GameObject::Create("FreshPool0")->AddComponent<Korvane::Bingo::Common::GUIScore>();
    fresh->tfJPPool = {freshPool->transform()};
    engine::Engine::Tick();
    EXPECT_EQ(Model().fCurrentDenom(), 1.0f);
    EXPECT_EQ(freshPool->m_ulNowScore, static_cast<uint64_t>(Model().iBet()) * 10000u);
    EXPECT_EQ(fresh->m_iPoolAmount, 3);
    const uint64_t opening = pool0->m_ulNowScore;
    auto& centre = PBNotificationCenter::Instance();
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{1234});
    EXPECT_EQ(pool1->m_ulNowScore, 123400u);
    EXPECT_EQ(pool0->m_ulNowScore, opening);
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{1300});
    EXPECT_EQ(pool1->m_ulGoalScore, 130000u);
    EXPECT_EQ(pool1->m_ulNowScore, 123400u) << "a later value rolls";
    for (int32_t code : {BingoNotice::BetChanged, BingoNotice::DenomChanged, BingoNotice::UI_GP_Init_Finish})
        centre.PostNotification(nullptr, code);
    EXPECT_EQ(pool1->m_ulGoalScore, 130000u);
    EXPECT_EQ(pool0->m_ulNowScore, opening);
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{-5});
    EXPECT_EQ(pool1->m_ulGoalScore, 130000u);
}

// Ending the extra-ball phase shows the unbought balls; each one whose slot carries a multiplier
// of 25 or a multiple of it is marked, any other (0, 30) is not.
TEST_F(TovenarScene, TheUnboughtExtraBallsShowTheirMultipliersOfTwentyFive) {
    Open(1000000);
    auto* probe = Controller()->BallSet->AddComponent<RemainProbe>();
    int marked = 0;
    for (int round = 0; round < 20 && marked == 0; ++round) {
        if (!PlayToTheOffer()) continue;
        const int32_t drawn = Model().iCurrentExtraBallIdx();
        std::vector<uint32_t> multipliers;
        for (int32_t i = drawn; i < 12; ++i) multipliers.push_back(Model().QueryMultiplier(i));
        const int before = probe->shown;
        EndToIdle();
        ASSERT_EQ(probe->shown, before + 1);
        ASSERT_EQ(probe->remain.size(), multipliers.size());
        for (size_t i = 0; i < multipliers.size(); ++i) {
            const bool mark = multipliers[i] != 0 && multipliers[i] % 25 == 0;
            EXPECT_EQ(probe->remain[i].scatter, mark)
                << "slot " << drawn + static_cast<int32_t>(i) << " x" << multipliers[i];
            marked += mark ? 1 : 0;
        }
    }
    EXPECT_GT(marked, 0) << "no seeded round left a multiplier ball unbought";
}

// The panel's bet, card-count, new-numbers and all-cards buttons ask the model themselves: a tap
// posts its request once, the model answers it, and while a round runs the buttons ask nothing.
TEST_F(TovenarScene, EachChangeButtonOfThePanelAsksForItsRequestOncePerTap) {
    Open(100000);
    using namespace Korvane::Bingo::Common;
    const std::string panel = "PBController/GUI/UI_BoardUnder/";
    const struct {
        const char* path;
        int32_t code;
        bool (*placed)(engine::GameObject*);
    } buttons[] = {
        {"Button_CardBet/BtnIncreaseBet", BingoNotice::BetUp,
         [](engine::GameObject* o) {
             auto* b = o->GetComponent<SBChangeBetCount>();
             return b && b->iChangeType == ChangeAmountType::Increase;
         }},
        {"Button_CardBet/BtnDecreaseBet", BingoNotice::BetDown,
         [](engine::GameObject* o) {
             auto* b = o->GetComponent<SBChangeBetCount>();
             return b && b->iChangeType == ChangeAmountType::Decrease;
         }},
        {"Button_CardCount/BtnAddCard", BingoNotice::ToggleCard,
         [](engine::GameObject* o) {
             auto* b = o->GetComponent<SBChangeCardCount>();
             return b && b->iChangeType == ChangeAmountType::Increase;
         }},
        {"Button_CardCount/BtnSubCard", BingoNotice::CardCountDown,
         [](engine::GameObject* o) {
             auto* b = o->GetComponent<SBChangeCardCount>();
             return b && b->iChangeType == ChangeAmountType::Decrease;
         }},
        {"Button_CardCount/BtnAllCard", BingoNotice::AllCards,
         [](engine::GameObject* o) { return o->GetComponent<SBShowAllCards>() != nullptr; }},
        {"Button_ChangeNumber", BingoNotice::ChangeCards,
         [](engine::GameObject* o) { return o->GetComponent<SBChangeNumber>() != nullptr; }},
    };
    bingotest::Recorder requests({BingoNotice::ChangeCards, BingoNotice::BetUp, BingoNotice::BetDown,
                                  BingoNotice::ToggleCard, BingoNotice::CardCountDown, BingoNotice::AllCards});
    const int32_t bet = Model().iBet();
    ASSERT_EQ(Model().iCardCount(), 4);
    for (const auto& b : buttons) {
        engine::Transform* found = Controller()->gui->transform()->Find(std::string("UI_BoardUnder/") + b.path);
        ASSERT_TRUE(found) << b.path;
        EXPECT_TRUE(b.placed(found->gameObject())) << b.path;
        const size_t before = requests.seen.size();
        Tap(panel + b.path);
        ASSERT_EQ(requests.seen.size(), before + 1) << b.path;
        EXPECT_EQ(requests.seen.back().first, b.code) << b.path;
        if (b.code == BingoNotice::BetUp) {
            EXPECT_NE(Model().iBet(), bet);
        } else if (b.code == BingoNotice::BetDown) {
            EXPECT_EQ(Model().iBet(), bet);
        } else if (b.code == BingoNotice::ToggleCard) {
            EXPECT_EQ(Model().iCardCount(), 1) << "four and one more wraps";
        } else if (b.code == BingoNotice::CardCountDown) {
            EXPECT_EQ(Model().iCardCount(), 4);
        }
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
    for (const auto& b : buttons) EXPECT_EQ(requests.Count(b.code), 1) << b.path;

    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    const size_t before = requests.seen.size();
    for (const auto& b : buttons) {
        std::ostringstream printed;
        engine::ConsolePresenter presenter(printed);
        presenter.Execute("tap " + panel + b.path);
    }
    EXPECT_EQ(requests.seen.size(), before) << "a round's buttons ask nothing";
    EXPECT_EQ(Model().iBet(), bet);
}

// The help pictures take Play, the bet buttons and new numbers out of touch; closing them gives
// Play and new numbers back and the idle state the rest. A credit change at Idle undims every
// set-up button, the card-count and all-cards buttons too.
TEST_F(TovenarScene, TheHelpTakesThePlayBetAndNumberButtonsOutOfTouchAndACreditChangeUndimsThePanel) {
    Open(100000);
    const std::string panel = "UI_BoardUnder/";
    auto touchable = [&](const std::string& path) {
        engine::Transform* button = Controller()->gui->transform()->Find(panel + path);
        EXPECT_TRUE(button) << path;
        auto* collider = button ? button->gameObject()->GetComponent<engine::Collider>() : nullptr;
        return collider && collider->enabled();
    };
    const std::vector<std::string> held = {"Button_Play", "Button_CardBet/BtnDecreaseBet",
                                           "Button_CardBet/BtnIncreaseBet", "Button_ChangeNumber"};
    const std::vector<std::string> cards = {"Button_CardCount/BtnAddCard", "Button_CardCount/BtnSubCard",
                                            "Button_CardCount/BtnAllCard"};
    Tap("PBController/GUI/UI_BoardUnder/Button_Info/Info");
    ASSERT_TRUE(Controller()->bIsOpenHelp());
    for (const std::string& path : held) EXPECT_FALSE(touchable(path)) << path;
    for (const std::string& path : cards) EXPECT_TRUE(touchable(path)) << path;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::HelpClosed);
    EXPECT_FALSE(Controller()->bIsOpenHelp());
    for (const std::string& path : held) EXPECT_TRUE(touchable(path)) << path;

    Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->SendMessage("DimButton", engine::Any(cards));
    for (const std::string& path : cards) ASSERT_FALSE(touchable(path)) << path;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CreditChanged);
    for (const std::string& path : cards) EXPECT_TRUE(touchable(path)) << path;

    // Switching the panel's buttons off leaves the all-cards button undimmed while fewer than all
    // twenty cards play.
    engine::GameObject* under = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject();
    under->SendMessage("DimButton", engine::Any(std::vector<std::string>{"Button_CardCount/BtnAllCard"}));
    ASSERT_FALSE(touchable("Button_CardCount/BtnAllCard"));
    under->SendMessage("SwitchButtons", engine::Any(false));
    EXPECT_TRUE(touchable("Button_CardCount/BtnAllCard"));
}

// The card-count label shows each new count and undims the all-cards button on the button panel:
// only all twenty cards in play would dim it, and the buttons play one to four.
TEST_F(TovenarScene, TheCardCountLabelShowsTheCountAndUndimsTheAllCardsButton) {
    static constexpr const char* kAllCard = "Button_CardCount/BtnAllCard";
    Open(100000);
    engine::GameObject* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject();
    auto* buttons = panel->GetComponent<ButtonController>();
    ASSERT_NE(buttons, nullptr);
    engine::Transform* label = Controller()->gui->transform()->Find("CardModule/CardCount");
    ASSERT_TRUE(label);
    auto* text = label->gameObject()->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "4");
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    buttons->DimButton(true, {kAllCard});
    ASSERT_TRUE(buttons->IsDimmed(kAllCard));
    Tap("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard");
    ASSERT_TRUE(FramesUntil([&] { return Model().iCardCount() == 3; })) << Shown();
    EXPECT_EQ(text->text, "3");
    EXPECT_FALSE(buttons->IsDimmed(kAllCard)) << "three of twenty cards undim it";
}

// Pattern pays are written in thousands ("-") from 1,000 and in millions ("/") from 1,000,000.
TEST_F(TovenarScene, PatternPaysAreWrittenInThousandsFromAThousand) {
    Open(100000);
    Duradez888IconController* icons = Icons();
    ASSERT_TRUE(icons);
    ExpectPriceTexts(icons->thousandsFrom,
                     {{150, 10, "1.5-"}, {100000, 10, "1/"}, {99, 10, "990"}, {999, 1, "999"}, {1000, 1, "1-"}});
    icons->SetBet(10);
    const auto label = [&](int32_t k) { return PatternLabel(*icons, k); };
    // Patterns 0, 4, 5 and 8 (pays 3, 8, 10 and 100) at a bet of 10.
    EXPECT_EQ(label(0), "30");
    EXPECT_EQ(label(4), "80");
    EXPECT_EQ(label(5), "100");
    EXPECT_EQ(label(8), "1-");
}

// A Blackout within the dealt balls wins the jackpot with the gold win: the large card shows
// 11,500 bets for it and 1,500 for one completed by an extra ball; a Blackout of a gold-win type
// leaves the figure shown.
TEST_F(TovenarScene, TheLargeCardsGoldWinCountsTheJackpotWithinTheDealtBalls) {
    Open(100000);
    const int32_t bet = Model().iBet();
    auto cards = Controller()->CardModule->GetComponentsInChildren<MainCardController>(true);
    ASSERT_FALSE(cards.empty());
    for (MainCardController* card : cards) {
        EXPECT_EQ(card->GoldWinAtBall(29), bet * 11500);
        EXPECT_EQ(card->GoldWinAtBall(30), bet * 1500);
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::Jackpot), bet * 11500);
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::Normal), bet * 1500);
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::GoldWin3000), std::nullopt);
        EXPECT_EQ(card->BlackoutGoldWin(RIZori::BingoType::GoldWin1500), std::nullopt);
    }
}

// A large card's cell writes its possible win in thousands ("-") from 10,000 and millions ("/")
// above 999,999, with their fractions.
TEST_F(TovenarScene, ACellsPossibleWinKeepsTheFractionOfItsThousands) {
    Open(100000);
    auto cards = Controller()->CardModule->GetComponentsInChildren<MainCardController>(true);
    ASSERT_FALSE(cards.empty());
    CardCellController* cell = cards.front()->Cell(0);
    ASSERT_TRUE(cell);
    const std::pair<int32_t, const char*> cases[] = {{9999, "9999"},       {10000, "10-"},  {15500, "15.5-"},
                                                     {999999, "999.999-"}, {1000000, "1/"}, {2750000, "2.75/"}};
    for (const auto& [value, text] : cases) {
        cell->SetiPossibleValue(value);
        EXPECT_EQ(cell->possibleText(), text) << value;
    }
}

// In the extra-ball phase the card-count buttons and Change number keep their touch (leaving Idle
// greys their faces only), but a tap asks for nothing: a card count changed under the round would
// show and score other cards than those the server dealt, and new numbers would throw the round
// away with its extra balls. The phase goes on.
TEST_F(TovenarScene, TheCardAndNumberButtonsKeepTheirTouchInTheExtraBallPhaseAndAskForNothing) {
    Open(10000000);
    for (int round = 0; round < 20 && !PlayToTheOffer(); ++round) {
    }
    ASSERT_EQ(State(), GameState::PlayExtraBall) << Shown();
    bingotest::Recorder requests({BingoNotice::ChangeCards, BingoNotice::ToggleCard, BingoNotice::CardCountDown,
                                  BingoNotice::AllCards, BingoNotice::GameEnd});
    const int32_t cards = Model().iCardCount();
    for (const char* path : {"Button_CardCount/BtnSubCard", "Button_CardCount/BtnAddCard", "Button_ChangeNumber"}) {
        SCOPED_TRACE(path);
        engine::GameObject* button =
            Controller()->gui->transform()->Find(std::string("UI_BoardUnder/") + path)->gameObject();
        auto* collider = button->GetComponent<engine::Collider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->enabled());
        Tap(std::string("PBController/GUI/UI_BoardUnder/") + path);
        for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    }
    EXPECT_TRUE(requests.seen.empty());
    EXPECT_EQ(Model().iCardCount(), cards);
    EXPECT_EQ(State(), GameState::PlayExtraBall);
}

TEST_F(TovenarScene, TheDealRestsTheAllCardsButtonAndSilencesChangeNumber) {
    RestsTheAllCardsButtonAndSilencesChangeNumberWhileDealing();
}

TEST_F(TovenarScene, TheBestNumberPromptTakesTheFrameDown) { TakesTheFrameDownForTheBestNumberPrompt(); }

TEST_F(TovenarScene, ARoundsStartTakesTheFramesDown) { TakesTheFramesDownAsARoundStarts(1); }

// Closing the help in a round's extra-ball phase undims Play and Change number.
TEST_F(TovenarScene, ClosingTheHelpInTheExtraBallPhaseUndimsPlayAndChangeNumber) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    for (int round = 0; round < 20 && !PlayToTheOffer(); ++round) {
    }
    ASSERT_EQ(State(), GameState::PlayExtraBall) << Shown();
    const std::vector<std::string> round{"Button_Play", "Button_ChangeNumber"};
    panel->DimButton(true, round);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::HelpClosed);
    for (const std::string& button : round) EXPECT_FALSE(panel->IsDimmed(button)) << button;
}

namespace {
// The dealt ball now on its way to its place, or null.
BingoBallEnter* ABallInFlight() {
    for (int32_t i = 0; i < 30; ++i) {
        engine::GameObject* slot = engine::GameObject::Find("PBController/BallSet/Ball" + std::to_string(i));
        auto* ball = slot ? slot->GetComponent<BingoBallEnter>() : nullptr;
        const engine::AnimationState* entry = ball ? ball->EntryState() : nullptr;
        if (entry && entry->enabled && entry->speed > 0 && entry->time > 0) return ball;
    }
    return nullptr;
}
}  // namespace

// A machine lock holds the balls in flight where they are, and the unlock lets them fly on at
// their own speed; after the game is closed and opened again, the lock reaches the new scene's
// balls alone.
TEST_F(TovenarScene, AMachineLockHoldsTheBallsInFlightUntilItIsLifted) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        if (opening == 1) Close();
        Open(opening == 0 ? 100000 : host->TotalCredit());
        Tap(kPlay);
        BingoBallEnter* ball = nullptr;
        ASSERT_TRUE(FramesUntil([&] { return (ball = ABallInFlight()) != nullptr; })) << Shown();
        engine::AnimationState* entry = ball->EntryState();
        const float at = entry->time, speed = entry->speed;
        PBController::SetMachineLock(true);
        for (int i = 0; i < 10; ++i) engine::Engine::Tick();
        EXPECT_EQ(entry->time, at) << ball->gameObject()->name();
        PBController::SetMachineLock(false);
        EXPECT_EQ(entry->speed, speed);
        engine::Engine::Tick();
        EXPECT_NE(entry->time, at) << "flown on, or arrived and at rest";
        ASSERT_TRUE(FramesUntil([&] { return AtIdle() || State() == GameState::PlayExtraBall; })) << Shown();
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            EndToIdle();
        }
    }
}

// A card one number from a blackout before the round's extra-ball music has started is only
// noted: entering the extra balls then plays the one-to-bingo alert in place of the music. A
// later ball that leaves no card one away gives the music back, and after the round's end the
// next start plays the music. The machine lock mutes the alert only.
TEST_F(TovenarScene, ACardOneFromABlackoutBeforeTheExtraBallMusicPlaysTheAlertInItsPlace) {
    Open(100000);
    engine::GameObject* object = engine::GameObject::Find("PBController/GUI/CardModule");
    auto* module = object ? object->GetComponent<CardModuleController>() : nullptr;
    ASSERT_TRUE(module);
    engine::AudioSource* alert = module->OneToBingoSound();
    engine::AudioSource* music = module->ExtraBallBGM();
    MainCardController* large = module->Card(0);
    ASSERT_TRUE(alert && music && large);
    // The model's card 0 one number from its blackout at ball 10.
    const RIZori::PBCard* card = Model().Cards()[0];
    const_cast<RIZori::PBScenario&>(card->ary_cScenario()[10]).AddPossible(Model().BlackoutID(), 0);
    large->ShowScenario(10);
    ASSERT_TRUE(large->isOneToBingo(10));

    EXPECT_TRUE(module->TryToPlayOneToBingo(10));
    EXPECT_FALSE(alert->isPlaying()) << "the alert waits for the extra-ball music";
    module->EnterExtraBalls(29);
    EXPECT_TRUE(alert->isPlaying());
    EXPECT_FALSE(music->isPlaying());

    large->Clean();
    EXPECT_FALSE(module->TryToPlayOneToBingo(11));
    EXPECT_FALSE(alert->isPlaying());
    EXPECT_TRUE(music->isPlaying());

    module->CloseAudio();
    engine::Engine::RunFor(1);
    EXPECT_FALSE(music->isPlaying());
    module->EnterExtraBalls(29);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(alert->isPlaying());

    // The machine lock mutes the module's own sound, the alert, and leaves the music alone.
    PBController::SetMachineLock(true);
    EXPECT_TRUE(alert->mute);
    EXPECT_FALSE(music->mute);
    PBController::SetMachineLock(false);
    EXPECT_FALSE(alert->mute);
}

namespace {
int32_t MarkedCells(const MainCardController& card) {
    int32_t marked = 0;
    for (int32_t i = 0; i < 15; ++i)
        if (const CardCellController* cell = card.Cell(i); cell && cell->state() != CellState::None) ++marked;
    return marked;
}
}  // namespace

// A change of the card count lays the cards out again: the last round's marks leave every card,
// and the cards from the new count up close.
TEST_F(TovenarScene, ACardCountChangeCleansTheCardsAndClosesThoseFromTheCountUp) {
    Open(100000);
    if (PlayToTheOffer()) EndToIdle();
    ASSERT_TRUE(AtIdle()) << Shown();
    engine::GameObject* object = engine::GameObject::Find("PBController/GUI/CardModule");
    auto* module = object ? object->GetComponent<CardModuleController>() : nullptr;
    ASSERT_TRUE(module);
    int32_t marked = 0;
    for (int32_t id = 0; id < 4; ++id) marked += MarkedCells(*module->Card(id));
    ASSERT_GT(marked, 0) << "the round left its marks on the cards";
    Tap("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard");
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    ASSERT_EQ(Model().iCardCount(), 3);
    for (int32_t id = 0; id < 4; ++id) {
        EXPECT_EQ(MarkedCells(*module->Card(id)), 0) << id;
        EXPECT_EQ(module->Card(id)->CloseCard(), id >= 3) << id;
    }
}

// Each large card has its golden animation for a whole-card win, at rest until one: a Blackout
// won up to ball index 36 plays "GoldenWin", one won later plays "GoldenWin_Bingo".
TEST_F(TovenarScene, ALargeCardsBlackoutPlaysTheGoldenWinOfTheBallItWasWonAt) {
    Open(100000);
    std::vector<MainCardController*> cards;
    for (auto* card : Controller()->CardModule->GetComponentsInChildren<MainCardController>()) cards.push_back(card);
    ASSERT_FALSE(cards.empty());
    for (MainCardController* card : cards) {
        ASSERT_NE(card->goldenWinAnimation(), nullptr) << card->iCardID;
        EXPECT_FALSE(card->goldenWinAnimation()->gameObject()->activeSelf()) << card->iCardID;
    }
    struct Case {
        int32_t seq;
        const char* clip;
    };
    for (const Case& c :
         {Case{29, "GoldenWin"}, Case{36, "GoldenWin"}, Case{37, "GoldenWin_Bingo"}, Case{40, "GoldenWin_Bingo"}}) {
        MainCardController* card = cards.front();
        card->PlayGoldenWin(c.seq);
        engine::SpriteSheetAnimation* gold = card->goldenWinAnimation();
        EXPECT_TRUE(gold->gameObject()->activeSelf()) << c.seq;
        EXPECT_TRUE(gold->isPlaying()) << c.seq;
        EXPECT_EQ(gold->currentClip(), c.clip) << c.seq;
        EXPECT_TRUE(card->StopPlayPattern(false));
        EXPECT_FALSE(gold->gameObject()->activeSelf()) << c.seq;
    }
}
