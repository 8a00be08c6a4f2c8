// The shared client's rules that differ between titles, a row per title. The bounds it takes from
// each title's balls (a title of twelve extra balls ends its round at ball 41, one of ten at ball
// 39) on the title's own model over the real host with its own server; the round flow's turns on
// the title's shipped scene.

#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/PopupButton.h"
#include "bingo/common/PopupButtonBase.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/InitState.h"
#include "bingo/common/client/RechargeDialogController.h"
#include "bingo/common/client/SettlementState.h"
#include "bingo/common/client/UIDefine.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/CardControllerBase.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "bingo/common/client/views/JackpotController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/SymbolMessageController.h"
#include "bingo/common/client/views/UIUnderController.h"
#include "bingo/common/panels/SoundPlayer.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/fennick/client/UIDefine.h"
#include "bingo/fennick/client/views/BingoAudioManager.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"
#include "bingo/halvane/client/UIDefine.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/ProcessPacket.h"
#include "bingo/mirazel/client/UIDefine.h"
#include "bingo/mirazel/model/PatternBingoManager.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "bingo/tovenar/model/PatternBingoManager.h"
#include "bingo/tovenar/server/Tovenar.h"
#include "core/EventManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/NetMath.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Korvane::Bingo::Client;
using BingoProtocol::GameType;

namespace {

template <class ModelT, class ServerT, GameType kTitle, int32_t kLast>
struct Title {
    using Model = ModelT;
    using Server = ServerT;
    static constexpr GameType kType = kTitle;
    static constexpr int32_t kLastBall = kLast;
};

using Quenmoor = Title<RIZori::Quenmoor::PatternBingoManager, Tormelis::Quenmoor::Quenmoor, GameType::Quenmoor, 41>;
using Birrolet = Title<RIZori::Birrolet::PatternBingoManager, Tormelis::Birrolet::Birrolet, GameType::Birrolet, 41>;
using Halvane = Title<RIZori::Halvane::PatternBingoManager, Tormelis::Halvane::Halvane, GameType::Halvane, 39>;
using Tovenar = Title<RIZori::Tovenar::PatternBingoManager, Tormelis::Tovenar::Tovenar, GameType::Tovenar, 41>;
using Fennick = Title<RIZori::Fennick::PatternBingoManager, Tormelis::Fennick::Fennick, GameType::Fennick, 39>;
using Mirazel = Title<RIZori::Mirazel::PatternBingoManager, Tormelis::Mirazel::Mirazel, GameType::Mirazel, 39>;

// A card one number from its Blackout.
class OneAwayCard : public CardControllerBase {
public:
    OneAwayCard() : CardControllerBase(CardType::FourCard, 4) { m_bIsOneToBingo = true; }
    void OnNotify(const Notification&) override {}

protected:
    void ShowBlackoutCover() override {}
    bool ShowsGoldWin() const override { return false; }
};

template <class T>
class TitleBounds : public bingotest::ModelOverHostBase<typename T::Model> {
protected:
    void SetUp() override {
        enginetest::EngineFixture::SetUp();
        T::Server::Register();
        this->StartHost();
        this->Connect(T::kType, 1000000);
    }
    void TearDown() override {
        bingotest::ModelOverHostBase<typename T::Model>::TearDown();
        BingoGameServers::Unregister(T::kType);
    }

    // The title's server deals the round; then the extra balls come, an answer each as the server
    // sends it for a ball it offered, until `total` balls are in.
    void DrawTo(int32_t total) {
        auto& m = *this->model;
        if (m.vec_iNormalBall().empty()) {
            this->PostRequest(BingoNotice::Play);
            ASSERT_TRUE(this->FramesUntil([&] { return m.vec_iNormalBall().size() == 30u; }));
        }
        const std::vector<int32_t> dealt = m.vec_iNormalBall();
        int32_t number = 0;
        while (m.iCurrentTotalBallIdx() + 1 < total) {
            do ++number;
            while (std::find(dealt.begin(), dealt.end(), number) != dealt.end());
            const int32_t before = m.iCurrentExtraBallIdx();
            m.ServerPacketIn(bingotest::BuyExtraBall(1000000, number, 0));
            ASSERT_EQ(m.iCurrentExtraBallIdx(), before + 1) << "extra ball " << number << " not taken";
        }
        ASSERT_EQ(m.iCurrentTotalBallIdx() + 1, total);
    }

    // What the settlement makes of the take-win delay with auto take-win on and no bonus percent.
    bool TakesWinAtOnce() {
        engine::GameObject* gui = engine::GameObject::Create("GUI");
        auto* credit = gui->AddComponent<CreditController>();
        credit->AutoTakeWin = true;
        SettlementState settlement(GameState::Settlement);
        settlement.m_cCreditController = ViewRef<ICreditController>::On(gui);
        settlement.BonusAdded();
        const bool atOnce = credit->bTakeWinImmediately();
        engine::Object::DestroyImmediate(gui);
        return atOnce;
    }
};

// Rows are named after their titles.
struct TitleName {
    template <class T>
    static std::string GetName(int) {
        if constexpr (requires { T::kType; })
            return BingoProtocol::GameTypeName(T::kType);
        else
            return BingoProtocol::GameTypeName(T::kGame);
    }
};

using Titles = ::testing::Types<Quenmoor, Birrolet, Halvane, Tovenar, Fennick, Mirazel>;
TYPED_TEST_SUITE(TitleBounds, Titles, TitleName);

TYPED_TEST(TitleBounds, TheTitlesLastBallEndsItsRound) {
    EXPECT_EQ(this->model->LastBallIndex(), TypeParam::kLastBall);
    EXPECT_EQ(this->model->Balls(), TypeParam::kLastBall + 1);
}

// One number from the Blackout is told up to the ball before the last; at the last ball no
// number can come any more.
TYPED_TEST(TitleBounds, ACardIsOneToBingoUpToTheBallBeforeTheLast) {
    const OneAwayCard card;
    EXPECT_TRUE(card.isOneToBingo(29));
    EXPECT_TRUE(card.isOneToBingo(TypeParam::kLastBall - 1));
    EXPECT_FALSE(card.isOneToBingo(TypeParam::kLastBall));
}

// The win is counted at once when every ball was drawn; a ball short of it, auto take-win waits.
TYPED_TEST(TitleBounds, TheWinIsTakenAtOnceOnlyAfterTheLastBall) {
    ASSERT_NO_FATAL_FAILURE(this->DrawTo(TypeParam::kLastBall));
    EXPECT_FALSE(this->TakesWinAtOnce()) << "at ball " << this->model->iCurrentTotalBallIdx();
    ASSERT_NO_FATAL_FAILURE(this->DrawTo(TypeParam::kLastBall + 1));
    EXPECT_TRUE(this->TakesWinAtOnce()) << "at ball " << this->model->iCurrentTotalBallIdx();
}

// The Blackout's normal gold win runs to the title's last ball; a forty-ball title of these has
// no jackpot score of its own.
TEST(TitleUIDefine, TheGoldWinRangeEndsAtTheTitlesLastBall) {
    struct Row {
        const char* title;
        int32_t goldenWinNormalEnd, jackpotScore;
        int32_t expectedEnd, expectedJackpot;
    };
    using Korvane::Bingo::Client::UIDefine;
    namespace FennickUI = Korvane::Bingo::Fennick;
    namespace HalvaneUI = Korvane::Bingo::Halvane;
    namespace MirazelUI = Korvane::Bingo::Mirazel;
    const Row rows[] = {
        {"shared (Quenmoor)", UIDefine::INDEX_GoldenWinNormal_End, UIDefine::SCORE_Jackpot, 41, 10000},
        {"Halvane", HalvaneUI::UIDefine::INDEX_GoldenWinNormal_End, HalvaneUI::UIDefine::SCORE_Jackpot, 39, 10000},
        {"Fennick", FennickUI::UIDefine::INDEX_GoldenWinNormal_End, FennickUI::UIDefine::SCORE_Jackpot, 39, 0},
        {"Mirazel", MirazelUI::UIDefine::INDEX_GoldenWinNormal_End, MirazelUI::UIDefine::SCORE_Jackpot, 39, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.goldenWinNormalEnd, r.expectedEnd) << r.title;
        EXPECT_EQ(r.jackpotScore, r.expectedJackpot) << r.title;
    }
}

// ---- the round flow on each title's shipped scene ----

template <class ServerT, class ModelT, GameType kTitle, bool kChecks, bool kStopEnds, bool kDeals>
struct SceneRow : bingotest::SceneTitle<ServerT, ModelT, kTitle, 94> {
    // The title refuses a stake of one credit or less (denomination x cards x bet up to 99).
    static constexpr bool kChecksMinimumBet = kChecks;
    // Stop ends the controller's auto play while the balls are dealt.
    static constexpr bool kStopEndsAutoPlayWhileDealing = kStopEnds;
    // An InitialMachine unlock that abandons the deal still asks for it (10002).
    static constexpr bool kDealsAfterInitialUnlock = kDeals;
};

using QuenmoorScene = SceneRow<Tormelis::Quenmoor::Quenmoor, Quenmoor::Model, GameType::Quenmoor, false, false, true>;
using BirroletScene = SceneRow<Tormelis::Birrolet::Birrolet, Birrolet::Model, GameType::Birrolet, false, false, true>;
using HalvaneScene = SceneRow<Tormelis::Halvane::Halvane, Halvane::Model, GameType::Halvane, true, true, true>;
using TovenarScene = SceneRow<Tormelis::Tovenar::Tovenar, Tovenar::Model, GameType::Tovenar, false, true, false>;
using FennickScene = SceneRow<Tormelis::Fennick::Fennick, Fennick::Model, GameType::Fennick, false, false, true>;
using MirazelScene = SceneRow<Tormelis::Mirazel::Mirazel, Mirazel::Model, GameType::Mirazel, false, false, true>;

// The texts shown with 20038.
class MessageRecorder : public INotification {
public:
    MessageRecorder() { PBNotificationCenter::Instance().Attach(this, BingoNotice::ServerMessage); }
    ~MessageRecorder() override { PBNotificationCenter::Instance().DetachAll(this); }
    void OnNotify(const Notification& n) override {
        const std::string* text = n.m_data.TryAs<std::string>();
        texts.push_back(text ? *text : std::string());
    }
    std::vector<std::string> texts;
};

template <class T>
class TitleRound : public bingotest::TitleScene<T> {
protected:
    // One card in play at a bet of `bet`; the stake the minimum-bet check weighs.
    static int64_t StakeOf(int32_t bet) {
        auto& m = T::Model::Instance();
        // The least denomination of the title's set, asked of the server as the pop-up asks it.
        if (T::kChecksMinimumBet && m.fCurrentDenom() != m.DenomSet()[0]) {
            PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ChangeDenom, m.DenomSet()[0]);
            EXPECT_TRUE(TitleRound::FramesUntil([&] { return m.fCurrentDenom() == m.DenomSet()[0]; }));
        }
        for (int32_t id = 1; id < 4; ++id) m.CloseCard(id);
        m.IniBetArray({bet});
        m.SettingBet(0);
        EXPECT_EQ(m.iCardCount(), 1);
        EXPECT_EQ(m.iBet(), bet);
        return static_cast<int64_t>(engine::NetMath::Round(m.fCurrentDenom())) * m.iCardCount() * m.iBet();
    }
    // The stake of a bet of 9 on one card, below one credit where the title checks it.
    static int64_t LowStake() {
        const int64_t stake = StakeOf(9);
        if (T::kChecksMinimumBet) {
            EXPECT_EQ(stake, 90);
        }
        return stake;
    }
};

using SceneTitles =
    ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene, TovenarScene, FennickScene, MirazelScene>;
TYPED_TEST_SUITE(TitleRound, SceneTitles, TitleName);

// At the round's end under the controller's auto play the next round is asked for once (10018),
// except where the title checks the stake and it is one credit or less (90): auto play ends in
// Idle, and a stake of 100 goes on.
TYPED_TEST(TitleRound, AutoPlayGoesOnAtTheRoundsEndUnlessTheStakeIsBelowTheTitlesMinimum) {
    using GS = GameState;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    for (const int32_t bet : {9, 10}) {
        const int64_t stake = bet == 9 ? this->LowStake() : this->StakeOf(bet);
        const bool stops = TypeParam::kChecksMinimumBet && stake <= 99;
        bingotest::Recorder notes({BingoNotice::Play});
        auto* controller = this->Controller();
        controller->AutoPlay(true);
        controller->Machine()->ChangeCurrentStateTo(GS::RoundEnd);
        EXPECT_EQ(notes.Count(BingoNotice::Play), stops ? 0 : 1) << "stake " << stake;
        EXPECT_EQ(this->State(), stops ? GS::Idle : GS::RoundEnd) << "stake " << stake;
        EXPECT_EQ(controller->bIsAutoPlay(), !stops) << "stake " << stake;
        // The request asked, the round end waits for the next round's start.
        if (!stops) return;
    }
}

// The cabinet's add-credit key asks the title's model for a thousand credits, which it refuses:
// the credit, the money and the meter stay, and the game stays at rest.
TYPED_TEST(TitleRound, TheAddCreditKeyAsksTheModelForAThousandCreditsAndAddsNone) {
    ASSERT_TRUE(this->OpenAtIdle(100000)) << bingotest::ConsoleShown();
    engine::LogCapture log;
    this->PressKey(engine::Input::ButtonKeys("AddCredit").front());
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    EXPECT_TRUE(log.Contains("AddCredit 1000: no credit is added from the game"));
    EXPECT_EQ(this->host->TotalCredit(), 100000);
    EXPECT_EQ(static_cast<int64_t>(RIZori::PatternBingoModel::Current()->Money()), 100000);
    EXPECT_EQ(this->MeterCredit(), 100000);
    EXPECT_TRUE(this->AtIdle());
}

// The recharge notice's OK reaches the credit controller, which lowers the screen mask it raised
// with the notice and passes the answer on to the game controller.
TYPED_TEST(TitleRound, TheRechargeNoticesOkReachesTheCreditControllerWhichLowersTheMask) {
    ASSERT_TRUE(this->OpenAtIdle(100000)) << bingotest::ConsoleShown();
    auto* meters = this->Meters();
    ASSERT_NE(meters, nullptr);
    meters->ShowRechargeDialog();
    auto* dialog = engine::Object::FindObjectOfType<RechargeDialogController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->enabled());
    EXPECT_TRUE(meters->MaskScreenOn());
    dialog->gameObject()->SendMessage("ButtonClicked", engine::Any(ButtonMessage::No));
    EXPECT_TRUE(dialog->enabled()) << "only OK answers the notice";
    dialog->gameObject()->SendMessage("ButtonClicked", engine::Any(ButtonMessage::OK));
    EXPECT_FALSE(dialog->enabled());
    EXPECT_FALSE(meters->MaskScreenOn());
}

// Play in Idle: a title that checks the stake refuses one of a credit or less with its message and
// asks the server for nothing; a stake of exactly 100 plays, as every stake does elsewhere.
TYPED_TEST(TitleRound, PlayIsRefusedBelowTheTitlesMinimumStakeWithItsMessage) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    MessageRecorder messages;
    bingotest::Recorder notes({BingoNotice::Play});
    const int64_t low = this->LowStake();
    this->Tap(this->kPlay);
    const bool refused = TypeParam::kChecksMinimumBet && low <= 99;
    EXPECT_EQ(notes.Count(BingoNotice::Play), refused ? 0 : 1) << "stake " << low;
    EXPECT_EQ(messages.texts, refused ? std::vector<std::string>{"Minimum bet P 1.00"} : std::vector<std::string>{});
    if (!refused) return;
    EXPECT_EQ(this->State(), GameState::Idle);
    // Refused at once; the board's reminder over, a stake of 100 plays.
    ASSERT_TRUE(this->FramesUntil([&] { return this->AtIdle() && !this->Controller()->bIsLock(); }, 40));
    EXPECT_EQ(this->StakeOf(10), 100);
    this->Tap(this->kPlay);
    EXPECT_EQ(notes.Count(BingoNotice::Play), 1);
}

// Play at Idle on too little credit: Tovenar's, Fennick's and Mirazel's boards show the
// insufficient-credit picture over the cards; Quenmoor's, Birrolet's and Halvane's, whose scenes
// have only one, the picture over the extra balls. No round is asked for.
TYPED_TEST(TitleRound, PlayOnTooLittleCreditShowsTheTitlesInsufficientCreditPicture) {
    constexpr bool kOverTheCards = TypeParam::kGame == GameType::Tovenar || TypeParam::kGame == GameType::Fennick ||
                                   TypeParam::kGame == GameType::Mirazel;
    this->Open(10);
    ASSERT_FALSE(this->HasFatalFailure());
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::Idle; })) << bingotest::ConsoleShown();
    engine::Transform* lines = this->Controller()->gui->transform()->Find("MessageLines");
    ASSERT_TRUE(lines);
    engine::Transform* cards = lines->Find("InsufficientMainCard");
    engine::Transform* balls = lines->Find("InsufficientExtraBall");
    ASSERT_TRUE(balls);
    ASSERT_EQ(cards != nullptr, kOverTheCards) << "the scene's picture over the cards";
    bingotest::Recorder notes({BingoNotice::Play});
    this->Tap(this->kPlay);
    EXPECT_EQ(notes.Count(BingoNotice::Play), 0);
    EXPECT_EQ(balls->gameObject()->activeSelf(), !kOverTheCards);
    if (cards) {
        EXPECT_TRUE(cards->gameObject()->activeSelf());
    }
    this->Controller()->gui->SendMessage("Clear");
    EXPECT_FALSE(balls->gameObject()->activeSelf());
    if (cards) {
        EXPECT_FALSE(cards->gameObject()->activeSelf());
    }
}

// A round's extra balls go to the places of the title's tray, 30 up to its last ball.
TYPED_TEST(TitleRound, ARoundOffersTheExtraBallPlacesOfTheTitlesTray) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    this->Tap(this->kPlay);
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::DealingBall; }))
        << bingotest::ConsoleShown();
    std::vector<int32_t> places;
    for (int32_t p = 30; p < TypeParam::Model::Instance().Balls(); ++p) places.push_back(p);
    EXPECT_EQ(places.size(), static_cast<size_t>(TypeParam::Model::Instance().ExtraBalls()));
    EXPECT_EQ(this->Controller()->vec_iRemainExtraBallPosIdx(), places);
}

// What each large card shows of its bet and win, by card id.
std::vector<std::string> LargeCardFigures() {
    std::vector<const MainCardController*> cards;
    for (const MainCardController* card : engine::Object::FindObjectsOfType<MainCardController>())
        if (card->iCardType == CardType::FourCard) cards.push_back(card);
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->iCardID < b->iCardID; });
    std::vector<std::string> figures;
    for (const MainCardController* card : cards) {
        const engine::TextMesh* bet = card->CardBetAmount.Get();
        const engine::TextMesh* won = card->CardWonAmount.Get();
        figures.push_back("card " + std::to_string(card->iCardID + 1) + " bet " + (bet ? bet->text : "-") + " won " +
                          (won ? won->text : "-"));
    }
    return figures;
}

// A round with a win and a bought extra ball left in its extra-ball phase, and the game opened
// again on the kept round: each large card shows the bet and the win it showed before, not a blank.
TYPED_TEST(TitleRound, AResumedRoundsLargeCardsShowTheBetAndWinTheyShowedBefore) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    int64_t before = 0;
    ASSERT_TRUE(this->PlayToAWinningOffer(before)) << bingotest::ConsoleShown();
    this->Tap(this->kExtraBall);
    ASSERT_TRUE(this->FramesUntil([] { return bingotest::ExtraBallsOnTray() == 1; })) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->OfferSettled());
    ASSERT_EQ(this->State(), GameState::PlayExtraBall) << bingotest::ConsoleShown();
    const std::vector<std::string> live = LargeCardFigures();
    ASSERT_EQ(live.size(), 4u);
    EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const std::string& f) { return !f.ends_with(" won 0"); }))
        << ::testing::PrintToString(live);
    const int64_t handed = this->host->GetAllWinMoney();
    this->host->ClearGameWinMoney();
    this->Close();
    this->Open(this->host->TotalCredit() + handed);
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::PlayExtraBall; }))
        << bingotest::ConsoleShown();
    ASSERT_EQ(RIZori::PatternBingoModel::Current()->iRecoverType(), RIZori::RecoverType::ExtraBall);
    EXPECT_EQ(LargeCardFigures(), live);
}

// Every title's Idle takes the long press off the Play button as it is entered: a hold past the
// long-press time then plays on its release, as a tap does.
TYPED_TEST(TitleRound, AHeldPlayButtonBetweenRoundsPlaysOnItsRelease) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::Transform* play = this->Controller()->gui->transform()->Find("UI_BoardUnder/Button_Play");
    ASSERT_TRUE(play);
    auto* button = play->gameObject()->template GetComponent<Korvane::Bingo::Common::SymbolButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->IsUsingLongPress);
    bingotest::Recorder notes({BingoNotice::Play});
    button->OnMouseDown();
    const float pressed = engine::Time::time();
    ASSERT_TRUE(this->FramesUntil([&] {
        return engine::Time::time() - pressed > Korvane::Bingo::Common::PressHoldButton::LongPressTime + 0.5f;
    }));
    button->OnMouseUp();
    EXPECT_EQ(notes.Count(BingoNotice::Play), 1);
}

// Auto play behind a lobby panel: every title's Idle waits until the lobby lets the game go
// before it reports its idle and starts auto play's next round, while its panel comes back at once
// (Play and Auto play, no extra-ball buttons). Released, the next round is counted and asked for.
TYPED_TEST(TitleRound, AutoPlayWaitsForTheLobbyToLetTheGameGoBeforeItsNextRound) {
    using Korvane::Bingo::Client::AutoPlayManager;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    int idles = 0;
    size_t reported = 0;
    LobbyGameUpdate::LevelUpHandler onIdle([&](const engine::ObjectArray& data) {
        ++idles;
        reported += data.size();
    });
    LobbyGameUpdate::GameIdleUpdate().Add(onIdle);
    ASSERT_NO_FATAL_FAILURE(this->StartAutoPlay(AutoPlayManager::ExtraBallType::Ask));
    AutoPlayManager* menu = AutoPlayManager::Instance();
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::PlayExtraBall || this->AtIdle(); }))
        << bingotest::ConsoleShown();
    if (this->State() == GameState::PlayExtraBall) {
        this->SettleOffer();
        this->Tap(this->kEnd);
        if (this->FreeBallQuestionShown()) this->Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
    }
    // The lobby's panel opens as the round settles (the panel holds the game's own buttons).
    ASSERT_TRUE(this->FramesUntil([&] {
        if (this->State() == GameState::Settlement) LobbyGameUpdate::GameSuspend() = true;
        return this->AtIdle();
    })) << bingotest::ConsoleShown();
    ASSERT_TRUE(LobbyGameUpdate::GameSuspend()) << "the round settled";
    const int32_t left = menu->LeftRounds();
    idles = 0;
    bingotest::Recorder notes({BingoNotice::Play});
    const int64_t credit = this->host->TotalCredit();
    // Three seconds under the panel.
    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    EXPECT_EQ(notes.Count(BingoNotice::Play), 0) << "no round is bought behind the lobby's panel";
    EXPECT_EQ(this->host->TotalCredit(), credit);
    EXPECT_EQ(menu->LeftRounds(), left);
    EXPECT_EQ(idles, 0) << "the idle is reported once the lobby lets the game go";
    EXPECT_TRUE(this->AtIdle());
    EXPECT_TRUE(this->Controller()->Idle()->bIsIdleReportHeld());
    engine::Transform* under = this->Controller()->gui->transform()->Find("UI_BoardUnder");
    ASSERT_TRUE(under);
    for (const char* shown : {"Button_Play", "Button_AutoPlay"})
        EXPECT_TRUE(under->Find(shown)->gameObject()->activeSelf()) << shown;
    for (const char* hidden : {"Button_End", "Button_ExtraBall"})
        EXPECT_FALSE(under->Find(hidden)->gameObject()->activeSelf()) << hidden;
    EXPECT_TRUE(menu->AutoState());

    LobbyGameUpdate::GameSuspend() = false;
    EXPECT_TRUE(this->FramesUntil([&] { return notes.Count(BingoNotice::Play) == 1; }, 8));
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(reported, 0u) << "the idle report carries nothing, auto play's state neither";
    EXPECT_EQ(menu->LeftRounds(), left - 1);
    EXPECT_TRUE(this->FramesUntil([&] { return this->State() != GameState::Idle; })) << bingotest::ConsoleShown();
    LobbyGameUpdate::GameIdleUpdate().Remove(onIdle);
    menu->ClickStopButton();
}

// Counts the clicks the object it sits on is sent.
class ClickProbe : public engine::Behaviour {
public:
    void Click() { ++clicks; }
    int clicks = 0;
};

// Every title's Idle closes the information menu when the cards in play (20002) or the bet
// (20007) change under it, with the click its button takes; a closed menu is left alone.
TYPED_TEST(TitleRound, ACardOrBetChangeAtIdleClosesTheInformationMenu) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::Transform* info = this->Controller()->gui->transform()->Find("UI_BoardUnder/Button_Info/Info");
    ASSERT_TRUE(info);
    auto* menu = info->gameObject()->template GetComponent<Korvane::Bingo::Common::PopupButtonBase>();
    ASSERT_TRUE(menu) << "the information button is a pop-up";
    auto* clicks = info->gameObject()->template AddComponent<ClickProbe>();
    for (const int32_t change : {BingoNotice::CardsInPlayChanged, BingoNotice::BetChanged}) {
        clicks->clicks = 0;
        menu->m_bIsOpen = false;
        PBNotificationCenter::Instance().PostNotification(nullptr, change);
        EXPECT_EQ(clicks->clicks, 0) << "closed, code " << change;
        menu->m_bIsOpen = true;
        PBNotificationCenter::Instance().PostNotification(nullptr, change);
        EXPECT_EQ(clicks->clicks, 1) << "open, code " << change;
        EXPECT_EQ(this->State(), GameState::Idle);
    }
    menu->m_bIsOpen = false;
}

// Change number pressed at Idle: Quenmoor's, Birrolet's and Halvane's idle plays the change-card
// sound as it asks for new numbers; Tovenar's, Fennick's and Mirazel's ask without a sound of the
// idle's own.
TYPED_TEST(TitleRound, ChangeNumberAtIdleSoundsTheChangeCardWhereTheTitleSaysSo) {
    constexpr bool kSounds = TypeParam::kGame == GameType::Quenmoor || TypeParam::kGame == GameType::Birrolet ||
                             TypeParam::kGame == GameType::Halvane;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* source = this->Controller()->template GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    bingotest::Recorder notes({BingoNotice::ChangeCards});
    this->Controller()->ButtonClicked(ButtonMessage::ChangeNumber);
    EXPECT_EQ(notes.Count(BingoNotice::ChangeCards), 1);
    std::vector<std::string> sounds;
    for (const auto& clip : source->oneShotClips()) sounds.push_back(clip ? clip->name() : "(none)");
    EXPECT_EQ(sounds, kSounds ? std::vector<std::string>{"sound_ChangeCard"} : std::vector<std::string>{});
}

// What each title's Idle entry does with the lower panel's play buttons: Quenmoor, Birrolet and
// Halvane arm Auto play, Play and the denomination while there is money and dim them while there
// is none, Tovenar, Fennick and Mirazel Auto play and Play only; Halvane does so also while auto
// play runs, the others leave them to auto play; Fennick dims nothing without money.
struct IdleEntry {
    std::vector<std::string> buttons;
    bool armsUnderAutoPlay, dimsWithoutMoney;
};
IdleEntry IdleEntryOf(GameType title) {
    const std::vector<std::string> three{"Button_AutoPlay", "Button_Play", "Button_Denom/Denom"};
    const std::vector<std::string> pair{"Button_AutoPlay", "Button_Play"};
    switch (title) {
        case GameType::Halvane: return {three, true, true};
        case GameType::Tovenar:
        case GameType::Mirazel: return {pair, false, true};
        case GameType::Fennick: return {pair, false, false};
        default: return {three, false, true};
    }
}

// Keeps the button lists the lower panel is told to dim and undim.
class DimProbe : public engine::Behaviour {
public:
    void DimButton(const std::vector<std::string>& paths) { dims.push_back(paths); }
    void UnDimButton(const std::vector<std::string>& paths) { undims.push_back(paths); }
    // Whether a list naming Play was sent, and that list.
    static std::optional<std::vector<std::string>> WithPlay(const std::vector<std::vector<std::string>>& lists) {
        for (const auto& list : lists)
            if (std::find(list.begin(), list.end(), "Button_Play") != list.end()) return list;
        return std::nullopt;
    }
    std::vector<std::vector<std::string>> dims, undims;
};

template <class T>
class TitleIdleEntry : public bingotest::TitleScene<T> {
protected:
    // Idle entered again, as a round's end enters it, the lower panel's dim messages kept.
    DimProbe& EnterIdleAgain() {
        engine::Transform* under = this->Controller()->gui->transform()->Find("UI_BoardUnder");
        EXPECT_TRUE(under);
        auto* probe = under->gameObject()->template AddComponent<DimProbe>();
        this->Controller()->Machine()->ChangeCurrentStateTo(GameState::Idle);
        EXPECT_TRUE(this->FramesUntil([&] { return this->AtIdle(); }, 40));
        return *probe;
    }
};
TYPED_TEST_SUITE(TitleIdleEntry, SceneTitles, TitleName);

TYPED_TEST(TitleIdleEntry, TheEntryArmsTheTitlesPlayButtonsWithMoneyAndDimsThemWithout) {
    const IdleEntry rule = IdleEntryOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const DimProbe& armed = this->EnterIdleAgain();
    EXPECT_EQ(DimProbe::WithPlay(armed.undims), rule.buttons);
    EXPECT_EQ(DimProbe::WithPlay(armed.dims), std::nullopt);
    this->Close();
    ASSERT_TRUE(this->OpenAtIdle(0)) << bingotest::ConsoleShown();
    ASSERT_EQ(RIZori::PatternBingoModel::Current()->Money(), 0u);
    const DimProbe& poor = this->EnterIdleAgain();
    EXPECT_EQ(DimProbe::WithPlay(poor.dims), rule.dimsWithoutMoney ? std::optional(rule.buttons) : std::nullopt);
    EXPECT_EQ(DimProbe::WithPlay(poor.undims), std::nullopt);
}

// With auto play running (and no round left to count, so the entry plays none) only Halvane's
// entry arms its play buttons.
TYPED_TEST(TitleIdleEntry, UnderAutoPlayTheEntryArmsThePlayButtonsOnlyWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    const IdleEntry rule = IdleEntryOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    AutoPlayManager* menu = AutoPlayManager::Instance();
    ASSERT_TRUE(menu);
    menu->SetLeftRounds(0);
    menu->SetAutoState(true);
    bingotest::Recorder notes({BingoNotice::Play});
    const DimProbe& probe = this->EnterIdleAgain();
    EXPECT_EQ(notes.Count(BingoNotice::Play), 0) << "no round is left to play";
    EXPECT_EQ(DimProbe::WithPlay(probe.undims), rule.armsUnderAutoPlay ? std::optional(rule.buttons) : std::nullopt);
    menu->SetAutoState(false);
}

// The digits the title's meters show: a win count in single precision (seven significant
// digits) or in every digit, a jackpot count that keeps every digit, and a count finished at once
// whose final win shows in single precision.
struct MeterDigits {
    bool count, jackpotEveryDigit, finishSingle;
};
constexpr MeterDigits DigitsOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor: return {true, false, true};
        case GameType::Birrolet: return {false, false, false};
        case GameType::Halvane: return {false, false, false};
        case GameType::Tovenar: return {true, false, true};
        case GameType::Fennick: return {false, false, true};
        case GameType::Mirazel: return {true, true, true};
        default: return {true, false, true};
    }
}
std::string Single(uint64_t value) { return engine::NetFormat::ToString(static_cast<float>(value), "#,##0"); }
std::string Every(uint64_t value) { return engine::NetFormat::ToString(value, "#,##0"); }

template <class T>
class TitleMeters : public bingotest::TitleScene<T> {
protected:
    static constexpr MeterDigits kDigits = DigitsOf(T::kGame);
};
TYPED_TEST_SUITE(TitleMeters, SceneTitles, TitleName);

// A jackpot counted into a large credit: the credit and the jackpot meter roll as the title's
// meters show them.
TYPED_TEST(TitleMeters, AJackpotCountShowsTheCreditInTheTitlesDigits) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* meters = this->Meters();
    ASSERT_NE(meters, nullptr);
    ASSERT_TRUE(meters->credit);
    meters->AutoTakeWin = false;
    meters->_credit = 123456789;
    meters->_loan = 0;
    meters->JackpotWinAction(123456789);
    meters->StartJackpotTakeWin();
    engine::Engine::Tick();
    const uint64_t shown = meters->_credit;
    ASSERT_NE(Single(shown), Every(shown)) << shown;
    const bool single = this->kDigits.count && !this->kDigits.jackpotEveryDigit;
    EXPECT_EQ(meters->credit->text(), single ? Single(shown) : Every(shown));
    if (meters->JackpotWin) {
        // The jackpot meter falls by the credits counted at the denomination's money.
        const double denom = TypeParam::Model::Instance().fCurrentDenom();
        const auto left =
            uint64_t{123456789} - static_cast<uint64_t>(std::nearbyint(static_cast<double>(shown - 123456789) * denom));
        EXPECT_EQ(meters->JackpotWin->text(), "-" + (single ? Single(left) : Every(left)));
    }
}

// A jackpot above the sixteen million a float holds exactly is counted to its exact credits: the
// floor of its money over the denomination.
TYPED_TEST(TitleMeters, AJackpotIsCountedToEveryCreditOfItsAmount) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* meters = this->Meters();
    ASSERT_NE(meters, nullptr);
    meters->AutoTakeWin = false;
    meters->_credit = 1000;
    meters->_loan = 0;
    const double denom = TypeParam::Model::Instance().fCurrentDenom();
    ASSERT_GT(denom, 0);
    meters->JackpotWinAction(123456789);
    meters->StartJackpotTakeWin();
    EXPECT_EQ(meters->_creditTarget, 1000 + static_cast<uint64_t>(std::floor(123456789 / denom)));
}

// The title's meters carry its digit rules, and a jackpot runs into the credit at 300 /
// denomination times the win count's rate, except in Fennick, whose jackpot count runs at the win
// count's own rate.
TYPED_TEST(TitleMeters, AJackpotRunsIntoTheCreditAtTheTitlesRate) {
    constexpr bool kAtWinRate = TypeParam::kGame == GameType::Fennick;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* meters = this->Meters();
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->rules.countInSinglePrecision, this->kDigits.count);
    EXPECT_EQ(meters->rules.jackpotCountKeepsEveryDigit, this->kDigits.jackpotEveryDigit);
    EXPECT_EQ(meters->rules.jackpotCountsAtWinRate, kAtWinRate);
    meters->AutoTakeWin = false;
    meters->_credit = 1000;
    meters->_loan = 0;
    meters->JackpotWinAction(123456789);
    meters->StartJackpotTakeWin();
    engine::Engine::Tick();
    const double perSecond = meters->rollingSpeed * (kAtWinRate ? 1.0 : meters->GetDenomSpeed());
    EXPECT_NEAR(static_cast<double>(meters->_credit - 1000), engine::Time::deltaTime() * perSecond, 1.0);
}

// A second press finishes a win count at once: the final win shows in single precision where
// the title's count does or where its finish alone does.
TYPED_TEST(TitleMeters, ACountFinishedAtOnceShowsTheFinalWinInTheTitlesDigits) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* meters = this->Meters();
    ASSERT_NE(meters, nullptr);
    ASSERT_TRUE(meters->win);
    meters->AutoTakeWin = false;
    meters->rollingSpeed = 1;
    meters->_credit = 1000;
    meters->_loan = 0;
    meters->Win(123456789);
    meters->TakeWin();
    engine::Engine::Tick();
    meters->TakeWin();
    EXPECT_EQ(meters->_credit, 123457789u);
    const bool single = this->kDigits.count || this->kDigits.finishSingle;
    EXPECT_EQ(meters->win->text(), single ? Single(123456789) : Every(123456789));
}

// The title's extra-ball phase under the auto-play menu: whether AutoPlay and Stop end the menu's
// run (else they switch the controller's own auto play), and whether the automatic step waits
// while the lobby holds the game suspended.
struct ExtraBallRules {
    bool stopEndsProcess, waitsWhileSuspended;
};
constexpr ExtraBallRules ExtraBallRulesOf(GameType title) {
    switch (title) {
        case GameType::Birrolet: return {true, false};
        case GameType::Halvane: return {true, true};
        case GameType::Mirazel: return {false, true};
        default: return {false, false};
    }
}

template <class T>
class TitleExtraBall : public bingotest::TitleScene<T> {
protected:
    static constexpr ExtraBallRules kRules = ExtraBallRulesOf(T::kGame);
    // Auto play from the menu under `type`, up to a round's extra-ball phase whose offer shows.
    void IntoAnAutoPlayedOffer(Korvane::Bingo::Client::AutoPlayManager::ExtraBallType type) {
        ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
        ASSERT_NO_FATAL_FAILURE(this->StartAutoPlay(type));
        ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::PlayExtraBall; }))
            << bingotest::ConsoleShown();
    }
};
TYPED_TEST_SUITE(TitleExtraBall, SceneTitles, TitleName);

// What the machine lock does to the card module's alert and extra-ball music.
constexpr LockSounds LockSoundsOf(GameType title) {
    switch (title) {
        case GameType::Birrolet:
        case GameType::Fennick: return LockSounds::LeaveAlone;
        case GameType::Halvane: return LockSounds::StopMusic;
        case GameType::Tovenar: return LockSounds::MuteOwn;
        default: return LockSounds::MuteBoth;
    }
}

TYPED_TEST(TitleExtraBall, TheMachineLockTreatsTheCardModulesSoundsByTheTitlesRule) {
    using Korvane::Bingo::Client::AutoPlayManager;
    constexpr LockSounds kRule = LockSoundsOf(TypeParam::kGame);
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::Ask));
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->rules.lockSounds, kRule);
    engine::AudioSource* own = module->OneToBingoSound();
    engine::AudioSource* music = module->ExtraBallBGM();
    ASSERT_TRUE(own);
    own->Play();
    if (music && !music->isPlaying()) music->Play();
    PBController::SetMachineLock(true);
    EXPECT_EQ(own->mute, kRule == LockSounds::MuteBoth || kRule == LockSounds::MuteOwn);
    EXPECT_EQ(own->isPlaying(), kRule != LockSounds::StopMusic);
    if (music) {
        EXPECT_EQ(music->mute, kRule == LockSounds::MuteBoth);
        EXPECT_EQ(music->isPlaying(), kRule != LockSounds::StopMusic);
        // Where the lock stops the music, nothing starts it again while the machine is locked.
        module->StartExtraBallBGM();
        EXPECT_EQ(music->isPlaying(), kRule != LockSounds::StopMusic);
    }
    PBController::SetMachineLock(false);
    EXPECT_FALSE(own->mute);
    if (music) {
        EXPECT_FALSE(music->mute);
        EXPECT_TRUE(music->isPlaying()) << "the unlock in the extra-ball phase leaves the music playing";
    }
    EXPECT_EQ(own->isPlaying(), kRule != LockSounds::StopMusic) << "the alert waits for the next ball";
}

// The phase entered again with no extra ball left to buy (a wild ball that ended the round):
// Tovenar's passes on before its music starts; the others start their music first, which the
// phase's end then fades (Halvane's, one music channel, stops it at once).
TYPED_TEST(TitleExtraBall, APhaseEnteredWithNoBallLeftPassesOnBeforeItsMusicWhereTheTitleSaysSo) {
    constexpr bool kOfferFirst = TypeParam::kGame == GameType::Tovenar;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    EXPECT_EQ(this->Controller()->extraBall.entryChecksOfferFirst, kOfferFirst);
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module);
    engine::AudioSource* own = module->OneToBingoSound();
    engine::AudioSource* music = module->ExtraBallBGM();
    ASSERT_FALSE(RIZori::PatternBingoModel::Current()->bCanPlayExtraBall());
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
    ASSERT_EQ(this->State(), GameState::WaitingForChooseWildBall);
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::PlayExtraBall);
    EXPECT_NE(this->State(), GameState::PlayExtraBall);
    // Fennick's music is its audio manager's, not the module's.
    constexpr bool kModuleMusic = TypeParam::kGame != GameType::Fennick;
    constexpr bool kClosesAtOnce = TypeParam::kGame == GameType::Halvane;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->isPlaying(), kModuleMusic && !kOfferFirst && !kClosesAtOnce);
    if (kOfferFirst) {
        EXPECT_FALSE(own && own->isPlaying());
    }
}

// The phase's end with the ready-bingo alert sounding: Tovenar's stops the alert at once, and so
// does Halvane's close of its one music channel; the others' alert goes on as it fades with the
// music (or, in Fennick, as its music stops).
TYPED_TEST(TitleExtraBall, ThePhasesEndStopsTheAlertAtOnceWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    constexpr bool kStops = TypeParam::kGame == GameType::Tovenar;
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::Ask));
    EXPECT_EQ(this->Controller()->extraBall.endStopsAlert, kStops);
    constexpr bool kClosesAtOnce = TypeParam::kGame == GameType::Halvane;
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module);
    engine::AudioSource* own = module->OneToBingoSound();
    ASSERT_TRUE(own);
    own->Play();
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::FinishExtraBall);
    EXPECT_NE(this->State(), GameState::FinishExtraBall);
    EXPECT_EQ(own->isPlaying(), !kStops && !kClosesAtOnce);
}

TYPED_TEST(TitleExtraBall, StopInTheExtraBallPhaseEndsTheTitlesAutoPlay) {
    using Korvane::Bingo::Client::AutoPlayManager;
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::Ask));
    this->SettleOffer();
    ASSERT_EQ(this->State(), GameState::PlayExtraBall);
    auto* menu = AutoPlayManager::Instance();
    ASSERT_TRUE(menu->AutoState());
    const bool controllerBefore = this->Controller()->bIsAutoPlay();
    this->Controller()->ButtonClicked(ButtonMessage::Stop);
    EXPECT_EQ(menu->AutoState(), !this->kRules.stopEndsProcess);
    EXPECT_EQ(this->Controller()->bIsAutoPlay(), this->kRules.stopEndsProcess ? controllerBefore : !controllerBefore);
    EXPECT_EQ(this->State(), GameState::PlayExtraBall);
}

// Keeps the pictures the button it sits on is given.
class PictureProbe : public engine::Behaviour {
public:
    void SetButtonTexture(const std::string& name) { pictures.push_back(name); }
    std::vector<std::string> pictures;
};

// The menu's Stop in the extra-ball phase: Tovenar's, Fennick's and Mirazel's gives the auto-play
// button its "ButtonAutoPlay" picture back, as a Stop elsewhere does; Quenmoor's, Birrolet's and
// Halvane's leave it showing Stop until Idle.
TYPED_TEST(TitleExtraBall, TheMenusStopInTheExtraBallPhaseShowsTheAutoPlayPictureWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    constexpr bool kShows = TypeParam::kGame == GameType::Tovenar || TypeParam::kGame == GameType::Fennick ||
                            TypeParam::kGame == GameType::Mirazel;
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::Ask));
    this->SettleOffer();
    auto* menu = AutoPlayManager::Instance();
    EXPECT_EQ(menu->rules.stopInExtraBallShowsAutoPlayPicture, kShows);
    ASSERT_TRUE(menu->AutoPlayButton);
    auto* pictures = menu->AutoPlayButton->template AddComponent<PictureProbe>();
    menu->ClickStopButton();
    EXPECT_FALSE(menu->AutoState());
    EXPECT_EQ(this->State(), GameState::PlayExtraBall);
    EXPECT_EQ(pictures->pictures, kShows ? std::vector<std::string>{"ButtonAutoPlay"} : std::vector<std::string>{});
}

TYPED_TEST(TitleExtraBall, TheAutomaticPurchaseWaitsWhileTheLobbySuspendsTheGameWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::BuyAll));
    LobbyGameUpdate::GameSuspend() = true;
    bingotest::Recorder notes({BingoNotice::BuyExtraBall});
    // Four seconds of the phase: the first automatic step is due after one.
    for (int i = 0; i < 16; ++i) engine::Engine::Tick();
    EXPECT_EQ(notes.Count(BingoNotice::BuyExtraBall) > 0, !this->kRules.waitsWhileSuspended);
    LobbyGameUpdate::GameSuspend() = false;
    EXPECT_TRUE(this->FramesUntil(
        [&] { return notes.Count(BingoNotice::BuyExtraBall) > 0 || this->State() != GameState::PlayExtraBall; }, 240));
    EXPECT_GT(notes.Count(BingoNotice::BuyExtraBall), 0) << "the step goes on once the lobby lets the game go";
}

// A wild ball waits under auto play with the policy Ask, and a run is started again with BuyAll:
// Birrolet's automatic step has gone on ticking and places the ball once the wait is over; the
// others' step stopped at Ask, and the ball waits for the player.
TYPED_TEST(TitleExtraBall, AWildBallWaitingUnderAskIsPlacedByARunRestartedWithBuyAllWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    ASSERT_NO_FATAL_FAILURE(this->IntoAnAutoPlayedOffer(AutoPlayManager::ExtraBallType::Ask));
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
    ASSERT_EQ(this->State(), GameState::WaitingForChooseWildBall);
    bingotest::Recorder notes({BingoNotice::SetWildBall});
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    ASSERT_NO_FATAL_FAILURE(this->StartAutoPlay(AutoPlayManager::ExtraBallType::BuyAll));
    // Six seconds: the wait of three or four runs out, and a tick follows within one.
    for (int i = 0; i < 24; ++i) engine::Engine::Tick();
    EXPECT_EQ(notes.Count(BingoNotice::SetWildBall), TypeParam::kGame == GameType::Birrolet ? 1 : 0);
}

// A jackpot hit broadcast (20044) in the extra-ball phase interrupts it only between balls: one
// heard before the phase's first ball has been shown waits, and the ball's end takes the round to
// the jackpot; back in the phase, the next broadcast takes it there at once. No game server of the
// app sends the broadcast; Quenmoor's controller may hear it, as the others' do.
TYPED_TEST(TitleExtraBall, AJackpotBroadcastInterruptsThePhaseOnlyBetweenBalls) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->PlayToAnOffer()) << "no round offered an extra ball";
    this->SettleOffer();
    auto& model = *RIZori::PatternBingoModel::Current();
    const auto broadcast = [&] {
        model.ServerPacketIn(bingotest::Packet(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot));
    };
    broadcast();
    EXPECT_EQ(this->State(), GameState::PlayExtraBall) << "no ball of the phase has been shown yet";
    const int32_t bought = model.iCurrentExtraBallIdx();
    this->Tap(this->kExtraBall);
    ASSERT_TRUE(this->FramesUntil([&] { return model.iCurrentExtraBallIdx() > bought || model.bTriggerWildBall(); }));
    ASSERT_FALSE(model.bTriggerWildBall()) << "the seed's first ball is a plain one";
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::HitJackPot; })) << bingotest::ConsoleShown();
    EXPECT_EQ(this->Controller()->udeGameStateForJackpot(), GameState::PlayExtraBall);
    // The credit request the app's servers leave unanswered is given up, and the phase goes on.
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::PlayExtraBall; }))
        << bingotest::ConsoleShown();
    broadcast();
    EXPECT_EQ(this->State(), GameState::HitJackPot) << "between balls";
    EXPECT_EQ(this->Controller()->udeGameStateForJackpot(), GameState::PlayExtraBall);
}

// A wild ball waiting for its number, its show played: Halvane's Buy press takes the best number
// at once, also while the non-best-number question is open; the other titles' press waits out the
// delay of three seconds and for the question to close. A cabinet key waits in every title.
TYPED_TEST(TitleExtraBall, ABuyPressOnAWaitingWildBallTakesItsBestNumberAtOnceWhereTheTitleSaysSo) {
    using Korvane::Bingo::Client::AutoPlayManager;
    constexpr bool kAtOnce = TypeParam::kGame == GameType::Halvane;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->PlayToAnOffer()) << "no round offered an extra ball";
    this->SettleOffer();
    EXPECT_EQ(this->Controller()->extraBall.wildBallPressWaits, !kAtOnce);
    engine::Transform* dialog = this->Controller()->gui->transform()->Find("Dialog/NonBestNumberDialog");
    auto* question = dialog ? dialog->gameObject()->template GetComponent<NonBestNumberDialogController>() : nullptr;
    ASSERT_TRUE(question);
    for (const bool asking : {false, true}) {
        this->Controller()->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
        ASSERT_EQ(this->State(), GameState::WaitingForChooseWildBall);
        question->SetEnabled(asking);
        bingotest::Recorder notes({BingoNotice::SetWildBall});
        this->Controller()->Action(InputAction::ExtraBall);
        EXPECT_EQ(notes.Count(BingoNotice::SetWildBall), 0) << "a key waits, question " << asking;
        this->Controller()->ButtonClicked(ButtonMessage::BuyExtraBall);
        EXPECT_EQ(notes.Count(BingoNotice::SetWildBall), kAtOnce ? 1 : 0) << "question " << asking;
        question->SetEnabled(false);
        this->Controller()->Machine()->ChangeCurrentStateTo(GameState::PlayExtraBall);
    }
    // Past the delay with the question closed, every title's press takes the number.
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    bingotest::Recorder notes({BingoNotice::SetWildBall});
    this->Controller()->ButtonClicked(ButtonMessage::BuyExtraBall);
    EXPECT_EQ(notes.Count(BingoNotice::SetWildBall), 1);
}

// Play rested by auto play (its collider off, the pressed half of its strip) comes back whole at
// the next Idle the controller's auto play does not run through: every title's entry gives Play its
// touch and the first half of its strip again.
TYPED_TEST(TitleRound, IdleGivesPlayItsTouchAndStripBackAfterAutoPlayRestedIt) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::GameObject* play = engine::GameObject::Find(this->kPlay);
    ASSERT_TRUE(play);
    auto* collider = play->GetComponent<engine::Collider>();
    ASSERT_TRUE(collider);
    engine::Renderer* renderer = play->GetComponent<engine::Renderer>();
    if (!renderer) renderer = play->AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    collider->SetEnabled(false);
    renderer->sharedMaterial()->SetMainTextureOffset({0.5f, 0});
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::Idle);
    ASSERT_TRUE(this->FramesUntil([&] { return this->AtIdle(); }, 40));
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), engine::Vector2(0, 0));
}

template <class T>
class TitleDealing : public bingotest::TitleScene<T> {
protected:
    // A round asked for and in its deal, the controller's auto play on.
    void IntoTheDeal() {
        ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
        this->Tap(this->kPlay);
        ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::DealingBall; }))
            << bingotest::ConsoleShown();
        this->Controller()->AutoPlay(true);
    }
};

// The titles whose dealing Stop is told either way (Birrolet's is its own session's).
using DealingTitles = ::testing::Types<QuenmoorScene, HalvaneScene, TovenarScene, FennickScene, MirazelScene>;
TYPED_TEST_SUITE(TitleDealing, DealingTitles, TitleName);

TYPED_TEST(TitleDealing, StopWhileTheBallsAreDealtEndsAutoPlayWhereTheTitleSaysSo) {
    ASSERT_NO_FATAL_FAILURE(this->IntoTheDeal());
    this->Controller()->ButtonClicked(ButtonMessage::Stop);
    EXPECT_EQ(this->Controller()->bIsAutoPlay(), !TypeParam::kStopEndsAutoPlayWhileDealing);
    EXPECT_EQ(this->State(), GameState::DealingBall);
}

// Keeps, for each time the lower panel is told to show or hide its extra-ball buttons, the state
// the round is in and what it is told.
class OfferButtonsProbe : public engine::Behaviour {
public:
    void ControllerExtraBallAndCancelButton(bool show) {
        const PBController* controller = engine::Object::FindObjectOfType<PBController>();
        calls.emplace_back(controller ? controller->CurrentState() : GameState::None, show);
    }
    std::vector<std::pair<GameState, bool>> calls;
};

// A deal that ends with an extra-ball offer: Halvane's, Tovenar's, Fennick's and Mirazel's end of
// the deal shows the buy and end buttons at once, half a second before the phase; Quenmoor's and
// Birrolet's leave them to the phase's entry.
TYPED_TEST(TitleRound, TheEndOfADealWithAnOfferShowsTheBuyAndEndButtonsAtOnceWhereTheTitleSaysSo) {
    constexpr bool kAtOnce = TypeParam::kGame != GameType::Quenmoor && TypeParam::kGame != GameType::Birrolet;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    EXPECT_EQ(this->Controller()->deal.offerShowsButtonsAtOnce, kAtOnce);
    engine::Transform* under = this->Controller()->gui->transform()->Find("UI_BoardUnder");
    ASSERT_TRUE(under);
    auto* probe = under->gameObject()->template AddComponent<OfferButtonsProbe>();
    ASSERT_TRUE(this->PlayToAnOffer()) << "no round offered an extra ball";
    const auto shownAt = [&](GameState state) {
        return std::count(probe->calls.begin(), probe->calls.end(), std::pair{state, true});
    };
    EXPECT_EQ(shownAt(GameState::FinishDealingBall), kAtOnce ? 1 : 0);
    EXPECT_EQ(shownAt(GameState::PlayExtraBall), 1) << "the phase's entry shows them in every title";
}

// The lower panel as the balls are dealt: the buttons that rest and the click that goes silent,
// and what Auto play pressed then does. Where it turns auto play on, Play takes no touch and
// shows the pressed half of its strip (not the grey tint of a dimmed button); Tovenar's leaves
// everything as it was.
struct DealingButtons {
    bool autoPlayStarts;
    bool restsAllCards;
    bool restsInfo;        // the information button takes no touch
    const char* silenced;  // the button whose click goes silent, or none
};
constexpr DealingButtons DealingButtonsOf(GameType title) {
    switch (title) {
        case GameType::Halvane: return {true, true, true, "Button_Play"};
        case GameType::Tovenar: return {false, true, false, "Button_ChangeNumber"};
        case GameType::Fennick: return {true, true, true, "Button_ChangeNumber"};
        case GameType::Mirazel: return {true, true, false, "Button_ChangeNumber"};
        default: return {true, false, true, nullptr};
    }
}

template <class T>
class TitleDealingButtons : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleDealingButtons, SceneTitles, TitleName);

TYPED_TEST(TitleDealingButtons, AutoPlayPressedWhileDealingRestsPlayByItsStripWhereTheTitleSaysSo) {
    const DealingButtons rules = DealingButtonsOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::Transform* under = this->Controller()->gui->transform()->Find("UI_BoardUnder");
    ASSERT_TRUE(under);
    auto* panel = under->gameObject()->template GetComponent<ButtonController>();
    engine::GameObject* play = engine::GameObject::Find(this->kPlay);
    ASSERT_TRUE(panel && play);
    auto* collider = play->GetComponent<engine::Collider>();
    ASSERT_TRUE(collider);
    // The shipped Play draws nothing of its own; a strip on it shows which look it is given.
    engine::Renderer* renderer = play->GetComponent<engine::Renderer>();
    if (!renderer) renderer = play->AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    this->Tap(this->kPlay);
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() == GameState::DealingBall; }))
        << bingotest::ConsoleShown();
    EXPECT_TRUE(panel->IsDimmed("Button_Info/Root/Help"));
    EXPECT_EQ(panel->IsDimmed("Button_CardCount/BtnAllCard"), rules.restsAllCards);
    engine::Transform* info = under->Find("Button_Info/Info");
    auto* infoTouch = info ? info->gameObject()->GetComponent<engine::Collider>() : nullptr;
    ASSERT_TRUE(infoTouch);
    EXPECT_EQ(infoTouch->enabled(), !rules.restsInfo);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    ASSERT_EQ(this->State(), GameState::DealingBall);
    EXPECT_EQ(infoTouch->enabled(), !rules.restsInfo) << "ten frames on";
    // Greyed only where the panel lists it with the buttons a round's start rests (Fennick).
    EXPECT_EQ(panel->IsDimmed("Button_Info/Info"), TypeParam::kGame == GameType::Fennick);
    for (const char* name : {"Button_Play", "Button_ChangeNumber"}) {
        engine::Transform* button = under->Find(name);
        auto* click = button ? button->gameObject()->template GetComponent<engine::AudioSource>() : nullptr;
        const bool silenced = rules.silenced && std::string(rules.silenced) == name;
        if (click) {
            EXPECT_EQ(click->mute, silenced) << name;
        } else {
            EXPECT_FALSE(silenced) << name << " has no click";
        }
    }
    ASSERT_FALSE(this->Controller()->bIsAutoPlay());
    const bool touchable = collider->enabled(), dimmed = panel->IsDimmed("Button_Play");
    const engine::Vector2 before = renderer->sharedMaterial()->mainTextureOffset();
    const engine::Color tint = renderer->sharedMaterial()->color();

    this->Controller()->ButtonClicked(ButtonMessage::AutoPlay);
    EXPECT_EQ(this->State(), GameState::DealingBall);
    EXPECT_EQ(this->Controller()->bIsAutoPlay(), rules.autoPlayStarts);
    EXPECT_EQ(collider->enabled(), touchable && !rules.autoPlayStarts);
    EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(),
              rules.autoPlayStarts ? engine::Vector2(0.5f, 0) : before);
    EXPECT_EQ(renderer->sharedMaterial()->color(), tint) << "Play is not tinted grey";
    EXPECT_EQ(panel->IsDimmed("Button_Play"), dimmed);
}

template <class T>
class TitleInitialUnlock : public bingotest::TitleScene<T> {};

using UnlockTitles =
    ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene, TovenarScene, FennickScene, MirazelScene>;
TYPED_TEST_SUITE(TitleInitialUnlock, UnlockTitles, TitleName);

// A round held before its deal by a locked machine: an InitialMachine unlock abandons it to Idle,
// and where the title says so the deal is still asked for (10002), once; its answer finds Idle.
TYPED_TEST(TitleInitialUnlock, AnInitialMachineUnlockBeforeTheDealReturnsToIdle) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    TypeParam::Model::Instance().MachineLock(eMachineLockPriority::BV_StakcerFull);
    bingotest::Recorder notes({BingoNotice::StartDealing});
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::StartDealingBall);
    EXPECT_EQ(this->State(), GameState::StartDealingBall);
    EXPECT_EQ(notes.Count(BingoNotice::StartDealing), 0) << "no deal is asked for while the machine is locked";
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK,
                                                      static_cast<int32_t>(udeMachineLockType::InitialMachine));
    EXPECT_EQ(this->State(), GameState::Idle);
    EXPECT_EQ(notes.Count(BingoNotice::StartDealing), TypeParam::kDealsAfterInitialUnlock ? 1 : 0);
}

}  // namespace

namespace {

// Whether an unlock in the jackpot state runs its check again.
constexpr bool ChecksJackpotOnUnlock(GameType title) {
    switch (title) {
        case GameType::Birrolet:
        case GameType::Halvane:
        case GameType::Fennick:
        case GameType::Mirazel: return true;
        default: return false;
    }
}

template <class T>
class TitleJackpot : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleJackpot, SceneTitles, TitleName);

// A jackpot announced and pending: the jackpot state asks for its credit (10027) at entry; an
// unlock asks again where the title's check runs on it, so a jackpot a locked machine held back is
// not left waiting, and changes nothing elsewhere.
TYPED_TEST(TitleJackpot, AnUnlockRunsTheJackpotCheckAgainWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto& m = TypeParam::Model::Instance();
    MessageDictionary broadcast;
    broadcast.Set(10, engine::Any(static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot)));
    m.ServerPacketIn(broadcast);
    ASSERT_EQ(m.iHitJackpotCount(), 1);
    bingotest::Recorder notes({BingoNotice::CanAddJackpotCredit});
    auto* controller = this->Controller();
    controller->SetudeGameStateForJackpot(GameState::RoundEnd);
    controller->Machine()->ChangeCurrentStateTo(GameState::HitJackPot);
    ASSERT_EQ(this->State(), GameState::HitJackPot);
    EXPECT_EQ(notes.Count(BingoNotice::CanAddJackpotCredit), 1);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK,
                                                      static_cast<int32_t>(udeMachineLockType::Normal));
    EXPECT_EQ(notes.Count(BingoNotice::CanAddJackpotCredit), ChecksJackpotOnUnlock(TypeParam::kGame) ? 2 : 1);
    EXPECT_EQ(this->State(), GameState::HitJackPot);
}

// A Play press while the jackpot is paid (the credit controller's "Spin" in HitJackPot) finishes
// the count that runs, in every title, and asks for no deal: a deal's start in the middle of the
// jackpot would have the model reset the round's multiplied pay and clear the cards it is paying.
TYPED_TEST(TitleJackpot, APressWhileTheJackpotIsPaidFinishesTheCountAndAsksForNoDeal) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    MessageDictionary broadcast;
    broadcast.Set(10, engine::Any(static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot)));
    TypeParam::Model::Instance().ServerPacketIn(broadcast);
    auto* controller = this->Controller();
    controller->SetudeGameStateForJackpot(GameState::RoundEnd);
    controller->Machine()->ChangeCurrentStateTo(GameState::HitJackPot);
    ASSERT_EQ(this->State(), GameState::HitJackPot);
    CreditController* meters = this->Meters();
    ASSERT_TRUE(meters);
    meters->AutoTakeWin = false;
    meters->rollingSpeed = 1;
    const uint64_t credit = meters->_credit;
    meters->Win(5000);
    meters->TakeWin();
    ASSERT_EQ(meters->state(), CreditState::TakeWin);
    bingotest::Recorder notes({BingoNotice::StartDealing, BingoNotice::BallsReady});
    meters->Spin();
    EXPECT_EQ(meters->state(), CreditState::None);
    EXPECT_EQ(meters->_credit, credit + 5000 - static_cast<uint64_t>(meters->_loan));
    EXPECT_TRUE(notes.seen.empty());
}

// A jackpot hit waiting as the placed wild ball's show ends, with no extra ball left on offer:
// Fennick pays it then (the winner board shows no amount, the credit meter counts the hit) and
// passes on from the phase, which has nothing left to sell; the other titles leave it to the
// round's end.
TYPED_TEST(TitleJackpot, AJackpotWaitingAsTheWildBallIsPlacedIsPaidThenOnlyWithAnOfferWhereTheTitleSaysSo) {
    constexpr bool kPaidWithoutOffer = TypeParam::kGame == GameType::Fennick;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto& m = TypeParam::Model::Instance();
    ASSERT_FALSE(m.bCanPlayExtraBall()) << "no round, no extra ball on offer";
    auto* controller = this->Controller();
    EXPECT_EQ(controller->extraBall.wildBallJackpotNeedsOffer, !kPaidWithoutOffer);
    MessageDictionary broadcast;
    broadcast.Set(PacketKey::Kind,
                  engine::Any(static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_BrocastHitJackpot)));
    m.ServerPacketIn(broadcast);
    ASSERT_EQ(m.iHitJackpotCount(), 1);
    controller->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
    ASSERT_EQ(this->State(), GameState::WaitingForChooseWildBall);
    controller->ExtraBallReadyOver();
    if (!kPaidWithoutOffer) {
        EXPECT_NE(this->State(), GameState::HitJackPot);
        EXPECT_EQ(controller->udeGameStateForJackpot(), GameState::None);
        EXPECT_EQ(m.iHitJackpotCount(), 1) << "left to the round's end";
        return;
    }
    ASSERT_EQ(this->State(), GameState::HitJackPot);
    EXPECT_EQ(controller->udeGameStateForJackpot(), GameState::WaitingForChooseWildBall);
    engine::Transform* board = controller->transform()->Find("JackpotWinnerBoard");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->gameObject()->template GetComponentsInChildren<engine::TextMesh>(true).empty())
        << "the winner board shows no amount";
    MessageDictionary hit;
    hit.Set(PacketKey::Kind, engine::Any(static_cast<int32_t>(BingoProtocol::udeServerPacketHeader::GP_HitJackPot)));
    hit.Set(JackpotHitReply::Won, engine::Any(int32_t{500}));
    hit.Set(JackpotHitReply::Money, engine::Any(static_cast<uint32_t>(1000500)));
    m.ServerPacketIn(hit);
    EXPECT_EQ(m.iHitJackpotCount(), 0);
    EXPECT_EQ(this->State(), GameState::HitJackPot) << "the board shows";
    controller->gameObject()->SendMessage("WinJackPotIsClose");
    ASSERT_TRUE(this->FramesUntil([&] { return this->State() != GameState::HitJackPot; }, 40));
    EXPECT_EQ(controller->udeGameStateForJackpot(), GameState::None);
    EXPECT_NE(this->State(), GameState::PlayExtraBall) << "nothing left to sell: the phase passes on";
    EXPECT_NE(this->State(), GameState::WaitingForChooseWildBall);
}

}  // namespace

namespace {

template <class T>
class TitleBonusLamps : public bingotest::TitleScene<T> {};
using BonusLampTitles = ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene>;
TYPED_TEST_SUITE(TitleBonusLamps, BonusLampTitles, TitleName);

// The cabinet lamps of a title's bonus entry: those put out as it is entered, those lit then (0
// for none), and its own, which an unlock lights again.
struct BonusLamps {
    int32_t off, on, own;
};
constexpr BonusLamps BonusLampsOf(GameType title) {
    switch (title) {
        case GameType::Birrolet: return {40, 0, 4};
        case GameType::Halvane: return {32, 8, 4};
        default: return {32, 12, 12};
    }
}

// The bonus entry switches the cabinet's lamps the title names: Quenmoor puts out 32 and lights
// its own 12; Birrolet puts out 40, lights nothing, and an unlock lights its own 4; Halvane puts
// out 32, lights 8, and an unlock lights its own 4.
TYPED_TEST(TitleBonusLamps, TheBonusEntrySwitchesTheTitlesLamps) {
    constexpr BonusLamps lamps = BonusLampsOf(TypeParam::kGame);
    const auto lamp = [](int32_t mask, bool on) {
        return "ButtonLight:" + std::to_string(mask) + (on ? ",True" : ",False");
    };
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::LogCapture log;
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::BonusEnter);
    ASSERT_EQ(this->State(), GameState::BonusEnter);
    EXPECT_TRUE(log.Contains(lamp(lamps.off, false)));
    for (int32_t other : {32, 40}) {
        if (other != lamps.off) {
            EXPECT_FALSE(log.Contains("ButtonLight:" + std::to_string(other) + ",")) << other;
        }
    }
    if (lamps.on != 0) {
        EXPECT_TRUE(log.Contains(lamp(lamps.on, true)));
    }
    for (int32_t other : {8, 12}) {
        if (other != lamps.on) {
            EXPECT_FALSE(log.Contains(lamp(other, true))) << other;
        }
    }
    log.Clear();
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ButtonLampsOn);
    EXPECT_TRUE(log.Contains(lamp(lamps.own, true)));
}

}  // namespace

namespace {

template <class T>
class TitleCover : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleCover, SceneTitles, TitleName);

// The mini game's black cover over the game silences it where the title's panel says so, and
// leaves the sound as it is in Halvane and Fennick, whose panels do nothing on it, and in Mirazel,
// whose message board only shows the cover.
constexpr bool CoverMutes(GameType title) {
    return title != GameType::Halvane && title != GameType::Fennick && title != GameType::Mirazel;
}
TYPED_TEST(TitleCover, TheMiniGamesCoverSilencesTheGameWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board);
    engine::AudioListener::SetVolume(0.6f);
    board->ControlMiniGameBlackScene(true);
    EXPECT_TRUE(board->IsBlackMiniGameScene());
    EXPECT_EQ(engine::AudioListener::volume(), CoverMutes(TypeParam::kGame) ? 0.0f : 0.6f);
    board->ControlMiniGameBlackScene(false);
    EXPECT_FALSE(board->IsBlackMiniGameScene());
    engine::AudioListener::SetVolume(1.0f);
}

}  // namespace

namespace {

template <class T>
class TitlePatternPays : public bingotest::TitleScene<T> {};
// Birrolet's and Halvane's panels label every pattern (their own scene tests).
using TwelveLabelTitles = ::testing::Types<QuenmoorScene, TovenarScene, FennickScene, MirazelScene>;
TYPED_TEST_SUITE(TitlePatternPays, TwelveLabelTitles, TitleName);

// The twelve labels at a bet of 1, label 0 first, as each title's panel groups its patterns:
// Tovenar's labels are its patterns 0 to 11; the others give a family of equal pays (the one
// lines, the mirrored pairs) one label and their top patterns a label each.
std::vector<std::string> TwelvePays(GameType title) {
    switch (title) {
        case GameType::Tovenar: return {"3", "3", "3", "3", "8", "10", "40", "40", "100", "100", "100", "100"};
        case GameType::Fennick: return {"3", "8", "10", "20", "50", "80", "100", "200", "200", "400", "750", "1.5-"};
        case GameType::Mirazel: return {"3", "8", "40", "75", "100", "100", "100", "100", "200", "300", "750", "1.5-"};
        default: return {"3", "8", "40", "40", "100", "100", "100", "100", "200", "300", "400", "1500"};
    }
}

// The pattern panel shows the title's own pays: every label one of its patterns' pays, each of
// its pays on some label.
TYPED_TEST(TitlePatternPays, ThePatternPanelShowsTheTitlesOwnPays) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* icons =
        this->Controller()->PatternIcon->template GetComponent<Korvane::Bingo::Client::PatternIconController>();
    ASSERT_TRUE(icons);
    icons->SetBet(1);
    std::vector<std::string> texts;
    for (int32_t k = 0; k < 12; ++k) {
        engine::Transform* label = icons->transform()->Find("Pattern" + std::to_string(k) + "/Text");
        const auto* mesh = label ? label->gameObject()->template GetComponent<engine::TextMesh>() : nullptr;
        texts.push_back(mesh ? mesh->text : std::string("(none)"));
    }
    EXPECT_EQ(texts, TwelvePays(TypeParam::kGame));
    std::set<int32_t> pays;
    for (const auto& pattern : RIZori::PatternBingoModel::Current()->Patterns()) pays.insert(pattern.iPrize);
    std::set<int32_t> shown(icons->prices.begin(), icons->prices.end());
    for (int32_t price : icons->prices) EXPECT_TRUE(pays.count(price)) << price << " is no pay of the title";
    if (TypeParam::kGame != GameType::Tovenar) {
        EXPECT_EQ(shown, pays) << "a pay of the title has no label";
    }
}

}  // namespace

namespace {

// The title's panel buttons, pattern pieces, ball set and card module as its scene sets them up.
struct PieceRules {
    // The denomination button hands its click sound up ("PlayAudio") rather than playing it; where
    // the panel plays the buttons' sounds it has a source of its own.
    bool denomClickUpwards, panelPlaysClicks;
    // A touch sliding off a menu entry only tells its pop-up button; the press goes on.
    bool entryLeaveOnlyTellsOwner;
    // Sampling a pattern piece leaves it on the first frame of "CoinShowUp".
    bool coinShowUp;
    // The announcement that closes the one before takes the blackout show down.
    bool announcementEndsBlackoutShow;
    // The card module lights a presented win's icon at its announcement, and keeps the ready-bingo
    // music for the extra-ball phase.
    bool presentedWinLightsIcon, alertWaitsForExtraBallMusic;
};
constexpr PieceRules PieceRulesOf(GameType title) {
    switch (title) {
        // Quenmoor's Part leaves open what ends its blackout show; it ends as the others' do.
        case GameType::Quenmoor: return {false, false, true, false, true, false, false};
        case GameType::Birrolet: return {false, false, true, false, false, false, false};
        case GameType::Halvane: return {true, false, true, false, true, false, false};
        case GameType::Tovenar: return {true, true, true, true, false, true, true};
        case GameType::Fennick: return {true, true, false, true, true, false, false};
        default: return {true, true, true, true, true, true, true};
    }
}

template <class T>
class TitlePieces : public bingotest::TitleScene<T> {
protected:
    static constexpr PieceRules kRules = PieceRulesOf(T::kGame);
    static constexpr const char* kDenom = "PBController/GUI/UI_BoardUnder/Button_Denom/";
    // At Idle with three denominations on offer, so the denomination button opens its menu.
    void OpenWithThreeDenominations() {
        ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
        RIZori::PatternBingoModel::Current()->SettingDenomIndex({false, true, true, true, false, false, false});
        ASSERT_EQ(RIZori::PatternBingoModel::Current()->eumSettingDenom(),
                  REDazedurBaseManager::SettingDenom::Setting_3);
    }
};
TYPED_TEST_SUITE(TitlePieces, SceneTitles, TitleName);

TYPED_TEST(TitlePieces, TheDenominationClickSoundsOnTheButtonOrIsHandedUpAsTheTitleSays) {
    ASSERT_NO_FATAL_FAILURE(this->OpenWithThreeDenominations());
    engine::GameObject* button = engine::GameObject::Find(std::string(this->kDenom) + "Denom");
    engine::GameObject* panel = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    ASSERT_TRUE(button && panel);
    auto* own = button->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(own && own->clip());
    auto* shared = panel->GetComponent<engine::AudioSource>();
    EXPECT_EQ(shared != nullptr, this->kRules.panelPlaysClicks);
    const auto click = own->clip();
    for (const char* pressed : {"Denom", "Root/SubButton2"}) {
        SCOPED_TRACE(pressed);
        own->Stop();
        if (shared) {
            shared->Stop();
            shared->SetClip(nullptr);
        }
        if (std::string(pressed) == "Denom") {
            // The click itself, so the button's own short clip is still sounding when looked at.
            button->GetComponent<Korvane::Bingo::Common::PopupButtonForDenomUse>()->Click();
            EXPECT_EQ(own->isPlaying(), !this->kRules.denomClickUpwards);
            ASSERT_TRUE(this->FramesUntil(
                [&] { return button->GetComponent<Korvane::Bingo::Common::PopupButtonForDenomUse>()->bIsOpen(); }));
        } else {
            this->Tap(std::string(this->kDenom) + pressed);
        }
        if (shared) {
            EXPECT_EQ(shared->clip() == click, this->kRules.denomClickUpwards) << "the panel plays the click";
        }
    }
}

TYPED_TEST(TitlePieces, AMenuEntryKeepsItsPressWhenATouchSlidesOffWhereTheTitleSaysSo) {
    ASSERT_NO_FATAL_FAILURE(this->OpenWithThreeDenominations());
    this->Tap(std::string(this->kDenom) + "Denom");
    engine::GameObject* entryObject = engine::GameObject::Find(std::string(this->kDenom) + "Root/SubButton2");
    engine::GameObject* buttonObject = engine::GameObject::Find(std::string(this->kDenom) + "Denom");
    ASSERT_TRUE(entryObject && buttonObject);
    auto* entry = entryObject->GetComponent<Korvane::Bingo::Common::SymbolPopupSubButtonForDenom>();
    auto* button = buttonObject->GetComponent<Korvane::Bingo::Common::PopupButtonForDenomUse>();
    auto* renderer = entryObject->GetComponent<engine::Renderer>();
    ASSERT_TRUE(entry && button && renderer && renderer->material());
    const auto look = [&] { return renderer->material()->GetTextureOffset("_MainTex"); };
    entry->OnMouseEnter();
    EXPECT_TRUE(button->mouseEnter);
    entry->OnMouseDown();
    ASSERT_EQ(look(), entry->mouseDownPos);
    entry->OnMouseExit();
    EXPECT_FALSE(button->mouseEnter) << "the pop-up hears the touch left its entries";
    EXPECT_EQ(look() == entry->mouseDownPos, this->kRules.entryLeaveOnlyTellsOwner);
    entry->OnMouseUp();
    EXPECT_NE(look(), entry->mouseDownPos);
}

TYPED_TEST(TitlePieces, ThePatternPiecesSampleTheCoinShowUpWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const auto players = engine::Object::FindObjectsOfType<Korvane::Bingo::Common::SoundPlayer>();
    ASSERT_FALSE(players.empty());
    for (const auto* player : players)
        EXPECT_EQ(player->samplesCoinShowUp, this->kRules.coinShowUp) << player->gameObject()->name();
}

TYPED_TEST(TitlePieces, TheNextAnnouncementTakesTheBlackoutShowDownWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    auto* board = engine::Object::FindObjectOfType<BlackoutJackpotBingo>();
    ASSERT_TRUE(balls);
    if (!board) {
        EXPECT_FALSE(this->kRules.announcementEndsBlackoutShow) << "the title's scene has no blackout show";
        return;
    }
    board->HitBlackoutJackpot(5000);
    board->PlayBlackoutJackpot();
    auto slow = std::make_shared<BallSlowData>();
    slow->pattern = {RIZori::PatternBingoModel::Current()->BlackoutID(), 3};
    balls->m_cBallEnterData = BallEnterData{};
    balls->m_cBallEnterData.slow = slow;
    balls->m_iBallEnterDataSlowIndex = 0;
    balls->PlayPatternSFX();
    EXPECT_EQ(board->m_iBlackoutJackpotScore, 5000) << "the first announcement leaves the show up";
    balls->PlayPatternSFX();
    EXPECT_EQ(board->m_iBlackoutJackpotScore, this->kRules.announcementEndsBlackoutShow ? 0 : 5000);
    balls->CancelInvoke();
}

TYPED_TEST(TitlePieces, TheCardModuleLightsAndPlaysByTheTitlesRules) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->rules.presentedWinLightsIcon, this->kRules.presentedWinLightsIcon);
    EXPECT_EQ(module->rules.alertWaitsForExtraBallMusic, this->kRules.alertWaitsForExtraBallMusic);
    // A large card presents each win of its own (its squeeze blinks rest while it does) only where
    // the title's card does so; elsewhere the card blinks the win and its squeeze cells go on.
    const bool presentsEachWin = TypeParam::kGame == GameType::Fennick || TypeParam::kGame == GameType::Mirazel;
    EXPECT_EQ(module->rules.cardPresentsEachWin, presentsEachWin);
    // Halvane's module tells its ball set, as each win's presentation ends, whether a card still
    // squeezes (the lucky punch's ready pose).
    EXPECT_EQ(module->rules.winEndTellsBallSetSqueeze, TypeParam::kGame == GameType::Halvane);
}

// Reaches a card's one-to-bingo mark as its own scenario would set it.
struct OneToBingoMark : CardControllerBase {
    static void Set(CardControllerBase& card) { card.*(&OneToBingoMark::m_bIsOneToBingo) = true; }
};

template <class T>
class TitleReadyBingoMusic : public bingotest::TitleScene<T> {};
// Fennick's music is its audio manager's.
using ReadyBingoTitles = ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene, TovenarScene, MirazelScene>;
TYPED_TEST_SUITE(TitleReadyBingoMusic, ReadyBingoTitles, TitleName);

// A card one ball from bingo before the extra-ball phase starts the ready-bingo music at once, or
// only notes it for the phase where the title keeps the music for it (Tovenar, Mirazel).
TYPED_TEST(TitleReadyBingoMusic, ACardOneFromBingoBeforeThePhaseStartsTheMusicUnlessTheTitleKeepsItForThePhase) {
    const bool inPhase = PieceRulesOf(TypeParam::kGame).alertWaitsForExtraBallMusic;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module && module->OneToBingoSound());
    for (CardControllerBase* card : engine::Object::FindObjectsOfType<CardControllerBase>()) OneToBingoMark::Set(*card);
    EXPECT_TRUE(module->TryToPlayOneToBingo(10));
    EXPECT_EQ(module->OneToBingoSound()->isPlaying(), !inPhase);
    if (inPhase) {
        EXPECT_TRUE(module->m_FirstisPlayLastOne());
        module->StartExtraBallBGM();
        EXPECT_TRUE(module->OneToBingoSound()->isPlaying()) << "the phase opens with the ready-bingo music";
    }
}

// A card one ball from bingo at two balls in a row: Quenmoor's and Birrolet's module play the
// alert again at the second, from its start (a clip played again starts over); the others' let
// the alert that sounds run on.
constexpr bool AlertRestartsEachBall(GameType title) {
    return title == GameType::Quenmoor || title == GameType::Birrolet;
}

TYPED_TEST(TitleReadyBingoMusic, TheAlertStartsOverAtEachBallWhereTheTitleSaysSo) {
    constexpr bool kRestarts = AlertRestartsEachBall(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module && module->OneToBingoSound());
    EXPECT_EQ(module->rules.alertRestartsEachBall, kRestarts);
    // Idle's fade of the module's sounds is over.
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    for (CardControllerBase* card : engine::Object::FindObjectsOfType<CardControllerBase>()) OneToBingoMark::Set(*card);
    if (PieceRulesOf(TypeParam::kGame).alertWaitsForExtraBallMusic) module->StartExtraBallBGM();
    engine::AudioSource* alert = module->OneToBingoSound();
    for (const int32_t ball : {30, 31, 32}) {
        SCOPED_TRACE(ball);
        EXPECT_TRUE(module->TryToPlayOneToBingo(ball));
        ASSERT_TRUE(alert->isPlaying());
        if (ball > 30) {
            EXPECT_EQ(alert->time() == 0, kRestarts) << "at " << alert->time() << " s";
        }
        // A clip started between frames moves from the second frame on.
        for (int i = 0; i < 2; ++i) engine::Engine::Tick();
        ASSERT_GT(alert->time(), 0) << "the alert sounds on";
    }
}

// The extra-ball music silenced and given back, then closed at the phase's end: Halvane's alert and
// music are one music channel, which "Silent" stops and gives back from its start and the close
// stops at once; the others' "Silent" fades the music (it sounds on) and the close fades it out.
TYPED_TEST(TitleReadyBingoMusic, SilenceAndCloseStopOrFadeTheMusicByTheTitlesRule) {
    constexpr bool kOneChannel = TypeParam::kGame == GameType::Halvane;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->PlayToAnOffer()) << bingotest::ConsoleShown();
    this->SettleOffer();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module && module->ExtraBallBGM());
    EXPECT_EQ(module->rules.oneMusicChannel, kOneChannel);
    engine::AudioSource* music = module->ExtraBallBGM();
    ASSERT_TRUE(music->isPlaying()) << "the phase plays its music";
    ASSERT_GT(music->time(), 0);
    module->Silent(true);
    EXPECT_EQ(music->isPlaying(), !kOneChannel) << "silenced";
    module->Silent(false);
    ASSERT_TRUE(music->isPlaying()) << "given back";
    EXPECT_EQ(music->time() == 0, kOneChannel) << "from its start on one channel";
    if (kOneChannel) {
        EXPECT_EQ(music->volume(), 1.0f);
    }
    module->CloseAudio();
    EXPECT_EQ(music->isPlaying(), !kOneChannel) << "closed";
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_FALSE(music->isPlaying()) << "the close's fade is over";
}

// Fennick's ready-bingo music is its audio manager's, and it waits for the phase as well: a card
// one ball from bingo before it is only noted, and the phase opens with the music.
class FennickReadyBingoMusic : public bingotest::TitleScene<FennickScene> {};

TEST_F(FennickReadyBingoMusic, ACardOneFromBingoBeforeThePhaseIsKeptForThePhasesMusic) {
    using Korvane::Bingo::Fennick::BingoAudioManager;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    ASSERT_TRUE(module && sounds);
    const auto music = [&] {
        return sounds->m_BGMIsPlaying() && sounds->BGMClip() ? sounds->BGMClip()->name() : std::string();
    };
    for (CardControllerBase* card : engine::Object::FindObjectsOfType<CardControllerBase>()) OneToBingoMark::Set(*card);
    EXPECT_TRUE(module->TryToPlayOneToBingo(10));
    EXPECT_TRUE(module->m_FirstisPlayLastOne());
    EXPECT_FALSE(module->m_IsLastPossible());
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_NE(music(), "Sound_LastPossible");
    module->StartExtraBallBGM();
    EXPECT_TRUE(module->m_IsLastPossible());
    EXPECT_TRUE(this->FramesUntil([&] { return music() == "Sound_LastPossible"; }, 60)) << music();
}

// The information button sounds as its release opens the help and stays silent on a click, or
// the other way round; Halvane's release clicks first, so both sound, and its click reports the
// button to the panel; Fennick's click hands the sound up to the panel and reports the button, and
// its release clicks. A press clicks once, also when its press end clicked already.
struct InfoRules {
    bool ownOnRelease, ownOnClick, panelSounds, reports;
};
constexpr InfoRules InfoRulesOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor: return {false, true, false, false};
        case GameType::Halvane: return {true, true, false, true};
        case GameType::Fennick: return {false, false, true, true};
        default: return {true, false, false, false};
    }
}

// The presses an object was told of.
class PressProbe : public engine::Behaviour {
public:
    void ButtonClicked(Korvane::Bingo::Common::ButtonMessage m) { got.push_back(m); }
    std::vector<Korvane::Bingo::Common::ButtonMessage> got;
};

template <class T>
class TitleInfoButton : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleInfoButton, SceneTitles, TitleName);

TYPED_TEST(TitleInfoButton, TheInformationButtonSoundsOnItsReleaseOrItsClickAsTheTitleSays) {
    using Korvane::Bingo::Common::ButtonMessage;
    const InfoRules rules = InfoRulesOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::GameObject* object = engine::GameObject::Find("PBController/GUI/UI_BoardUnder/Button_Info/Info");
    engine::GameObject* panel = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    ASSERT_TRUE(object && panel);
    auto* info = object->GetComponent<Korvane::Bingo::Common::PopupButton>();
    auto* source = object->GetComponent<engine::AudioSource>();
    auto* panelSource = panel->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(info && source);
    auto* presses = panel->AddComponent<PressProbe>();
    const auto panelPlays = [&] { return panelSource && panelSource->isPlaying(); };
    const auto stop = [&] {
        source->Stop();
        if (panelSource) panelSource->Stop();
    };
    stop();
    // A press and its release over the button.
    info->OnMouseDown();
    info->OnMouseUpAsButton();
    EXPECT_EQ(source->isPlaying(), rules.ownOnRelease);
    EXPECT_EQ(panelPlays(), rules.panelSounds);
    EXPECT_EQ(presses->got.size(), rules.reports ? 1u : 0u) << "the release's click";
    stop();
    info->Click();
    EXPECT_EQ(source->isPlaying(), rules.ownOnClick);
    EXPECT_EQ(panelPlays(), rules.panelSounds);
    EXPECT_EQ(presses->got, std::vector<ButtonMessage>(rules.reports ? 2 : 0, ButtonMessage::Info));
    stop();
    // A whole tap, its press end and its release over the button, clicks once.
    info->OnMouseDown();
    info->OnMouseUp();
    info->OnMouseUpAsButton();
    EXPECT_EQ(presses->got.size(), rules.reports ? 3u : 0u);
    stop();
    EXPECT_FALSE(info->bIsOpen()) << "no menu is left open";
}

// A round restored at its end poses the pattern panel's badge as the end left it: hidden without
// a multiplier (Quenmoor, Tovenar, Fennick, Mirazel); Birrolet and Halvane leave it as the
// recovery of the percentage gave it.
template <class T>
class TitleGameEndBadge : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleGameEndBadge, SceneTitles, TitleName);

TYPED_TEST(TitleGameEndBadge, ARoundRestoredAtItsEndPosesTheBadgeWhereTheTitleSaysSo) {
    const bool poses = TypeParam::kGame != GameType::Birrolet && TypeParam::kGame != GameType::Halvane;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* icons = engine::Object::FindObjectOfType<Duradez888IconController>();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->gameEndPosesBadge, poses);
    auto* badge = icons->percentPoint ? icons->percentPoint->template GetComponent<engine::Animation>() : nullptr;
    ASSERT_NE(badge, nullptr);
    badge->Stop();
    icons->RecoverData(29, true);
    EXPECT_EQ(badge->IsPlaying("Hide"), poses);
    badge->Stop();
    icons->RecoverData(29, false);
    EXPECT_FALSE(badge->IsPlaying("Hide")) << "a round restored before its end";
}

// The play press while the balls deal: it switches one-by-one dealing on (Quenmoor, Birrolet,
// Halvane), it only brings the next ball of a one-by-one deal (Tovenar, Mirazel), or it deals the
// next ball at once (Fennick). Before the round's deal has begun it brings no ball in any title:
// the tray still holds the last round's.
struct DealingPress {
    bool toggles, dealsAtOnce;
};
constexpr DealingPress DealingPressOf(GameType title) {
    switch (title) {
        case GameType::Tovenar:
        case GameType::Mirazel: return {false, false};
        case GameType::Fennick: return {false, true};
        default: return {true, false};
    }
}

template <class T>
class TitleDealingPress : public bingotest::TitleScene<T> {};
using DealingPressTitles =
    ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene, TovenarScene, FennickScene, MirazelScene>;
TYPED_TEST_SUITE(TitleDealingPress, DealingPressTitles, TitleName);

TYPED_TEST(TitleDealingPress, ThePlayPressWhileDealingSwitchesOneByOneDealingWhereTheTitleSaysSo) {
    const DealingPress rules = DealingPressOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_TRUE(balls);
    // The last round left one-by-one dealing on; the tray is stood by for the next.
    balls->playBallOneByOne = true;
    balls->BallStandBy();
    balls->PlayNextBall();
    EXPECT_EQ(balls->ballCount(), 0) << "a ball before the deal";
    balls->playBallOneByOne = false;

    this->Tap(this->kPlay);
    // A ball on its way and no pattern sound playing or due.
    const auto quiet = [&] {
        const auto* jingles = ITitleSounds::Jingles();
        return !balls->IsInvoking("PlayPatternSFX") && !(jingles && jingles->PatternJinglePlaying()) &&
               !balls->template GetComponent<engine::AudioSource>()->isPlaying();
    };
    ASSERT_TRUE(this->FramesUntil([&] {
        return balls->ballCount() >= 2 && balls->ballCount() <= 20 && (!rules.dealsAtOnce || quiet());
    })) << bingotest::ConsoleShown();
    ASSERT_FALSE(balls->playBallOneByOne);
    const int32_t before = balls->ballCount();
    balls->PlayNextBall();
    EXPECT_EQ(balls->playBallOneByOne, rules.toggles);
    EXPECT_EQ(balls->ballCount(), rules.dealsAtOnce ? before + 1 : before);
}

}  // namespace

namespace {

// The ball set and the card module as the title's scene sets them up.
struct SetRules {
    // A ball position restored out of play (-1) loses its button as well as its ball.
    bool outOfPlayLosesButton;
    // A change of the cards in play lays the cards out again and closes those from the count up,
    // rather than following the model's open-card flags.
    bool cardCountLaysOutAgain;
    int32_t positions;
};
constexpr SetRules SetRulesOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor: return {false, false, 42};
        case GameType::Birrolet: return {true, false, 42};
        case GameType::Halvane: return {false, false, 40};
        case GameType::Tovenar: return {true, true, 42};
        default: return {true, true, 40};
    }
}

template <class T>
class TitleSets : public bingotest::TitleScene<T> {
protected:
    static constexpr SetRules kRules = SetRulesOf(T::kGame);
};
TYPED_TEST_SUITE(TitleSets, SceneTitles, TitleName);

// A restored ball row: the first extra-ball position still for sale (0) keeps its button; the
// positions out of play (-1) keep theirs only where the title leaves them.
TYPED_TEST(TitleSets, ARestoredPositionOutOfPlayLosesItsButtonWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* tray = engine::Object::FindObjectOfType<BallController>();
    ASSERT_TRUE(tray);
    std::vector<int32_t> row(static_cast<size_t>(this->kRules.positions), -1);
    for (int32_t i = 0; i < 30; ++i) row[static_cast<size_t>(i)] = i + 1;
    row[30] = 0;
    tray->RecoverData(row);
    const auto slot = [](int32_t i) {
        engine::GameObject* o = engine::GameObject::Find("PBController/BallSet/Ball" + std::to_string(i));
        return o ? o->GetComponent<BingoBallEnter>() : nullptr;
    };
    ASSERT_TRUE(slot(30) && slot(this->kRules.positions - 1));
    EXPECT_TRUE(slot(30)->buttonEnabled());
    for (int32_t i = 31; i < this->kRules.positions; ++i)
        EXPECT_EQ(slot(i)->buttonEnabled(), !this->kRules.outOfPlayLosesButton) << i;
    if (!this->kRules.outOfPlayLosesButton) return;
    // The lights of the remaining balls pass the hidden positions by.
    EXPECT_EQ(slot(30)->effect(), "ExtraBallLight");
    for (int32_t i = 31; i < this->kRules.positions; ++i) EXPECT_EQ(slot(i)->effect(), "") << i;
}

// Four cards in play, then card 1 closed: the title's cards follow the model's open-card flags
// (card 1 closed, card 3 open), or are laid out again for three cards (cards 0 to 2 open, 3 closed).
TYPED_TEST(TitleSets, ACardCountChangeClosesTheCardsByTheTitlesRule) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto& m = TypeParam::Model::Instance();
    auto* module = this->Controller()->CardModule->template GetComponent<CardModuleController>();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->rules.cardCountLaysOutAgain, this->kRules.cardCountLaysOutAgain);
    for (int32_t id = 0; id < 4; ++id)
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::OpenCard, id);
    ASSERT_EQ(m.iCardCount(), 4);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CloseCard, 1);
    ASSERT_EQ(m.iCardCount(), 3);
    ASSERT_FALSE(m.ary_bSelectedCards()[1]);
    const bool laysOut = this->kRules.cardCountLaysOutAgain;
    for (int32_t id = 0; id < 4; ++id) {
        ASSERT_TRUE(module->Card(id)) << id;
        EXPECT_EQ(module->Card(id)->CloseCard(), laysOut ? id >= 3 : id == 1) << id;
    }
}

}  // namespace

namespace {

// Keeps the warning texts the controller sends its interface root.
class WarningLines : public engine::Behaviour {
public:
    void SetWarningMessage(const std::string& text) { texts.push_back(text); }
    std::vector<std::string> texts;
};

// The card module as a resumed round drives it: counts the cards put dark and the one-to-bingo
// alerts played.
class RecoveryCardProbe : public engine::Behaviour, public ICardModuleController {
public:
    void SetBet(int32_t) override {}
    void ActiveCards() override {}
    void DeactiveCard() override { ++deactivated; }
    void CloseAudio() override {}
    void RecoverData(int32_t, RIZori::RecoverType) override {}
    bool TryToPlayOneToBingo(int32_t) override {
        ++alerts;
        return false;
    }
    void SetWildBallBestCardIDAndNumber(int32_t, int32_t) override {}
    int deactivated = 0, alerts = 0;
};

// The credit view as the Init state drives it: counts its recoveries.
class RecoveryCreditProbe : public engine::Behaviour, public ICreditController {
public:
    void RecoverData() override { ++recovered; }
    double GetDenom() const override { return 1.0; }
    void SetCurrentDenom(int32_t) override {}
    void SetDenomOnly(int32_t) override {}
    void PlayInsertBillSound() override {}
    bool bIsSendChangeDenomToServer() const override { return false; }
    void SetbIsSendChangeDenomToServer(bool) override {}
    int recovered = 0;
};

// Keeps the names of the messages the object it sits on was sent, of those it knows.
class RecoveryMessageProbe : public engine::Behaviour {
public:
    void WildSqueeze() { got.push_back("RecoverWildBallStateSqueezeBonusDecorator"); }
    void EndSqueeze() { got.push_back("RecoverGameEndSqueezeBonusDecorator"); }
    void DarkRemain() { got.push_back("DrakTheRemainExtraBall"); }
    void InitSpeed(float) { got.push_back("InitSpeed"); }
    void ChangeSpeed(float) { got.push_back("ChangeSpeed"); }
    void SetBet(int32_t) { got.push_back("SetBet"); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(got.begin(), got.end(), name)); }
    std::vector<std::string> got;
};

}  // namespace

ENGINE_TYPE(OfferButtonsProbe, "Tests.OfferButtonsProbe") {
    type.Base<engine::Behaviour>().Method("ControllerExtraBallAndCancelButton",
                                          &OfferButtonsProbe::ControllerExtraBallAndCancelButton);
}
ENGINE_TYPE(PictureProbe, "Tests.PictureProbe") {
    type.Base<engine::Behaviour>().Method("SetButtonTexture", &PictureProbe::SetButtonTexture);
}
ENGINE_TYPE(ClickProbe, "Tests.ClickProbe") { type.Base<engine::Behaviour>().Method("Click", &ClickProbe::Click); }
ENGINE_TYPE(DimProbe, "Tests.DimProbe") {
    type.Base<engine::Behaviour>()
        .Method("DimButton", &DimProbe::DimButton)
        .Method("UnDimButton", &DimProbe::UnDimButton);
}
ENGINE_TYPE(WarningLines, "WarningLinesForTests") {
    type.Base<engine::Behaviour>().Method("SetWarningMessage", &WarningLines::SetWarningMessage);
}
ENGINE_TYPE(RecoveryCardProbe, "Tests.RecoveryCardProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(PressProbe, "Tests.PressProbe") {
    type.Base<engine::Behaviour>().Method("ButtonClicked", &PressProbe::ButtonClicked);
}
ENGINE_TYPE(RecoveryMessageProbe, "Tests.RecoveryMessageProbe") {
    type.Base<engine::Behaviour>()
        .Method("RecoverWildBallStateSqueezeBonusDecorator", &RecoveryMessageProbe::WildSqueeze)
        .Method("RecoverGameEndSqueezeBonusDecorator", &RecoveryMessageProbe::EndSqueeze)
        .Method("DrakTheRemainExtraBall", &RecoveryMessageProbe::DarkRemain)
        .Method("InitSpeed", &RecoveryMessageProbe::InitSpeed)
        .Method("ChangeSpeed", &RecoveryMessageProbe::ChangeSpeed)
        .Method("SetBet", &RecoveryMessageProbe::SetBet);
}
ENGINE_TYPE(RecoveryCreditProbe, "Tests.RecoveryCreditProbe") { type.Base<engine::Behaviour>(); }

namespace {

template <class T>
class TitleWarningText : public bingotest::TitleScene<T> {};
using WarningTextTitles = ::testing::Types<QuenmoorScene, BirroletScene, HalvaneScene, TovenarScene>;
TYPED_TEST_SUITE(TitleWarningText, WarningTextTitles, TitleName);

// A stacker warning given as text is read from its first part: Halvane and Tovenar take the first
// part that is not empty, so "_-60004" warns too; Quenmoor and Birrolet read only what comes before
// the first "_".
TYPED_TEST(TitleWarningText, AStackerWarningIsReadFromTheTitlesFirstPartOfItsText) {
    ASSERT_TRUE(this->OpenAtIdle(100000)) << bingotest::ConsoleShown();
    const bool skipsEmpty = TypeParam::kGame == GameType::Halvane || TypeParam::kGame == GameType::Tovenar;
    auto* lines = this->Controller()->gui->template AddComponent<WarningLines>();
    for (const char* text : {"-60004_1", "_-60004", "__-60004_2", "_1_-60004"})
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::Warning, std::string(text));
    EXPECT_EQ(lines->texts.size(), skipsEmpty ? 3u : 1u);
    for (const std::string& text : lines->texts) EXPECT_EQ(text, "BV StackerFull");
}

// The steps a title's resumed round takes on its views beyond the common ones.
struct RecoveryTurns {
    bool darkensCards, replaysOneToBingo, squeezes, exitsPanel, framesStandBy;
    // The balls' fast speed set again as the views are rebuilt; the fast speed at Init for the
    // last dealt balls only.
    bool setsSpeed, turboLastDealt;
};
constexpr RecoveryTurns RecoveryTurnsOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor: return {true, true, true, true, false, false, false};
        case GameType::Birrolet:
        case GameType::Halvane: return {true, false, true, true, false, false, false};
        default: return {false, false, false, false, true, true, true};
    }
}

template <class T>
class TitleRecovery : public bingotest::TitleScene<T> {
protected:
    static constexpr RecoveryTurns kTurns = RecoveryTurnsOf(T::kGame);

    // The Init state of the shipped scene, its card module swapped for the probe, and a probe on
    // the ball set.
    InitState* Prepare() {
        auto* controller = this->Controller();
        auto* init = dynamic_cast<InitState*>(controller->StateOf(GameState::Init));
        if (!init) return nullptr;
        probeObject = engine::GameObject::Create("RecoveryCards");
        cards = probeObject->AddComponent<RecoveryCardProbe>();
        init->m_cCardModuleController = ViewRef<ICardModuleController>::On(probeObject);
        balls = controller->BallSet->template AddComponent<RecoveryMessageProbe>();
        frame = engine::Object::FindObjectOfType<FrameController>();
        return frame ? init : nullptr;
    }

    engine::GameObject* probeObject = nullptr;
    RecoveryCardProbe* cards = nullptr;
    RecoveryMessageProbe* balls = nullptr;
    FrameController* frame = nullptr;
};
TYPED_TEST_SUITE(TitleRecovery, SceneTitles, TitleName);

TYPED_TEST(TitleRecovery, TheControllerCarriesTheTitlesRecoveryTurns) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* controller = this->Controller();
    EXPECT_EQ(controller->init.deactivatesCards, this->kTurns.darkensCards);
    EXPECT_EQ(controller->init.replaysOneToBingo, this->kTurns.replaysOneToBingo);
    EXPECT_EQ(controller->init.squeezesDecorators, this->kTurns.squeezes);
    EXPECT_EQ(controller->init.exitsPanelAtWildBall, this->kTurns.exitsPanel);
    EXPECT_EQ(controller->init.standsFrameBy, this->kTurns.framesStandBy);
    EXPECT_EQ(controller->init.setsBallSpeed, this->kTurns.setsSpeed);
    EXPECT_EQ(controller->init.turboSpeedsLastDealtBalls, this->kTurns.turboLastDealt);
}

// A round resumed at its extra balls, at its wild ball and at its deal: the cards go dark, and the
// one-to-bingo alert plays again after the change of state, only where the title's resumption
// takes those steps; the frame is stood by where it does.
TYPED_TEST(TitleRecovery, AResumedRoundTakesTheTitlesOwnStepsOnItsViews) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    InitState* init = this->Prepare();
    ASSERT_TRUE(init);
    const RecoveryTurns turns = this->kTurns;
    init->ChangeSpeedToTurbo();
    EXPECT_EQ(this->balls->got, std::vector<std::string>{turns.turboLastDealt ? "ChangeSpeed" : "InitSpeed"});
    this->balls->got.clear();
    init->RecoverToExtraBall();
    EXPECT_EQ(this->balls->Count("InitSpeed"), turns.setsSpeed ? 1 : 0) << "extra ball";
    EXPECT_EQ(this->cards->deactivated, turns.darkensCards ? 1 : 0) << "extra ball";
    EXPECT_EQ(this->cards->alerts, turns.replaysOneToBingo ? 1 : 0) << "extra ball";
    init->RecoverToWildBall();
    EXPECT_EQ(this->cards->deactivated, turns.darkensCards ? 2 : 0) << "wild ball";
    EXPECT_EQ(this->cards->alerts, turns.replaysOneToBingo ? 2 : 0) << "wild ball";
    EXPECT_EQ(this->balls->Count("RecoverWildBallStateSqueezeBonusDecorator"), turns.squeezes ? 1 : 0);
    EXPECT_EQ(this->balls->Count("InitSpeed"), turns.setsSpeed ? 2 : 0) << "wild ball";
    // A deal resumed: a stood-by frame waits for the deal's end again.
    this->frame->NormalBallOver();
    init->RecoverToDealingBall();
    EXPECT_EQ(this->frame->bNormalBallOver(), !turns.framesStandBy);
    EXPECT_EQ(this->balls->Count("ChangeSpeed"), turns.setsSpeed ? 1 : 0) << "dealing ball";
    EXPECT_EQ(this->cards->deactivated, turns.darkensCards ? 3 : 0) << "dealing ball";
    EXPECT_EQ(this->cards->alerts, turns.replaysOneToBingo ? 2 : 0) << "dealing ball";
}

// A finished round resumed: the ball set redraws its squeeze decorators and darkens the unbought
// extra balls only where the title's resumption does.
TYPED_TEST(TitleRecovery, AResumedGameEndSqueezesTheDecoratorsOnlyWhereTheTitleDoes) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    InitState* init = this->Prepare();
    ASSERT_TRUE(init);
    this->frame->NormalBallOver();
    init->RecoverToGameEnd();
    const int expected = this->kTurns.squeezes ? 1 : 0;
    EXPECT_EQ(this->balls->Count("RecoverGameEndSqueezeBonusDecorator"), expected);
    EXPECT_EQ(this->balls->Count("DrakTheRemainExtraBall"), expected);
    EXPECT_EQ(this->frame->bNormalBallOver(), !this->kTurns.framesStandBy);
    EXPECT_EQ(this->cards->alerts, 0);
    EXPECT_EQ(this->balls->Count("InitSpeed"), this->kTurns.setsSpeed ? 1 : 0);
}

// An init with no round to resume, and one whose round is at rest (Normal): the credit view
// recovers its denomination and panel, and at rest the bet is announced and given to the pattern
// icons, except in Fennick, whose init does none of this.
TYPED_TEST(TitleRecovery, AnInitAtRestRecoversTheCreditViewWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    InitState* init = this->Prepare();
    ASSERT_TRUE(init);
    const bool recovers = TypeParam::kGame != GameType::Fennick;
    engine::GameObject* creditObject = engine::GameObject::Create("RecoveryCredit");
    auto* credit = creditObject->AddComponent<RecoveryCreditProbe>();
    init->m_cCreditController = ViewRef<ICreditController>::On(creditObject);
    auto* icons = this->Controller()->PatternIcon->template AddComponent<RecoveryMessageProbe>();
    bingotest::Recorder notices({BingoNotice::CardsInPlayChanged, BingoNotice::BetChanged});

    init->OnNotify(Notification(nullptr, BingoNotice::UI_GP_Init_Finish, engine::Any(false)));
    EXPECT_EQ(credit->recovered, recovers ? 1 : 0) << "no recovery";
    EXPECT_EQ(notices.Count(BingoNotice::BetChanged), 0) << "no recovery";

    auto& model = TypeParam::Model::Instance();
    // A round at rest, as the host forwards the game server's record.
    MessageDictionary rest = bingotest::Recover(static_cast<int32_t>(RIZori::RecoverType::Normal), {});
    std::vector<int32_t> cards;
    for (size_t card = 0; card < model.CardNumbers() / 15; ++card)
        for (size_t cell = 0; cell < 15; ++cell)
            cards.push_back(static_cast<int32_t>(18 * (cell / 3) + (3 * card + cell % 3) % 18 + 1));
    rest.Set(RecoverReply::Cards, engine::Any(cards));
    Tormelis::SendDataEventArgs record(rest, 0);
    DummyCore::ProcessPacket().ProcessData(record);
    model.ServerPacketIn(record.dic_Paramater());
    ASSERT_EQ(model.iRecoverType(), RIZori::RecoverType::Normal);
    notices.seen.clear();
    icons->got.clear();
    credit->recovered = 0;
    init->OnNotify(Notification(nullptr, BingoNotice::UI_GP_Init_Finish, engine::Any(true)));
    EXPECT_EQ(notices.Count(BingoNotice::CardsInPlayChanged), 1);
    EXPECT_EQ(notices.Count(BingoNotice::BetChanged), recovers ? 1 : 0);
    EXPECT_EQ(icons->Count("SetBet") > 0, recovers);
    EXPECT_EQ(credit->recovered, recovers ? 1 : 0);
    engine::Object::DestroyImmediate(creditObject);
}

}  // namespace

// ---- the lower panel: its button controller's keys, the information menu, the help ----

namespace {

// What the information menu's volume entry does: the volume a step down the ladder with its
// icon, the icon alone (the volume stays), or nothing.
enum class VolumeEntry { Steps, IconOnly, Nothing };

// The panel's rules as each title's own Parts give them.
struct PanelRules {
    // With no menu open the change-number key asks for new numbers; elsewhere it is the Play
    // key's rule, on the change-number button.
    bool changeNumberKeyAlone;
    // The back key quits the application; elsewhere (no row for it) it goes home through the lobby.
    bool backKeyQuits;
    // The information button opens the help itself, and its menu's entries report nothing.
    bool infoButtonOpensHelp;
    VolumeEntry volumeEntry;
    // The panel is taken away while the help shows, and comes back as the help closes.
    bool helpHidesPanel;
    // Leaving Idle leaves Play and Auto play touchable; leaving every collider as it is.
    bool playStaysOutOfIdle, idleExitKeepsColliders;
    // Auto play's switch takes the Auto play button's touch while it runs.
    bool switchAutoPlayTakesTouch;
    // The extra-ball arrangements out of auto play show Stop (the normal set) and hide it (the
    // buy-or-end set); elsewhere they leave it to auto play's switch.
    bool extraBallSetsMoveStop;
    // The volume toggles set the volume.
    bool togglesSetVolume;
};
constexpr PanelRules PanelRulesOf(GameType title) {
    using V = VolumeEntry;
    switch (title) {
        case GameType::Quenmoor:
        case GameType::Birrolet: return {true, true, false, V::Steps, false, false, false, true, true, true};
        case GameType::Halvane: return {true, true, false, V::Nothing, true, true, false, false, false, true};
        case GameType::Tovenar: return {false, false, true, V::Nothing, false, true, true, true, false, true};
        case GameType::Fennick: return {false, true, false, V::Nothing, true, true, false, true, false, true};
        case GameType::Mirazel: return {false, true, false, V::IconOnly, true, true, false, true, false, false};
        default: return {};
    }
}

template <class T>
class TitlePanel : public bingotest::TitleScene<T> {
protected:
    static constexpr PanelRules kRules = PanelRulesOf(T::kGame);
    static constexpr const char* kInfo = "PBController/GUI/UI_BoardUnder/Button_Info/Info";
    static constexpr const char* kMenu = "PBController/GUI/UI_BoardUnder/Button_Info/Root/";

    // Found also while it is inactive.
    static engine::GameObject* Under() {
        engine::Transform* under = TitlePanel::Controller()->gui->transform()->Find("UI_BoardUnder");
        return under ? under->gameObject() : nullptr;
    }
    static engine::Transform* UnderChild(const std::string& path) {
        const engine::Transform* under = TitlePanel::Controller()->gui->transform()->Find("UI_BoardUnder");
        return under ? under->Find(path) : nullptr;
    }
    static Korvane::Bingo::Common::PopupButton* Info() {
        engine::Transform* info = UnderChild("Button_Info/Info");
        return info ? info->gameObject()->template GetComponent<Korvane::Bingo::Common::PopupButton>() : nullptr;
    }
    static Korvane::Bingo::Common::PopupButtonForDenomUse* Denom() {
        engine::Transform* denom = UnderChild("Button_Denom/Denom");
        return denom ? denom->gameObject()->template GetComponent<Korvane::Bingo::Common::PopupButtonForDenomUse>()
                     : nullptr;
    }
    static bool Touchable(const std::string& path) {
        engine::Transform* button = UnderChild(path);
        auto* collider = button ? button->gameObject()->template GetComponent<engine::Collider>() : nullptr;
        return collider && collider->enabled() && button->gameObject()->activeInHierarchy();
    }
    static float BallSpeed() {
        auto* balls = engine::Object::FindObjectOfType<BallController>();
        return balls ? balls->speed : -1;
    }
    static void PressButtonKey(const char* input) { TitlePanel::PressKey(engine::Input::ButtonKeys(input).front()); }
    // A tap that nothing takes.
    static bool TapFindsNothing(const std::string& path) {
        std::ostringstream printed;
        engine::ConsolePresenter presenter(printed);
        presenter.Execute("tap " + path);
        return printed.str().find("nothing took the tap") != std::string::npos ||
               printed.str().find("no such object") != std::string::npos;
    }
    // A round played from Idle back to Idle, its extra balls refused.
    void PlayARoundToIdle() {
        this->Tap(this->kPlay);
        ASSERT_TRUE(this->FramesUntil([] { return TitlePanel::State() != GameState::Idle; }))
            << bingotest::ConsoleShown();
        ASSERT_TRUE(this->FramesUntil([] {
            return TitlePanel::State() == GameState::PlayExtraBall || TitlePanel::AtIdle();
        })) << bingotest::ConsoleShown();
        if (this->State() == GameState::PlayExtraBall) {
            this->SettleOffer();
            this->Tap(this->kEnd);
            for (int i = 0; i < 8; ++i) engine::Engine::Tick();
            if (this->FreeBallQuestionShown()) this->Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
            ASSERT_TRUE(this->FramesUntil([] { return TitlePanel::AtIdle(); })) << bingotest::ConsoleShown();
        }
    }
};
TYPED_TEST_SUITE(TitlePanel, SceneTitles, TitleName);

// The change-number key at rest: alone it asks for new numbers only where the title gives it the
// button's own rule; with the information menu open it asks in every title (the Play key's rule
// clicks the change-number button); with the denomination menu open it only closes that menu.
TYPED_TEST(TitlePanel, TheChangeNumberKeyAsksForNewNumbersByTheTitlesRule) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* info = this->Info();
    auto* denom = this->Denom();
    ASSERT_TRUE(info && denom);
    bingotest::Recorder notes({BingoNotice::ChangeCards});
    this->PressButtonKey("ChangeNumber");
    EXPECT_EQ(notes.Count(BingoNotice::ChangeCards), this->kRules.changeNumberKeyAlone ? 1 : 0) << "no menu open";
    ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); }));

    notes.seen.clear();
    info->m_bIsOpen = true;
    this->PressButtonKey("ChangeNumber");
    EXPECT_EQ(notes.Count(BingoNotice::ChangeCards), 1) << "the information menu open";
    info->m_bIsOpen = false;
    ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); }));

    notes.seen.clear();
    denom->m_bIsOpen = true;
    this->PressButtonKey("ChangeNumber");
    EXPECT_EQ(notes.Count(BingoNotice::ChangeCards), 0) << "the denomination menu open";
}

// The device's back key in the game quits the application where the title's panel says so;
// Tovenar's panel has no row for it, and the key goes home through the lobby as the shared panel
// has it.
TYPED_TEST(TitlePanel, TheBackKeyQuitsTheApplicationWhereTheTitleSaysSo) {
    using ::Common::Event::EventManager;
    using ::Common::Event::EventTable::LobbyUpdate;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    EventManager::ExInitialize();
    int homes = 0;
    const ::Common::Event::EventCallback home([&homes](const ::Common::Event::EventParam&) { ++homes; });
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, home);
    this->PressKey(engine::KeyCode::Escape);
    EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::Home, home);
    EXPECT_EQ(engine::Application::quitRequested(), this->kRules.backKeyQuits);
    EXPECT_EQ(homes, this->kRules.backKeyQuits ? 0 : 1);
}

// The information menu's speed entry slows the balls a step (1.5 to 0.8, 0.8 to 0.4) and its
// volume entry takes the volume and its icon a step down the ladder (1.0 to 0.5, the third bar
// hidden), the icon alone, or nothing, as the title says; where the information button opens the
// help itself, its menu's entries report nothing.
TYPED_TEST(TitlePanel, TheInformationMenusSpeedAndVolumeEntriesStepByTheTitlesRule) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const PanelRules rules = this->kRules;
    ASSERT_FLOAT_EQ(this->BallSpeed(), 1.5f) << "the game starts at turbo";
    engine::Transform* thirdBar = this->UnderChild("Button_Info/Root/Volume/Value2");
    if (rules.infoButtonOpensHelp) {
        // The menu's entries are not there to tap.
        EXPECT_TRUE(this->TapFindsNothing(std::string(this->kMenu) + "Speed"));
        EXPECT_TRUE(this->TapFindsNothing(std::string(this->kMenu) + "Volume"));
        EXPECT_FLOAT_EQ(this->BallSpeed(), 1.5f);
        return;
    }
    this->Tap(std::string(this->kMenu) + "Speed");
    EXPECT_FLOAT_EQ(this->BallSpeed(), 0.8f);
    this->Tap(std::string(this->kMenu) + "Speed");
    EXPECT_FLOAT_EQ(this->BallSpeed(), 0.4f);
    this->Tap(std::string(this->kMenu) + "Speed");
    EXPECT_FLOAT_EQ(this->BallSpeed(), 0.4f) << "the slowest step stays";

    ASSERT_TRUE(thirdBar);
    engine::AudioListener::SetVolume(1.0f);
    thirdBar->gameObject()->SetActive(true);
    this->Tap(std::string(this->kMenu) + "Volume");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), rules.volumeEntry == VolumeEntry::Steps ? 0.5f : 1.0f);
    EXPECT_EQ(thirdBar->gameObject()->activeSelf(), rules.volumeEntry == VolumeEntry::Nothing);
    engine::AudioListener::SetVolume(1.0f);
}

// The help opened from the information menu (or, where it opens the help itself, from the
// information button): where the title says so the panel goes while the help shows, so none of
// its buttons takes a tap; the help's own Return closes it and brings the panel back.
TYPED_TEST(TitlePanel, TheHelpTakesThePanelAwayWhileItShowsWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const PanelRules rules = this->kRules;
    this->Tap(rules.infoButtonOpensHelp ? std::string(this->kInfo) : std::string(this->kMenu) + "Help");
    ASSERT_EQ(this->HelpLine(), "help: page 1 of 3") << bingotest::ConsoleShown();
    ASSERT_TRUE(this->Controller()->bIsOpenHelp());
    EXPECT_EQ(this->Under()->activeSelf(), !rules.helpHidesPanel);
    if (rules.helpHidesPanel) {
        const int32_t bet = TypeParam::Model::Instance().iBet();
        for (const char* button : {"Button_CardBet/BtnDecreaseBet", "Button_CardCount/BtnSubCard", "Button_AutoPlay"})
            EXPECT_TRUE(this->TapFindsNothing("PBController/GUI/UI_BoardUnder/" + std::string(button))) << button;
        EXPECT_EQ(TypeParam::Model::Instance().iBet(), bet);
    }
    EXPECT_TRUE(this->TapFindsNothing(this->kPlay)) << "no round starts behind the help";
    this->Tap("PBController/GUI/HelpView/HelpButtons/Button_Return");
    EXPECT_EQ(this->HelpLine(), "");
    EXPECT_FALSE(this->Controller()->bIsOpenHelp());
    EXPECT_TRUE(this->Under()->activeSelf());
    EXPECT_TRUE(this->Touchable("Button_Play"));
}

// The information button opens no menu in any title: its tap asks for the help (Tovenar's shows
// its own pictures), its menu's entries sit on the panel for good (Tovenar's as icons that take no
// tap), and nothing a player taps sets the button open (Mirazel's own rule: it is never open). So
// a bet or card-count change at rest closes nothing (no "Click" reaches the button), and the
// change-number key keeps the rule it has with no menu open.
TYPED_TEST(TitlePanel, TheInformationButtonOpensNoMenuForACardOrBetChangeToClose) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* info = this->Info();
    ASSERT_TRUE(info);
    auto* clicks = info->gameObject()->template AddComponent<ClickProbe>();
    this->Tap(this->kInfo);
    if (this->kRules.infoButtonOpensHelp) {
        ASSERT_EQ(this->HelpLine(), "help: page 1 of 3");
        this->Tap("PBController/GUI/HelpView/HelpButtons/Button_Return");
    }
    for (const char* entry : {"Speed", "Volume"})
        if (this->Touchable(std::string("Button_Info/Root/") + entry)) this->Tap(std::string(this->kMenu) + entry);
    EXPECT_FALSE(info->bIsOpen());
    ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); }));
    auto& m = TypeParam::Model::Instance();
    const int32_t bet = m.iBet(), cards = m.iCardCount();
    bingotest::Recorder notes({BingoNotice::BetChanged, BingoNotice::CardsInPlayChanged, BingoNotice::ChangeCards});
    this->Tap("PBController/GUI/UI_BoardUnder/Button_CardBet/BtnIncreaseBet");
    this->Tap("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard");
    EXPECT_EQ(notes.Count(BingoNotice::BetChanged), 1);
    EXPECT_EQ(notes.Count(BingoNotice::CardsInPlayChanged), 1);
    EXPECT_NE(m.iBet(), bet);
    EXPECT_NE(m.iCardCount(), cards);
    EXPECT_EQ(clicks->clicks, 0) << "nothing to close";
    EXPECT_FALSE(info->bIsOpen());
    ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); }));
    this->PressButtonKey("ChangeNumber");
    EXPECT_EQ(notes.Count(BingoNotice::ChangeCards), this->kRules.changeNumberKeyAlone ? 1 : 0);
    EXPECT_EQ(clicks->clicks, 0);
}

// Keeps the cash-out messages that reach the GUI object.
class CashOutProbe : public engine::Behaviour {
public:
    void Cashout() { ++cashouts; }
    void CashOut() { ++cashOuts; }
    int cashouts = 0, cashOuts = 0;
};

}  // namespace

ENGINE_TYPE(CashOutProbe, "Tests.CashOutProbe") {
    type.Base<engine::Behaviour>().Method("Cashout", &CashOutProbe::Cashout).Method("CashOut", &CashOutProbe::CashOut);
}

namespace {

// The information menu's Return entry: no title's panel carries it, and were an entry to report
// it, Quenmoor's, Birrolet's, Halvane's, Fennick's and Mirazel's panels send "Cashout", which no
// part of theirs answers, while Tovenar's information button reports no entry at all, so its
// panel's rule (the credit controller's "CashOut") is never reached. No title cashes out.
TYPED_TEST(TitlePanel, TheInformationMenusReturnCashesNothingOut) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* info = this->Info();
    ASSERT_TRUE(info);
    EXPECT_FALSE(this->UnderChild("Button_Info/Root/Return"));
    auto* probe = this->Controller()->gui->template AddComponent<CashOutProbe>();
    const uint64_t credit = this->Meters()->_credit;
    info->ButtonClicked(ButtonMessage::Return);
    EXPECT_EQ(probe->cashouts, this->kRules.infoButtonOpensHelp ? 0 : 1);
    EXPECT_EQ(probe->cashOuts, 0);
    EXPECT_EQ(this->Meters()->_credit, credit);
    EXPECT_TRUE(this->AtIdle());
}

// The information button takes a tap at every rest, not only before the first round: Idle's entry
// gives it its touch back after the round's deal took it.
TYPED_TEST(TitlePanel, TheInformationButtonTakesATapAgainAtTheRestAfterARound) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    EXPECT_TRUE(this->Touchable("Button_Info/Info"));
    ASSERT_NO_FATAL_FAILURE(this->PlayARoundToIdle());
    EXPECT_TRUE(this->Touchable("Button_Info/Info")) << bingotest::ConsoleShown();
    this->Tap(this->kInfo);
}

// Where the round's states, the lower panel's view and Idle's entry meet, the panel's touch as each
// title's own states give it: the deal rests the information button (Quenmoor, Birrolet, Halvane,
// and Fennick, whose panel lists it with the buttons a round's start rests; Tovenar's and
// Mirazel's deals leave it), the extra-ball phase gives it back in every title and leaves Change
// number where leaving Idle put it (Tovenar keeps every collider; Halvane's and Fennick's end of
// the deal gives their listed buttons back); the rest after a round arms the whole panel again,
// and without money Idle's entry takes Auto play (all but Fennick) and the denomination
// (Quenmoor, Birrolet, Halvane) away, while auto play's end of its run for want of credit gives
// Play its touch in every title.
struct SeamRow {
    bool dealRestsInfo, extraKeepsChangeNumber, poorDimsAutoPlay, poorDimsDenom;
};
constexpr SeamRow SeamRowOf(GameType title) {
    switch (title) {
        case GameType::Halvane: return {true, true, true, true};
        case GameType::Tovenar: return {false, true, true, false};
        case GameType::Fennick: return {true, true, false, false};
        case GameType::Mirazel: return {false, false, true, false};
        default: return {true, false, true, true};
    }
}

TYPED_TEST(TitlePanel, TheRoundsStatesThePanelViewAndIdlesEntryLeaveThePanelInTouchByTheTitlesRule) {
    const SeamRow row = SeamRowOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    std::vector<std::string> panel{"Button_Play",
                                   "Button_AutoPlay",
                                   "Button_ChangeNumber",
                                   "Button_Info/Info",
                                   "Button_Denom/Denom",
                                   "Button_CardBet/BtnIncreaseBet",
                                   "Button_CardBet/BtnDecreaseBet",
                                   "Button_CardCount/BtnAddCard",
                                   "Button_CardCount/BtnSubCard"};
    if (!this->kRules.infoButtonOpensHelp) panel.push_back("Button_Info/Root/Help");
    bool offered = false;
    for (int round = 0; round < 12 && !offered; ++round) {
        this->Tap(this->kPlay);
        ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::State() == GameState::DealingBall; }))
            << bingotest::ConsoleShown();
        EXPECT_EQ(this->Touchable("Button_Info/Info"), !row.dealRestsInfo) << "the deal, round " << round;
        ASSERT_TRUE(this->FramesUntil([] {
            return TitlePanel<TypeParam>::State() == GameState::PlayExtraBall || TitlePanel<TypeParam>::AtIdle();
        })) << bingotest::ConsoleShown();
        if (this->State() == GameState::PlayExtraBall) {
            offered = true;
            this->SettleOffer();
            EXPECT_TRUE(this->Touchable("Button_Info/Info")) << "the extra-ball phase";
            EXPECT_EQ(this->Touchable("Button_ChangeNumber"), row.extraKeepsChangeNumber) << "the extra-ball phase";
            EXPECT_TRUE(this->Touchable("Button_End"));
            this->Tap(this->kEnd);
            for (int i = 0; i < 8; ++i) engine::Engine::Tick();
            if (this->FreeBallQuestionShown()) this->Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
            ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); })) << bingotest::ConsoleShown();
        }
        for (const std::string& button : panel)
            EXPECT_TRUE(this->Touchable(button)) << button << " at the rest after round " << round;
    }
    EXPECT_TRUE(offered) << "no round offered extra balls";

    this->Close();
    ASSERT_TRUE(this->OpenAtIdle(0)) << bingotest::ConsoleShown();
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::Idle);
    ASSERT_TRUE(this->FramesUntil([] { return TitlePanel<TypeParam>::AtIdle(); }, 40));
    EXPECT_TRUE(this->Touchable("Button_Play")) << "without money";
    EXPECT_EQ(this->Touchable("Button_AutoPlay"), !row.poorDimsAutoPlay) << "without money";
    EXPECT_EQ(this->Touchable("Button_Denom/Denom"), !row.poorDimsDenom) << "without money";
    EXPECT_TRUE(this->Touchable("Button_Info/Info")) << "without money";
}

// Who gives the panel its touch back at Idle: the lower panel's view as Idle is entered, or
// (Halvane; Fennick, also for its information button) Idle's "SwitchButtons" over the buttons the
// panel lists, those leaving Idle took.
struct IdleRearm {
    bool viewArmsColliders, viewArmsInfo;
    std::vector<std::string> listed;
};
IdleRearm IdleRearmOf(GameType title) {
    const std::vector<std::string> cards{"Button_CardCount/BtnAddCard", "Button_CardCount/BtnSubCard",
                                         "Button_CardCount/BtnAllCard", "Button_ChangeNumber"};
    switch (title) {
        case GameType::Halvane: return {false, true, cards};
        case GameType::Fennick: {
            std::vector<std::string> listed = cards;
            listed.push_back("Button_Info/Info");
            return {false, false, listed};
        }
        default: return {true, true, {}};
    }
}

// The lower panel's view as Idle is left: Play and Auto play keep their touch where the title
// says so, every other listed button loses it, or (Tovenar) the colliders are left as they are
// and only the faces change. Entering Idle again gives the touch back, by the view or by the
// panel's list.
TYPED_TEST(TitlePanel, LeavingIdleTakesThePanelsTouchAndIdleGivesItBackByTheTitlesRule) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const PanelRules rules = this->kRules;
    const IdleRearm rearm = IdleRearmOf(TypeParam::kGame);
    auto* view = this->Under()->template GetComponent<UIUnderController>();
    auto* panel = this->Under()->template GetComponent<ButtonController>();
    ASSERT_TRUE(view && panel);
    EXPECT_EQ(view->turns.idleEntryArmsColliders, rearm.viewArmsColliders);
    EXPECT_EQ(view->turns.idleEntryArmsInfo, rearm.viewArmsInfo);
    EXPECT_EQ(panel->SwitchButtonNames, rearm.listed);
    view->StateExit(GameState::Idle);
    view->StateExit(GameState::DealingBall);
    for (const char* name : {"Button_Play", "Button_AutoPlay"})
        EXPECT_EQ(this->Touchable(name), rules.playStaysOutOfIdle) << name;
    for (const char* name : {"Button_ChangeNumber", "Button_CardCount/BtnAddCard"})
        EXPECT_EQ(this->Touchable(name), rules.idleExitKeepsColliders) << name;
    EXPECT_FALSE(this->Touchable("Button_Info/Info"));
    view->StateEnter(GameState::Idle);
    EXPECT_EQ(this->Touchable("Button_ChangeNumber"), rules.idleExitKeepsColliders || rearm.viewArmsColliders);
    EXPECT_EQ(this->Touchable("Button_Info/Info"), rearm.viewArmsInfo);
    this->Controller()->gui->SendMessage("SwitchButtons", engine::Any(true));
    for (const char* name : {"Button_Play", "Button_AutoPlay", "Button_ChangeNumber", "Button_CardCount/BtnAddCard",
                             "Button_CardCount/BtnSubCard", "Button_Info/Info"})
        EXPECT_TRUE(this->Touchable(name)) << name;
}

// The panel operations the states ask for, on the title's shipped panel: auto play's switch shows
// Stop and takes Auto play's touch where the title says so; the extra-ball arrangements out of
// auto play show and hide Stop where the title's do, or leave it; a volume toggle sets the volume
// where the title's does.
TYPED_TEST(TitlePanel, ThePanelOperationsTreatAutoPlayStopAndTheTogglesByTheTitlesRule) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const PanelRules rules = this->kRules;
    auto* panel = this->Under()->template GetComponent<ButtonController>();
    engine::GameObject* stop = this->UnderChild("Button_Stop")->gameObject();
    ASSERT_TRUE(panel && stop);
    ASSERT_TRUE(this->Touchable("Button_AutoPlay"));
    panel->SwitchAutoPlay(true);
    EXPECT_TRUE(stop->activeSelf());
    EXPECT_EQ(this->Touchable("Button_AutoPlay"), !rules.switchAutoPlayTakesTouch);
    panel->SwitchAutoPlay(false);
    EXPECT_FALSE(stop->activeSelf());
    EXPECT_TRUE(this->Touchable("Button_AutoPlay"));

    ASSERT_FALSE(this->Controller()->bIsAutoPlay());
    panel->ControllerExtraBallAndCancelButton(false);
    EXPECT_EQ(stop->activeSelf(), rules.extraBallSetsMoveStop) << "the normal set";
    stop->SetActive(true);
    panel->ControllerExtraBallAndCancelButton(true);
    EXPECT_EQ(stop->activeSelf(), !rules.extraBallSetsMoveStop) << "the buy-or-end set";
    panel->ControllerExtraBallAndCancelButton(false);
    stop->SetActive(false);

    engine::AudioListener::SetVolume(1.0f);
    panel->ToggleClicked(std::make_shared<Korvane::Bingo::Common::ToggleButtonMessageStruct>(
        1, Korvane::Bingo::Common::ButtonMessage::Volume2));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), rules.togglesSetVolume ? 0.6f : 1.0f);
    engine::AudioListener::SetVolume(1.0f);
}

}  // namespace

namespace {

// The ball set as each title's scene sets it up: the moment the wild ball tells the GUI, which
// steps silence the card module's alert (the wild ball's show, the purchase, the squeeze and the
// announcements of a bought ball) and whether the next price gives it back, and the squeeze-bonus
// hint: Quenmoor's, Birrolet's and Halvane's sets carry it, Halvane's only while a card can still
// complete its BigCross (17) or SuperSquare (19); Tovenar's, Fennick's and Mirazel's have none.
struct BallSetRow {
    bool wildTellsGuiFirst, wildSilences, purchaseSilences, revealSilences, offerRestores;
    bool hint;
    std::vector<int32_t> hintBonusPatterns;
};
BallSetRow BallSetRowOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor:
        case GameType::Birrolet: return {false, true, false, true, true, true, {}};
        case GameType::Halvane: return {false, true, false, true, true, true, {17, 19}};
        case GameType::Tovenar: return {true, false, true, false, true, false, {}};
        case GameType::Fennick: return {true, true, false, false, false, false, {}};
        default: return {true, true, false, true, true, false, {}};
    }
}

// Notes the "WildBall" the GUI is told.
class WildBallProbe : public engine::Behaviour {
public:
    void WildBall() { ++told; }
    int told = 0;
};

template <class T>
class TitleBallSet : public bingotest::TitleScene<T> {};
TYPED_TEST_SUITE(TitleBallSet, SceneTitles, TitleName);

TYPED_TEST(TitleBallSet, TheBallSetCarriesTheTitlesRules) {
    const BallSetRow row = BallSetRowOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* balls = this->Controller()->BallSet->template GetComponent<BallController>();
    ASSERT_TRUE(balls);
    const BallSetRules& rules = balls->rules;
    EXPECT_EQ(rules.wildBallTellsGuiFirst, row.wildTellsGuiFirst);
    EXPECT_EQ(rules.wildBallSilencesAlert, row.wildSilences);
    EXPECT_EQ(rules.purchaseSilencesAlert, row.purchaseSilences);
    EXPECT_EQ(rules.revealSilencesAlert, row.revealSilences);
    EXPECT_EQ(rules.offerRestoresAlert, row.offerRestores);
    EXPECT_EQ(static_cast<bool>(balls->SqueezeBonusDecorator), row.hint);
    EXPECT_EQ(rules.hintBonusPatterns, row.hintBonusPatterns);
    EXPECT_EQ(this->Controller()->BallSet->transform()->Find("SqueezeBonusDecorator") != nullptr, row.hint);
}

// The wild ball's show tells the GUI "WildBall" (the best-number prompt and the frame's hide
// follow it) as it starts in Tovenar, Fennick and Mirazel, and only when its full-screen sequence
// has ended in Quenmoor, Birrolet and Halvane; once in each.
TYPED_TEST(TitleBallSet, TheWildBallTellsTheGuiAtTheTitlesMoment) {
    const BallSetRow row = BallSetRowOf(TypeParam::kGame);
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* balls = this->Controller()->BallSet->template GetComponent<BallController>();
    ASSERT_TRUE(balls && balls->wildBallTextAnimation);
    auto* gui = this->Controller()->gui->template AddComponent<WildBallProbe>();
    BallEnterData wild;
    wild.id = 30;
    wild.number = 100;
    balls->gameObject()->SendMessage("SetWildBall", engine::Any(wild));
    ASSERT_TRUE(balls->IsWildPlaying());
    EXPECT_EQ(gui->told, row.wildTellsGuiFirst ? 1 : 0) << "as the show starts";
    engine::Engine::Tick();
    EXPECT_FALSE(balls->wildBallTextAnimation->IsPlaying()) << "the full-screen show still runs";
    EXPECT_EQ(gui->told, row.wildTellsGuiFirst ? 1 : 0);
    ASSERT_TRUE(this->FramesUntil([&] { return balls->wildBallTextAnimation->IsPlaying(); }, 40));
    EXPECT_EQ(gui->told, 1) << "once the full-screen show has ended";
    balls->BallStandBy();
}

}  // namespace

ENGINE_TYPE(WildBallProbe, "Tests.WildBallProbe") {
    type.Base<engine::Behaviour>().Method("WildBall", &WildBallProbe::WildBall);
}

namespace {

// The jackpot, frame, message and credit views as each title's Part gives them: a row per title.
struct ViewRow {
    // Credit meters: the win waiting and the final win keep every digit; a second press plays the
    // end sound; the machine lock holds the count; the deal press and the presses that end the
    // extra balls and take the win take the frame down.
    bool restingWinEvery, finishEndSound, lockHoldsCount, dealHidesFrame, endHidesFrame;
    // Frame: the many-card set at every count; the possible-win level clip.
    bool manyCardFrames, possibleLevel;
    // Message board: an untimed message ends the game; the black cover silences the game (Halvane's
    // board asks the button bar, whose mute does nothing there).
    bool showEndsGame, coverMutes;
    // Message hub: a round's start and the best-number prompt take the frame down.
    bool roundStartHidesFrame, wildBallHidesFrame;
    // Jackpot meters: the ticker's move-in ends its show; the pool meters lock on every target
    // digit, leading zeros included; a blackout win raises the board.
    bool moveInEndsTicker, lockLeadingZeros, blackoutShow;
};
constexpr ViewRow ViewRowOf(GameType title) {
    switch (title) {
        case GameType::Quenmoor:
            return {false, false, true, true, false, false, true, true, true, false, false, false, false, true};
        case GameType::Birrolet:
            return {false, false, true, false, false, false, true, true, true, false, false, false, false, false};
        case GameType::Halvane:
            return {false, true, false, true, false, false, true, false, false, false, false, false, false, true};
        case GameType::Tovenar:
            return {false, false, true, true, true, false, true, true, true, true, true, true, true, false};
        case GameType::Fennick:
            return {false, false, false, true, true, true, false, false, false, true, true, true, false, true};
        default: return {true, false, true, true, true, true, false, false, false, true, true, true, false, true};
    }
}

template <class T>
class TitleViews : public bingotest::TitleScene<T> {
protected:
    static constexpr ViewRow kRow = ViewRowOf(T::kGame);
    static FrameController* Frame() { return TitleViews::Controller()->gui->template GetComponent<FrameController>(); }
    // Frames of the layout the title shows at four cards.
    static const std::vector<engine::Ref<engine::GameObject>>& ShownFrames(const FrameController& frame) {
        return frame.rules.manyCardFramesAlways ? frame.m_ary_goWonAndPossible_20 : frame.m_ary_goWonAndPossible_4;
    }
    static bool FramesUp(const FrameController& frame) {
        const auto& frames = ShownFrames(frame);
        return !frames.empty() && frames[0] && frames[0]->activeSelf();
    }
};
TYPED_TEST_SUITE(TitleViews, SceneTitles, TitleName);

TYPED_TEST(TitleViews, TheViewsCarryTheTitlesRules) {
    const ViewRow row = this->kRow;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    const CreditMeterRules& meters = this->Meters()->rules;
    EXPECT_EQ(meters.restingWinKeepsEveryDigit, row.restingWinEvery);
    EXPECT_EQ(meters.finishPlaysEndSound, row.finishEndSound);
    EXPECT_EQ(meters.countHoldsOnMachineLock, row.lockHoldsCount);
    EXPECT_EQ(meters.spinHidesFrameToDeal, row.dealHidesFrame);
    EXPECT_EQ(meters.spinHidesFrameToEnd, row.endHidesFrame);
    ASSERT_TRUE(this->Frame());
    EXPECT_EQ(this->Frame()->rules.manyCardFramesAlways, row.manyCardFrames);
    EXPECT_EQ(this->Frame()->rules.showsPossibleLevel, row.possibleLevel);
    const auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->rules.showEndsGame, row.showEndsGame);
    const auto* hub = this->Controller()->gui->template GetComponent<SymbolMessageController>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->rules.roundStartHidesFrame, row.roundStartHidesFrame);
    EXPECT_EQ(hub->rules.wildBallHidesFrame, row.wildBallHidesFrame);
    const auto* jackpot = engine::Object::FindObjectOfType<JackpotController>();
    ASSERT_TRUE(jackpot);
    EXPECT_EQ(jackpot->moveInEndsTicker, row.moveInEndsTicker);
    const auto pools = engine::Object::FindObjectsOfType<Korvane::Bingo::Common::GUIScore>();
    ASSERT_FALSE(pools.empty());
    for (const auto* pool : pools)
        EXPECT_EQ(pool->lockDigitsWithLeadingZeros, row.lockLeadingZeros) << pool->gameObject()->name();
    EXPECT_EQ(this->Controller()->BallSet->template GetComponent<BallController>()->rules.playsBlackoutShow,
              row.blackoutShow);
}

// The Play press that ends the extra balls takes the won-and-possible frame down in Tovenar,
// Fennick and Mirazel; the frame shows its figures, with the level of bet against possible win
// where the title's frame has one, in the many-card set where the title's four-card set is unused.
TYPED_TEST(TitleViews, TheFrameShowsTheOfferAndAPressEndingItTakesTheFrameDownWhereTheTitleSaysSo) {
    const ViewRow row = this->kRow;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->PlayToAnOffer()) << bingotest::ConsoleShown();
    this->SettleOffer();
    FrameController* frame = this->Frame();
    ASSERT_TRUE(frame);
    // Quenmoor's, Birrolet's and Halvane's ball sets do not tell their frame.
    frame->NormalBallOver();
    // The bet meter mid-count and grouped: the level weighs the model's bet, a tenth of the
    // possible win, below the second threshold (0.2) and not the first (0.05).
    engine::Transform* bet = this->Controller()->gui->transform()->Find("Bet");
    ASSERT_TRUE(bet);
    bet->gameObject()->template GetComponent<engine::TextMesh>()->text = "1,000";
    const int32_t possible = TypeParam::Model::Instance().iBet() * 10;
    MessageDictionary record;
    record.Set(ProtocolFields::uiPossible, engine::Any(possible));
    record.Set(ProtocolFields::uiCardWin, engine::Any(int32_t{25}));
    frame->HU_Number(record);
    EXPECT_EQ(frame->level(), row.possibleLevel ? 1 : 0);
    ASSERT_TRUE(this->FramesUp(*frame)) << "the offer shows the frame";
    const auto& unused = row.manyCardFrames ? frame->m_ary_goWonAndPossible_4 : frame->m_ary_goWonAndPossible_20;
    for (const auto& object : unused) EXPECT_FALSE(object->activeSelf());
    auto* clips = this->ShownFrames(*frame)[0]->template GetComponent<engine::Animation>();
    ASSERT_TRUE(clips);
    bool levelPlays = false;
    for (const char* clip : {"PossibleLevel0", "PossibleLevel1", "PossibleLevel2"})
        levelPlays |= clips->IsPlaying(clip);
    EXPECT_EQ(levelPlays, row.possibleLevel);
    engine::Transform* text = this->ShownFrames(*frame)[0]->transform()->Find("Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->gameObject()->template GetComponent<engine::TextMesh>()->text, std::to_string(possible));
    this->Meters()->Spin();
    EXPECT_EQ(this->FramesUp(*frame), !row.endHidesFrame);
}

// The Play press that asks for the deal takes the frame down, except in Birrolet.
TYPED_TEST(TitleViews, APressAskingForTheDealTakesTheFrameDownWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    FrameController* frame = this->Frame();
    ASSERT_TRUE(frame);
    frame->SwitchLayoutByCount(4);
    ASSERT_TRUE(this->FramesUp(*frame));
    this->Meters()->Spin();
    EXPECT_EQ(this->FramesUp(*frame), !this->kRow.dealHidesFrame);
}

// Records the title effects the meters ask for.
class EffectRecorder : public ITitleSounds {
public:
    void PlayEffect(TitleEffect effect) override { played.push_back(effect); }
    void StopMusic() override {}
    std::vector<TitleEffect> played;
};

// The win count under the machine lock, the second press that finishes it, and the digits of the
// win that waits and of the final win.
TYPED_TEST(TitleViews, TheWinCountKeepsTheTitlesLockSoundAndDigits) {
    const ViewRow row = this->kRow;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    CreditController* meters = this->Meters();
    ASSERT_TRUE(meters && meters->win);
    meters->AutoTakeWin = false;
    meters->_credit = 1000;
    meters->_loan = 0;
    meters->Win(123456789);
    engine::Engine::Tick();
    EXPECT_EQ(meters->win->text(),
              row.restingWinEvery || !meters->rules.countInSinglePrecision ? Every(123456789) : Single(123456789))
        << "the win waiting";
    meters->TakeWin();
    PBController::SetMachineLock(true);
    const uint64_t held = meters->_credit;
    engine::Engine::Tick();
    EXPECT_EQ(meters->_credit == held, row.lockHoldsCount) << "under the lock";
    PBController::SetMachineLock(false);
    ITitleSounds* before = ITitleSounds::Current();
    EffectRecorder effects;
    ITitleSounds::Register(&effects);
    meters->TakeWin();
    ITitleSounds::Register(before);
    EXPECT_EQ(std::count(effects.played.begin(), effects.played.end(), TitleEffect::ScoringEnd),
              row.finishEndSound ? 1 : 0);
    EXPECT_EQ(meters->_credit, 123457789u);
    meters->rollingSpeed = 2'000'000'000;
    meters->Win(123456789);
    meters->TakeWin();
    ASSERT_TRUE(this->FramesUntil([&] { return meters->state() == CreditState::None; }, 600));
    EXPECT_EQ(meters->win->text(),
              row.restingWinEvery || !meters->rules.countInSinglePrecision ? Every(123456789) : Single(123456789))
        << "the final win once counted";
    meters->CancelInvoke();
}

// The use-winnings question, and the free-ball question where the title asks it (Halvane, Fennick,
// Mirazel), dim Change number with Play and the information button in Tovenar, Fennick and
// Mirazel, and the answers light all three again; the other titles leave Change number be.
TYPED_TEST(TitleViews, TheExtraBallQuestionsDimTheTitlesButtons) {
    constexpr bool kChangeNumber = TypeParam::kGame == GameType::Tovenar || TypeParam::kGame == GameType::Fennick ||
                                   TypeParam::kGame == GameType::Mirazel;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    CreditController* meters = this->Meters();
    EXPECT_EQ(meters->rules.offerDialogsTakeChangeNumber, kChangeNumber);
    auto* panel = this->Controller()
                      ->gui->transform()
                      ->Find("UI_BoardUnder")
                      ->gameObject()
                      ->template GetComponent<ButtonController>();
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->IsDimmed("Button_ChangeNumber"));
    meters->UseWinning(100);
    EXPECT_TRUE(panel->IsDimmed("Button_Play"));
    EXPECT_EQ(panel->IsDimmed("Button_ChangeNumber"), kChangeNumber);
    meters->UseWinningNo();
    EXPECT_FALSE(panel->IsDimmed("Button_Play"));
    EXPECT_FALSE(panel->IsDimmed("Button_ChangeNumber"));
    if (this->FreeBallQuestion()) {
        ASSERT_TRUE(this->PanelColliderOn("Button_ChangeNumber"));
        meters->ShowFreeBallCancelDialog();
        EXPECT_FALSE(this->PanelColliderOn("Button_Play"));
        EXPECT_FALSE(this->PanelColliderOn("Button_Info/Info"));
        EXPECT_EQ(this->PanelColliderOn("Button_ChangeNumber"), !kChangeNumber) << "the free-ball question";
        meters->FreeBallCancelNo();
        for (const char* button : {"Button_Play", "Button_Info/Info", "Button_ChangeNumber"})
            EXPECT_TRUE(this->PanelColliderOn(button)) << button << " after No";
    }
    // Asked while a win waits, the question brings the win meter to the win in the title's digits.
    meters->AutoTakeWin = false;
    meters->Win(123456789);
    meters->UseWinning(100);
    const bool single = meters->rules.countInSinglePrecision || meters->rules.finishShowsWinInSinglePrecision;
    EXPECT_EQ(meters->win->text(), single ? Single(123456789) : Every(123456789));
    meters->UseWinningNo();
}

// A cash-out leaves the credit meter at 0 in Tovenar, Fennick and Mirazel, at the model's credit
// elsewhere.
TYPED_TEST(TitleViews, ACashOutShowsTheTitlesCredit) {
    constexpr bool kEmpties = TypeParam::kGame == GameType::Tovenar || TypeParam::kGame == GameType::Fennick ||
                              TypeParam::kGame == GameType::Mirazel;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    CreditController* meters = this->Meters();
    EXPECT_EQ(meters->rules.cashOutEmptiesCredit, kEmpties);
    meters->CashOut();
    EXPECT_EQ(meters->_credit, kEmpties ? 0u : TypeParam::Model::Instance().TotalCredit());
    EXPECT_EQ(meters->credit->text(), Every(meters->_credit));
}

// The mini game's black cover silences the game where the title's board asks the button bar to.
TYPED_TEST(TitleViews, TheBlackCoverSilencesTheGameWhereTheTitleSaysSo) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board && board->MiniGameBlackScene);
    engine::AudioListener::SetVolume(1.0f);
    board->ControlMiniGameBlackScene(true);
    EXPECT_TRUE(board->MiniGameBlackScene->activeSelf());
    EXPECT_EQ(engine::AudioListener::volume() == 0.0f, this->kRow.coverMutes);
    board->ControlMiniGameBlackScene(false);
    EXPECT_FALSE(board->MiniGameBlackScene->activeSelf());
    engine::AudioListener::SetVolume(1.0f);
}

// Notes the lobby's "GameDisconnect".
class LobbyProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++told; }
    int told = 0;
};

// Two rules every title keeps, and the one that differs: an untimed message
// ends the game where the title's board says so; a timed one never does (its notice is a
// reminder after which the flow plays on); and an untimed message shown while a timed one counts
// down stays up, so a lock notice never vanishes while the machine is still locked.
TYPED_TEST(TitleViews, TheBoardEndsTheGameOnlyForAnUntimedMessageAndKeepsItUp) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board && board->tmTitle);
    engine::GameObject* lobby = engine::GameObject::Create("LobbyController");
    auto* probe = lobby->AddComponent<LobbyProbe>();
    int idled = 0;
    const engine::Delegate<void()> onIdle([&idled] { ++idled; });
    board->OnIdleEvent.Add(onIdle);
    board->Show("Reminder", "A notice", 1.5f);
    EXPECT_EQ(probe->told, 0) << "a reminder passes";
    board->Show("System Lock", "Over Credit Limit");
    EXPECT_EQ(probe->told, this->kRow.showEndsGame ? 1 : 0);
    ASSERT_FALSE(this->FramesUntil([&] { return idled > 0; }, 200)) << "the lock notice went idle";
    EXPECT_EQ(board->tmTitle->text, "System Lock");
    board->Idle();
    EXPECT_EQ(idled, 1);
    board->OnIdleEvent.Remove(onIdle);
    engine::Object::DestroyImmediate(lobby);
}

// A blackout win raises the board where the title has a blackout show, and its ticker's move-in
// ends the ticker's show where the title's panel has that clip end.
TYPED_TEST(TitleViews, TheBlackoutBoardAndTheTickerFollowTheTitlesRules) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* balls = this->Controller()->BallSet->template GetComponent<BallController>();
    auto* board = engine::Object::FindObjectOfType<BlackoutJackpotBingo>();
    ASSERT_TRUE(balls && board && board->WinnderBoard);
    board->HitBlackoutJackpot(5000);
    balls->PlayBlackoutJackpot();
    auto* clips = board->WinnderBoard->template GetComponent<engine::Animation>();
    ASSERT_TRUE(clips);
    EXPECT_EQ(clips->IsPlaying("jackpotWinnerUp"), this->kRow.blackoutShow);
    board->StopBlackoutJackot();
    auto* jackpot = engine::Object::FindObjectOfType<JackpotController>();
    ASSERT_TRUE(jackpot);
    jackpot->BrocastHitJackPotInfo();
    jackpot->MoveInDone();
    EXPECT_EQ(jackpot->m_bShowHit, !this->kRow.moveInEndsTicker);
}

// A wild ball waiting for its number: Tovenar's, Fennick's and Mirazel's wait takes Change number
// out of touch until the ball is placed, and a credit change meanwhile takes the won-and-possible
// frame down; Quenmoor's, Birrolet's and Halvane's leave both be.
TYPED_TEST(TitleViews, TheWildBallsWaitRestsChangeNumberAndACreditChangeHidesTheFrameWhereTheTitleSaysSo) {
    constexpr bool kRests = TypeParam::kGame == GameType::Tovenar || TypeParam::kGame == GameType::Fennick ||
                            TypeParam::kGame == GameType::Mirazel;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    ASSERT_TRUE(this->PlayToAnOffer()) << bingotest::ConsoleShown();
    this->SettleOffer();
    const auto& flow = TypeParam::Model::Instance().TitlePanelFlow();
    EXPECT_EQ(flow.wildBallWaitDims,
              kRests ? std::vector<std::string>{"Button_ChangeNumber"} : std::vector<std::string>{});
    EXPECT_EQ(flow.wildBallCreditHidesFrame, kRests);
    auto* panel = this->Controller()
                      ->gui->transform()
                      ->Find("UI_BoardUnder")
                      ->gameObject()
                      ->template GetComponent<ButtonController>();
    FrameController* frame = this->Frame();
    ASSERT_TRUE(panel && frame);
    ASSERT_FALSE(panel->IsDimmed("Button_ChangeNumber"));
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::WaitingForChooseWildBall);
    ASSERT_EQ(this->State(), GameState::WaitingForChooseWildBall);
    EXPECT_EQ(panel->IsDimmed("Button_ChangeNumber"), kRests);
    frame->SwitchLayoutByCount(1);
    ASSERT_TRUE(this->FramesUp(*frame));
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CreditChanged);
    EXPECT_EQ(this->FramesUp(*frame), !kRests) << "after a credit change";
    this->Controller()->Machine()->ChangeCurrentStateTo(GameState::PlayExtraBall);
    EXPECT_FALSE(panel->IsDimmed("Button_ChangeNumber")) << "the wait over";
}

// The question about a wild-ball number that is not the best shows the ball's picture on the
// dialog's "ChooseNumber" in every title: the number's two digits, or its column's big ball on the
// dialog that writes the number beside it.
TYPED_TEST(TitleViews, TheNotBestNumberQuestionShowsTheBallsPicture) {
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::GameObject* object = engine::GameObject::Find("PBController/GUI/Dialog/NonBestNumberDialog");
    ASSERT_TRUE(object);
    auto* dialog = object->template GetComponent<NonBestNumberDialogController>();
    ASSERT_TRUE(dialog);
    const bool column = dynamic_cast<NonBestNumberDialogControllerMk2*>(dialog) != nullptr;
    dialog->UsingDialog({"2", "7"});
    ASSERT_TRUE(dialog->enabled());
    EXPECT_EQ(dialog->BallSpriteName(), column ? "BigBall_B" : "07");
    ASSERT_TRUE(dialog->ballSpr());
    EXPECT_TRUE(dialog->ballSpr()->gameObject()->activeInHierarchy());
    ASSERT_TRUE(dialog->ballSpr()->sprite());
    EXPECT_EQ(dialog->ballSpr()->sprite()->name, dialog->BallSpriteName());
}

// The titles with a bonus scene (Quenmoor, Birrolet, Halvane) have a top bar, which steps aside
// while the bonus scene shows and comes back with the base game; the others have none.
TYPED_TEST(TitleViews, TheTopBarStepsAsideForTheBonusSceneWhereTheTitleHasOne) {
    constexpr bool kHasTopBar = TypeParam::kGame == GameType::Quenmoor || TypeParam::kGame == GameType::Birrolet ||
                                TypeParam::kGame == GameType::Halvane;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    engine::Transform* top = this->Controller()->gui->transform()->Find("UI_BoardTop");
    ASSERT_EQ(top != nullptr, kHasTopBar);
    if (!top) return;
    ASSERT_TRUE(top->gameObject()->template GetComponent<Korvane::Bingo::Client::UITopController>());
    const float home = top->position().x;
    this->Controller()->InstantChangeScene(Korvane::Bingo::Common::SCENE_ID::BONUS);
    EXPECT_FLOAT_EQ(top->position().x, home + 1600);
    this->Controller()->InstantChangeScene(Korvane::Bingo::Common::SCENE_ID::BASE);
    EXPECT_FLOAT_EQ(top->position().x, home);
}

// A won pattern's light at the rest after a round (Idle's entry tells the panel to stop its
// blink): Fennick's and Mirazel's panels only start the blink's cycle again, so the light goes on
// blinking; the other titles' hold it lit.
TYPED_TEST(TitleViews, AWonPatternsLightAtTheRestBlinksOnOrHoldsLitByTheTitlesRule) {
    constexpr bool kBlinksOn = TypeParam::kGame == GameType::Fennick || TypeParam::kGame == GameType::Mirazel;
    ASSERT_TRUE(this->OpenAtIdle(1000000)) << bingotest::ConsoleShown();
    auto* panel = engine::Object::FindObjectOfType<PatternIconController>();
    ASSERT_TRUE(panel && panel->blinkAnimation && !panel->lights.empty());
    EXPECT_EQ(panel->stopBlinkRestartsCycle, kBlinksOn);
    panel->Toggle(0);
    engine::Renderer* light = panel->lights[0].Get();
    ASSERT_TRUE(light);
    this->Controller()->gui->SendMessage("PatternsStopBlink");
    int lit = 0, dark = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine::Engine::Tick();
        ++(light->enabled() ? lit : dark);
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(dark > 0, kBlinksOn) << lit << " frames lit, " << dark << " dark";
    EXPECT_EQ(light->gameObject()->name(), "Backlight");
}

}  // namespace

ENGINE_TYPE(LobbyProbe, "Tests.LobbyProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &LobbyProbe::GameDisconnect);
}
