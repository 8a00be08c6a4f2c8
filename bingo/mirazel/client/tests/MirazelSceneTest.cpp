// The shipped Mirazel scene over the real host: a round on the seeded real server paid once with
// the model, the host and the meter on one credit; the pause before the extra-ball phase on the
// manual clock; auto play with each extra-ball policy; and, on a scripted server, a blackout on the
// dealt balls claimed once whether or not its announcements are skipped.
#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/AllCardButtonController.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/MachineLock.h"
#include "bingo/common/PopupButton.h"
#include "bingo/common/PopupButtonForDenomUse.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/ButtonMessage.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallController.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/client/views/BlackoutJackpotBingo.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/common/client/views/CardCountIndicator.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/DemoMovie.h"
#include "bingo/common/client/views/DoubleLineController.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/JackpotController.h"
#include "bingo/common/client/views/JackpotWiner.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/client/views/SymbolAnimationMaterial.h"
#include "bingo/common/client/views/SymbolMessageController.h"
#include "bingo/common/panels/SoundPlayer.h"
#include "bingo/common/panels/UIMainController.h"
#include "bingo/common/tests/PatternPackets.h"
#include "bingo/common/tests/ScriptedGameServer.h"
#include "bingo/common/tests/ServerScript.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/mirazel/client/views/MirazelDollController.h"
#include "bingo/mirazel/model/PatternBingoManager.h"
#include "bingo/mirazel/server/Mirazel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <numeric>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane::Bingo::Client;
using RIZori::Mirazel::PatternBingoManager;

namespace {

constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";
constexpr const char* kExtraBall = "PBController/GUI/UI_BoardUnder/Button_ExtraBall";
constexpr const char* kEnd = "PBController/GUI/UI_BoardUnder/Button_End";
constexpr auto Shown = bingotest::ConsoleShown;

// The denominations the flow asks the model for.
struct DenomRequests : INotification {
    DenomRequests() { PBNotificationCenter::Instance().Attach(this, BingoNotice::ChangeDenom); }
    ~DenomRequests() override { PBNotificationCenter::Instance().DetachAll(this); }
    void OnNotify(const Notification& n) override {
        if (const float* value = n.m_data.TryAs<float>()) seen.push_back(*value);
    }
    std::vector<float> seen;
};

// The int data of one notification code, heard while it lives.
struct Heard : INotification {
    explicit Heard(int32_t code) { PBNotificationCenter::Instance().Attach(this, code); }
    ~Heard() override { PBNotificationCenter::Instance().DetachAll(this); }
    void OnNotify(const Notification& n) override {
        ++count;
        if (const int32_t* value = n.m_data.TryAs<int32_t>()) seen.push_back(*value);
    }
    bool Saw(int32_t value) const { return std::find(seen.begin(), seen.end(), value) != seen.end(); }
    int32_t count = 0;
    std::vector<int32_t> seen;
};

constexpr auto ExtraBallsBought = bingotest::ExtraBallsOnTray;

// The lobby's side of a lost connection: counts the "GameDisconnect" it is sent.
class DisconnectProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++told; }
    int32_t told = 0;
};

// A frame view that counts the "Hide" it is sent.
class HideProbe : public engine::Behaviour {
public:
    void Hide() { ++hidden; }
    int32_t hidden = 0;
};

// The seed whose first round on the test host offers extra balls.
using MirazelTitle =
    bingotest::SceneTitle<Tormelis::Mirazel::Mirazel, PatternBingoManager, BingoProtocol::GameType::Mirazel, 6>;

class MirazelScene : public bingotest::TitleScene<MirazelTitle> {
protected:
    void Open(int64_t credit) { ASSERT_TRUE(OpenAtIdle(credit)) << Shown(); }
    static const RIZori::PatternBingoModel& Model() { return *RIZori::PatternBingoModel::Current(); }
};

}  // namespace

ENGINE_TYPE(DisconnectProbe, "MirazelSceneTests.DisconnectProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &DisconnectProbe::GameDisconnect);
}
ENGINE_TYPE(HideProbe, "MirazelSceneTests.HideProbe") {
    type.Base<engine::Behaviour>().Method("Hide", &HideProbe::Hide);
}

// The seeded first round: the deal's end holds 0.5 s before the extra-ball phase, where show names
// the offer and the round's multiplier balls; one tap buys one ball at its price, End settles the
// round, and the model, the host and the credit meter end on one credit, the stake and the price
// taken and the win paid once.
TEST_F(MirazelScene, ARoundBuysOneExtraBallAndPaysOnceWithTheCreditAlikeOnModelHostAndMeter) {
    Open(100000);
    const int64_t start = host->TotalCredit();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::FinishDealingBall; })) << Shown();
    const float dealt = engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return State() != GameState::FinishDealingBall; })) << Shown();
    ASSERT_EQ(State(), GameState::PlayExtraBall) << Shown();
    EXPECT_NEAR(engine::Time::time() - dealt, 0.5f, engine::Time::deltaTime() * 1.5f);
    EXPECT_EQ(host->TotalCredit(), start - 40);

    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    const std::string offer = Shown();
    EXPECT_NE(offer.find("extra ball offered: "), std::string::npos) << offer;
    EXPECT_EQ(offer.find("extra-ball multipliers: "), std::string::npos) << offer << "no multipliers in this title";
    const int64_t price = Model().iNextExtraBallCredit();
    const int64_t before = host->TotalCredit();
    Tap(kExtraBall);
    Tap(kExtraBall);  // a second tap while the first is on its way buys nothing more
    ASSERT_TRUE(FramesUntil([&] { return ExtraBallsBought() == 1; })) << Shown();
    for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    EXPECT_EQ(ExtraBallsBought(), 1);
    EXPECT_EQ(host->TotalCredit(), before - price);

    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    const int64_t won = static_cast<int64_t>(Model().iAllWon());
    EXPECT_EQ(host->TotalCredit(), start - 40 - price + won);
    EXPECT_EQ(static_cast<int64_t>(Model().Money()), host->TotalCredit());
    EXPECT_EQ(MeterCredit(), host->TotalCredit());
    EXPECT_EQ(Shown().find("extra ball offered"), std::string::npos) << "the offer ends with its phase";
}

// The denomination the player picks is the one the request names; the server's answer clears the
// pending change (its seven denominations are alike, so it settles on the first), and a play goes
// out. A value that is no denomination asks for nothing and blocks nothing.
TEST_F(MirazelScene, TheDenominationRequestNamesTheChosenDenominationAndPlayFollows) {
    Open(100000);
    auto* meters = Controller()->gui->GetComponent<CreditController>();
    ASSERT_NE(meters, nullptr);
    DenomRequests requests;
    for (const float value : {50.0f, 500.0f, 1000.0f}) {
        SCOPED_TRACE(value);
        requests.seen.clear();
        meters->SetDenomForDenomValue(value);
        EXPECT_EQ(requests.seen, std::vector<float>{value});
        ASSERT_TRUE(FramesUntil([&] { return !meters->bIsSendChangeDenomToServer(); }, 600)) << Shown();
    }
    requests.seen.clear();
    meters->SetDenomForDenomValue(7);
    EXPECT_TRUE(requests.seen.empty());
    EXPECT_FALSE(meters->bIsSendChangeDenomToServer());
    const int64_t start = host->TotalCredit();
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    EXPECT_EQ(host->TotalCredit(), start - 40);
}

// The cabinet's add-credit key reaches no money path: the credit stays where the host has it.
// Mirazel's balls run to 90 in columns of 18: the wild-ball question with the big ball shows the
// ball view's column face of the picked number, the numbers down to -17 on the first column's.
TEST_F(MirazelScene, TheBigBallQuestionShowsTheBallViewsColumnFace) {
    using Korvane::Bingo::Client::BallController;
    using Korvane::Bingo::Client::NonBestNumberDialogControllerMk2;
    Open(100000);
    const struct {
        int32_t number;
        const char* face;
    } cases[] = {{1, "BigBall_B"},  {18, "BigBall_B"}, {0, "BigBall_B"},  {-17, "BigBall_B"}, {-18, " "},
                 {19, "BigBall_I"}, {37, "BigBall_N"}, {72, "BigBall_G"}, {90, "BigBall_O"},  {91, " "}};
    for (const auto& c : cases) {
        EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(c.number), c.face) << c.number;
        EXPECT_EQ(NonBestNumberDialogControllerMk2::GetBallColumnSpriteNameByNumber(c.number),
                  BallController::GetBallColumnSpriteNameByNumber(c.number))
            << c.number;
    }
    auto* object = engine::GameObject::Create("BigBallQuestion");
    engine::GameObject::Create("ChooseNumber")->transform()->SetParent(object->transform());
    auto* label = engine::GameObject::Create("BallNumber");
    label->transform()->SetParent(object->transform());
    auto* text = label->AddComponent<engine::Text>();
    auto* dialog = object->AddComponent<NonBestNumberDialogControllerMk2>();
    engine::Engine::Tick();
    ASSERT_FALSE(dialog->enabled());
    dialog->UsingDialog({"3", "5"});
    ASSERT_TRUE(dialog->enabled());
    EXPECT_EQ(dialog->BallSpriteName(), "BigBall_B");
    EXPECT_EQ(text->text(), "5");
    dialog->UsingDialog({"3", "47"});
    EXPECT_EQ(dialog->BallSpriteName(), "BigBall_N");
    EXPECT_EQ(text->text(), "47");
}

// Mirazel's ball view keeps its forty positions' numbers and counts up to forty balls, no more.
TEST_F(MirazelScene, TheBallViewKeepsFortyNumbersAndCountsUpToFortyBalls) {
    Open(100000);
    auto* view = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(view, nullptr);
    std::vector<int32_t> numbers(42);
    std::iota(numbers.begin(), numbers.end(), 1);
    view->SetNumbers(numbers);
    EXPECT_EQ(view->numbers(), std::vector<int32_t>(numbers.begin(), numbers.begin() + 40));
    for (const auto& [count, kept] : {std::pair{40, 40}, std::pair{41, 40}, std::pair{42, 40}, std::pair{12, 12}}) {
        view->SetBallCount(count);
        EXPECT_EQ(view->ballCount(), kept) << count;
    }
}

TEST_F(MirazelScene, TheAddCreditKeyAddsNoCredit) {
    Open(100000);
    const engine::KeyCode key = engine::Input::ButtonKeys("AddCredit").front();
    for (int i = 0; i < 3; ++i) PressKey(key);
    for (int i = 0; i < 30; ++i) engine::Engine::Tick();
    EXPECT_EQ(host->TotalCredit(), 100000);
    EXPECT_EQ(static_cast<int64_t>(Model().Money()), 100000);
    EXPECT_EQ(MeterCredit(), 100000);
    EXPECT_TRUE(AtIdle());
}

// A host without the shared jackpot leaves the heart gauge hidden and shows the logo bar in its place.
TEST_F(MirazelScene, TheLogoBarStandsWhereTheHeartGaugeWouldWhileTheHostPlaysNoSharedJackpot) {
    Open(100000);
    ASSERT_TRUE(Controller()->m_HeartBuffer && Controller()->m_MysJackpotLogo);
    EXPECT_FALSE(Model().bIsUseZorbaneJackpot());
    EXPECT_FALSE(Controller()->m_HeartBuffer->activeInHierarchy());
    EXPECT_TRUE(Controller()->m_MysJackpotLogo->activeInHierarchy());
    EXPECT_NE(Shown().find("jackpot: logo bar"), std::string::npos) << Shown();
}

// The jackpot pool meter takes pools past 32 bits of hundredths exactly; a negative pool is none.
TEST_F(MirazelScene, TheJackpotPoolMeterHoldsPoolsPastThirtyTwoBitsOfHundredths) {
    Open(100000);
    auto* meters = engine::Object::FindObjectOfType<JackpotController>();
    ASSERT_NE(meters, nullptr);
    ASSERT_GT(meters->tfJPPool.size(), meters->JackpotMeter());
    auto* pool =
        meters->tfJPPool[meters->JackpotMeter()]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
    ASSERT_NE(pool, nullptr);
    auto& centre = PBNotificationCenter::Instance();
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{21474837});
    EXPECT_EQ(pool->m_ulNowScore, 2147483700u);
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{50000000});
    EXPECT_EQ(pool->m_ulGoalScore, 5000000000u);
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{-5});
    EXPECT_EQ(pool->m_ulGoalScore, 5000000000u);
}

// The multiplier bonus on the pattern icons is figured from the win meter's value, whatever its
// label shows.
TEST_F(MirazelScene, TheMultiplierBonusIsFiguredFromTheWinMetersValueNotItsLabel) {
    Open(100000);
    auto* icons = engine::Object::FindObjectOfType<Duradez888IconController>();
    auto* meters = Controller()->gui->GetComponent<CreditController>();
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(meters, nullptr);
    ASSERT_TRUE(meters->win);
    struct Case {
        uint64_t win;
        const char* label;
        float percent, bonus;
    };
    for (const Case& c : {Case{1234, "1,234.00", 25, 308}, Case{800, "WIN", 50, 400}, Case{40, "40", 100, 40}}) {
        SCOPED_TRACE(c.label);
        meters->_win = c.win;
        meters->win->SetText(c.label);
        icons->SetPercentAndPoint({1, c.percent});
        icons->SetToTargetDirectly();
        EXPECT_EQ(icons->m_fPointTarget, c.bonus);
    }
}

// The blackout board rises, then counts from 100 up to the amount for its sound's 12 s less the
// 5 s wait and ends on the amount itself, also one a float step cannot hold; a machine lock holds
// the count. Taking the board down says the credit changed, once.
TEST_F(MirazelScene, TheBlackoutBoardCountsUpToTheAmountAndIsTakenDownOnce) {
    Open(100000);
    auto* board = engine::Object::FindObjectOfType<BlackoutJackpotBingo>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Score);
    EXPECT_FLOAT_EQ(board->m_fAudioLenght, 12.0f);
    for (const int32_t amount : {1234567, 20000001}) {
        SCOPED_TRACE(amount);
        board->HitBlackoutJackpot(amount);
        board->PlayBlackoutJackpot();
        const float start = engine::Time::time();
        const float rise = 1.5f;
        ASSERT_TRUE(FramesUntil([&] { return engine::Time::time() - start >= rise + 3.5f; }));
        const std::string midway = board->Score->text;
        EXPECT_NE(midway, "100.00");
        EXPECT_NE(midway, engine::NetFormat::ToString(int64_t{amount}, "#,##0.00"));
        PBController::SetMachineLock(true);
        for (int i = 0; i < 120; ++i) engine::Engine::Tick();
        EXPECT_EQ(board->Score->text, midway) << "the lock holds the count";
        PBController::SetMachineLock(false);
        ASSERT_TRUE(FramesUntil([&] { return !board->m_JackPotScoreRolling; }));
        EXPECT_EQ(board->Score->text, engine::NetFormat::ToString(int64_t{amount}, "#,##0.00"));
        Heard changes(BingoNotice::CreditChanged);
        board->StopBlackoutJackot();
        board->StopBlackoutJackot();
        EXPECT_EQ(changes.count, 1);
        EXPECT_EQ(board->m_iBlackoutJackpotScore, 0);
    }
}

// The scene unloaded while balls deal and the blackout board counts: the delayed calls, tweens and
// timers it left are dropped with it, and later frames and posts reach nothing of it.
TEST_F(MirazelScene, NothingOfTheSceneRunsAfterItIsGoneMidRound) {
    Open(100000);
    auto* board = engine::Object::FindObjectOfType<BlackoutJackpotBingo>();
    ASSERT_NE(board, nullptr);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    for (int i = 0; i < 90; ++i) engine::Engine::Tick();
    board->HitBlackoutJackpot(5000);
    board->PlayBlackoutJackpot();
    for (int i = 0; i < 120; ++i) engine::Engine::Tick();
    engine::Object::DestroyImmediate(Controller()->gameObject());
    auto& centre = PBNotificationCenter::Instance();
    for (int i = 0; i < 1200; ++i) {
        engine::Engine::Tick();
        if (i % 100 == 0) {
            centre.PostNotification(nullptr, BingoNotice::BetChanged);
            centre.PostNotification(nullptr, BingoNotice::CreditChanged);
        }
    }
    EXPECT_EQ(engine::Object::FindObjectOfType<BlackoutJackpotBingo>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<BallController>(), nullptr);
}

namespace {
class MirazelAutoPlay : public MirazelScene, public ::testing::WithParamInterface<bingotest::ExtraBallPolicy> {};
}  // namespace

// Auto play from the scene's own menu over the seeded first round, which offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(MirazelAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    Open(100000);
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay(GetParam().type));
    ExpectFirstPhaseFollows(GetParam(), ExtraBallsBought);
}

INSTANTIATE_TEST_SUITE_P(Policies, MirazelAutoPlay, ::testing::ValuesIn(bingotest::ExtraBallPolicies()),
                         bingotest::ExtraBallPolicyName);

namespace {

using namespace bingotest;

// Twenty cards of the numbers 1..90: card c's column j holds 18j + (3c mod 18) + 1 .. + 3, the
// first four cards leaving 18j + 13 .. 18j + 18 free; card 1's centre is card 2's too.
std::vector<uint8_t> TwentyCards() {
    std::vector<uint8_t> block;
    for (int32_t card = 0; card < 20; ++card)
        for (int32_t cell = 0; cell < 15; ++cell)
            block.push_back(static_cast<uint8_t>(18 * (cell / 3) + (3 * card) % 18 + cell % 3 + 1));
    block[7] = block[15 + 7];
    return block;
}

// Cards 1 and 2's fourteen numbers each besides their shared centre and one ball on neither, then
// the centre: the thirtieth ball covers both cards, two blackouts the ball announces in turn.
std::vector<int32_t> BlackoutBalls() {
    const std::vector<uint8_t> cards = TwentyCards();
    std::vector<int32_t> balls;
    for (size_t card : {0u, 1u})
        for (size_t cell = 0; cell < 15; ++cell)
            if (cell != 7) balls.push_back(cards[15 * card + cell]);
    balls.push_back(13);
    balls.push_back(cards[7]);
    return balls;
}

class MirazelBlackout : public MirazelScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MirazelScene::SetUp();
        script = std::make_shared<Script>();
        BingoGameServers::Register(BingoProtocol::GameType::Mirazel, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedGameServer>(p, script, BingoProtocol::GameType::Mirazel);
        });
        script->Answer(BingoCommand::Init, [](const MessageDictionary&, int32_t money) {
            MessageDictionary d = Packet(udeServerPacketHeader::GP_InitFinish);
            d.Set(InitFinishReply::Money, Any(money));
            d.Set(InitFinishReply::Credit, Any(money));
            d.Set(InitFinishReply::Cards, Any(TwentyCards()));
            return std::vector<MessageDictionary>{d};
        });
        script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
            MessageDictionary d = GamePlay(money, BlackoutBalls(), 0, 0);
            d.Set(PlayReply::PlayedCards, Any(TwentyCards()));
            return std::vector<MessageDictionary>{d};
        });
    }
    std::shared_ptr<Script> script;
};

}  // namespace

// Two cards covered by the last dealt ball each claim the blackout jackpot once, with the ball's
// announcements played out or skipped by Play after the first of them; show names both cards.
TEST_P(MirazelBlackout, BlackoutsOnTheDealtBallsAreEachClaimedOnceWhetherOrNotTheAnnouncementsAreSkipped) {
    const bool skip = GetParam();
    Open(100000);
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(balls, nullptr);
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] {
        return balls->ballCount() == 30 && balls->m_iBallEnterDataSlowIndex >= 1 && balls->IsInvoking("PlayPatternSFX");
    })) << Shown();
    EXPECT_EQ(balls->m_cBallEnterData.slow->pattern,
              (std::vector<int32_t>{Model().BlackoutID(), Model().BlackoutID()}));
    if (skip) Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Settlement; })) << Shown();
    // A claim is sent without awaiting an answer: the host's thread may record it after the
    // round has settled.
    ASSERT_TRUE(FramesUntil([&] { return script->Requests(BingoCommand::BlackoutJackpotHit).size() >= 2; })) << Shown();
    std::vector<int32_t> claimed;
    for (const MessageDictionary& claim : script->Requests(BingoCommand::BlackoutJackpotHit))
        claimed.push_back(PacketReader::Int32(claim, BlackoutJackpotRequest::CardId).value_or(-1));
    std::sort(claimed.begin(), claimed.end());
    EXPECT_EQ(claimed, (std::vector<int32_t>{0, 1}));
    const std::string shown = Shown();
    EXPECT_NE(shown.find("blackout: card 1 covered by dealt ball 30"), std::string::npos) << shown;
    EXPECT_NE(shown.find("blackout: card 2 covered by dealt ball 30"), std::string::npos) << shown;
}

// A blackout presented on a large card plays the golden animation, its loop after the first pass,
// and the card's cover once the presentation ends; no other pattern of the round starts it.
TEST_P(MirazelBlackout, ThePresentedBlackoutPlaysTheGoldenAnimationThenItsLoopAndLeavesTheCover) {
    Open(100000);
    std::vector<MainCardController*> cards;
    for (int32_t id : {0, 1, 2, 3})
        for (auto* card : Controller()->CardModule->GetComponentsInChildren<MainCardController>())
            if (card->iCardID == id && card->iCardType == CardType::FourCard) cards.push_back(card);
    ASSERT_EQ(cards.size(), 4u);
    for (MainCardController* card : cards) {
        ASSERT_NE(card->goldenWinAnimation(), nullptr);
        EXPECT_FALSE(card->goldenWinAnimation()->gameObject()->activeSelf());
    }
    engine::SpriteSheetAnimation* gold = cards[0]->goldenWinAnimation();
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] { return gold->isPlaying() && gold->currentClip() == "Pattern_Bingo"; })) << Shown();
    EXPECT_TRUE(gold->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->goldenWinAnimation()->isPlaying()) << "card 3 won no blackout";
    gold->Step(gold->FindClip("Pattern_Bingo")->length());
    EXPECT_EQ(gold->currentClip(), "Pattern_Bingo_loop");
    EXPECT_TRUE(gold->isPlaying());
    if (GetParam()) Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Settlement; })) << Shown();
    for (int32_t card : {0, 1}) {
        EXPECT_FALSE(cards[static_cast<size_t>(card)]->goldenWinAnimation()->gameObject()->activeSelf()) << card;
        EXPECT_TRUE(cards[static_cast<size_t>(card)]->bBingo()) << card;
        EXPECT_TRUE(cards[static_cast<size_t>(card)]->goBingoCover->activeSelf()) << card;
    }
}

// The win presented at the last dealt ball lights its pattern's icon as its announcement starts,
// before the ball is over.
TEST_P(MirazelBlackout, APresentedWinLightsItsPatternIconAsItsAnnouncementStarts) {
    Open(100000);
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    auto* icons = engine::Object::FindObjectOfType<Duradez888IconController>();
    ASSERT_TRUE(balls && icons);
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] {
        return balls->ballCount() == 30 && balls->m_iBallEnterDataSlowIndex >= 1 && balls->IsInvoking("PlayPatternSFX");
    })) << Shown();
    EXPECT_TRUE(icons->IsLit(Model().BlackoutID()));
    if (GetParam()) Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::Settlement; })) << Shown();
    EXPECT_TRUE(icons->IsLit(Model().BlackoutID()));
}

// Cards one ball from bingo during the deal start no ready-bingo music: it waits for the extra-ball
// phase, and the blackout at the last dealt ball leaves no card one from bingo when it opens.
TEST_P(MirazelBlackout, TheReadyBingoMusicWaitsForTheExtraBallPhase) {
    Open(100000);
    auto* module = Controller()->CardModule->GetComponent<CardModuleController>();
    auto* music = Controller()->CardModule->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(module && music);
    bool oneToBingo = false, played = false;
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] {
        oneToBingo = oneToBingo || module->m_FirstisPlayLastOne();
        played = played || music->isPlaying();
        return State() == GameState::Settlement;
    })) << Shown();
    EXPECT_TRUE(oneToBingo) << "a card stood one ball from bingo during the deal";
    EXPECT_FALSE(played);
}

// Cards still one ball from bingo after the deal open the extra-ball phase with the ready-bingo
// music in place of the extra-ball music.
TEST_P(MirazelBlackout, AnExtraBallPhaseOpenedOneBallFromBingoPlaysTheReadyBingoMusic) {
    script->Answer(BingoCommand::Play, [](const MessageDictionary&, int32_t money) {
        std::vector<int32_t> balls = BlackoutBalls();
        balls.back() = 14;  // on no card: the shared centre stays open
        MessageDictionary d = GamePlay(money, balls, 0, 300);
        d.Set(PlayReply::PlayedCards, Any(TwentyCards()));
        return std::vector<MessageDictionary>{d};
    });
    Open(100000);
    auto* module = Controller()->CardModule->GetComponent<CardModuleController>();
    auto* music = Controller()->CardModule->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(module && music && module->ExtraBallBGM());
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    EXPECT_TRUE(module->m_PlayedOnFirstTimeBGM());
    EXPECT_TRUE(module->m_FirstisPlayLastOne());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(module->ExtraBallBGM()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Announcements, MirazelBlackout, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Skipped") : std::string("PlayedOut");
                         });

namespace {

struct RecordCase {
    const char* name;
    std::function<void(MessageDictionary&)> edit;
    bool resumes;
};

const RecordCase kRecords[] = {
    {"Sound", [](MessageDictionary&) {}, true},
    {"TwelveDealtBalls",
     [](MessageDictionary& d) { d.Set(RecoverReply::DealtBalls, Any(std::vector<int32_t>(12, 5))); }, false},
    {"FifteenExtraBalls", [](MessageDictionary& d) { d.Set(RecoverReply::ExtraBallCount, Any(int32_t{15})); }, false},
    {"ExtraBallsPastTheirBalls", [](MessageDictionary& d) { d.Set(RecoverReply::ExtraBallCount, Any(int32_t{6})); },
     false},
};

class MirazelRecovery : public MirazelScene, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        MirazelScene::SetUp();
        script = std::make_shared<Script>();
        BingoGameServers::Register(BingoProtocol::GameType::Mirazel, [script = script](const GameServerParams& p) {
            return std::make_unique<ScriptedGameServer>(p, script, BingoProtocol::GameType::Mirazel);
        });
    }
    std::shared_ptr<Script> script;
};

}  // namespace

// A round put back from the game server's record: a sound record comes back in its extra-ball
// phase with its dealt and extra balls; a record short of the balls it counts, or counting more
// extra balls than the tray holds, is refused whole with the refusal said, and nothing of it
// reaches the views.
TEST_P(MirazelRecovery, ARecoveredRoundComesBackAndABrokenRecordIsRefusedWhole) {
    const RecordCase& c = kRecords[GetParam()];
    MessageDictionary record = bingotest::Recover(static_cast<int32_t>(RIZori::RecoverType::ExtraBall), {7, 8});
    std::vector<int32_t> cards;
    for (uint8_t n : TwentyCards()) cards.push_back(n);
    record.Set(RecoverReply::Cards, Any(cards));
    c.edit(record);
    script->Answer(BingoCommand::Init,
                   [record](const MessageDictionary&, int32_t) { return std::vector<MessageDictionary>{record}; });
    Heard errors(BingoNotice::ErrorCode);
    Load(100000);
    ASSERT_TRUE(FramesUntil([&] {
        return State() == GameState::PlayExtraBall || errors.Saw(RIZori::PatternBingoModel::kWarningRecoveryRefused);
    })) << Shown();
    for (int i = 0; i < 120; ++i) engine::Engine::Tick();
    const std::string shown = Shown();
    const auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(balls, nullptr);
    if (c.resumes) {
        EXPECT_EQ(State(), GameState::PlayExtraBall) << shown;
        EXPECT_NE(shown.find("extra balls: 7 8"), std::string::npos) << shown;
    } else {
        EXPECT_EQ(State(), GameState::Init) << shown;
        EXPECT_NE(shown.find("balls: none"), std::string::npos) << shown;
        EXPECT_EQ(balls->ballCount(), 0) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, MirazelRecovery, ::testing::Range<size_t>(0, std::size(kRecords)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(kRecords[info.param].name);
                         });

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(MirazelScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000);
}

namespace {
// The seed whose first round on the test host comes to a free extra ball after a wild one and
// another, and whose second opens on a free one.
using MirazelFreeBallTitle =
    bingotest::SceneTitle<Tormelis::Mirazel::Mirazel, PatternBingoManager, BingoProtocol::GameType::Mirazel, 53>;
class MirazelFreeBallScene : public bingotest::TitleScene<MirazelFreeBallTitle> {};
}  // namespace

TEST_F(MirazelFreeBallScene, EndingThePhaseOnAFreeBallAsksFirstAndAutoPlayLeavesTheAnswerToThePlayer) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    ExpectTheFreeBallQuestion(Shown, {"Button_Info/Info", "Button_Play", "Button_ChangeNumber"}, /*keyEnds=*/false);
    ExpectAutoPlayToLeaveTheFreeBallToThePlayer(Shown);
}

// Mirazel plays at most four of its twenty cards, so the all-cards button shows at every count
// (its clip playing the first time only) and hides only as a game starts, until the count next
// changes; a tap on it puts four cards in play.
TEST_F(MirazelScene, TheAllCardsButtonShowsWhileFewerThanTwentyCardsPlayUntilAGameStarts) {
    static constexpr const char* kAll = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAllCard";
    static constexpr const char* kSub = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard";
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    engine::GameObject* object = engine::GameObject::Find(kAll);
    ASSERT_NE(object, nullptr);
    auto* all = object->GetComponent<Korvane::Bingo::Common::AllCardButtonController>();
    ASSERT_NE(all, nullptr);
    auto* clip = object->GetComponent<engine::Animation>();
    ASSERT_NE(clip, nullptr);
    const auto cards = [] { return RIZori::PatternBingoModel::Current()->iCardCount(); };
    const auto listed = [&] { return Shown().find(std::string("[AllCard] tap ") + kAll) != std::string::npos; };
    EXPECT_EQ(RIZori::PatternBingoModel::Current()->CardSet(), 20);
    EXPECT_EQ(RIZori::PatternBingoModel::Current()->Cards().size(), 20u);
    EXPECT_EQ(cards(), 4);
    EXPECT_TRUE(all->IsShown()) << "four of twenty cards leave the rest to show";
    EXPECT_TRUE(all->m_bIsOpen);
    EXPECT_TRUE(listed()) << Shown();
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();

    Tap(kSub);
    ASSERT_TRUE(FramesUntil([&] { return cards() == 3; })) << Shown();
    EXPECT_TRUE(all->IsShown());
    EXPECT_FALSE(clip->IsPlaying("AllCardShow")) << "its clip played once already";

    ASSERT_NO_FATAL_FAILURE(ExpectARoundToHideTheAllCardsButton(*all, Shown));

    Tap(kAll);
    ASSERT_TRUE(FramesUntil([&] { return cards() == 4; })) << Shown();
    EXPECT_TRUE(all->IsShown()) << "four cards are not the whole set";
}

TEST_F(MirazelScene, ThePatternFlashStepsThroughItsPatternsAndMarksTheOnesTheRoundLit) {
    ExpectThePatternFlashToMarkTheLitPatterns(Shown);
}

// Each main card draws a two-line pattern with two of its three strokes, one mirrored, playing
// until the win's presentation ends; a machine lock pauses them, and another pattern draws none.
TEST_F(MirazelScene, ATwoLinePatternShowsItsTwoStrokesOneMirroredUntilItsPresentationEnds) {
    using Korvane::Bingo::Client::DoubleLineController;
    Open(1000000);
    auto* strokes = engine::Object::FindObjectOfType<DoubleLineController>();
    ASSERT_NE(strokes, nullptr);
    const auto shownRows = [&] { return strokes->Describe(); };
    const auto mirrored = [&](const engine::Ref<engine::GameObject>& line) {
        return line->transform()->localScale().x < 0;
    };
    EXPECT_EQ(shownRows(), "");
    struct Case {
        int32_t pattern;  // TopTwoLine 9, BottomTwoLine 10, RailTwoLine 11
        const char* rows;
        int mirroredLine;
    };
    for (const Case& c :
         {Case{9, "top and centre", 1}, Case{10, "centre and bottom", 2}, Case{11, "top and bottom", 2}}) {
        strokes->ShowPattern(c.pattern);
        EXPECT_EQ(shownRows(), c.rows) << c.pattern;
        EXPECT_TRUE(strokes->bIsAnyAnimationPlaying());
        EXPECT_EQ(mirrored(strokes->SmallLine_1), c.mirroredLine == 1) << c.pattern;
        EXPECT_EQ(mirrored(strokes->SmallLine_2), c.mirroredLine == 2) << c.pattern;
        EXPECT_NE(Shown().find(std::string(", ") + c.rows + " rows"), std::string::npos) << Shown();
    }
    PBController::SetMachineLock(true);
    EXPECT_TRUE(strokes->Paused()) << "a lock pauses them";
    EXPECT_EQ((*strokes->SmallLineAnim_0)[DoubleLineController::kClip]->speed, 0.0f);
    PBController::SetMachineLock(false);
    EXPECT_FALSE(strokes->Paused());
    EXPECT_EQ((*strokes->SmallLineAnim_0)[DoubleLineController::kClip]->speed, 1.0f);
    strokes->StopAnim();
    EXPECT_EQ(shownRows(), "");
    EXPECT_FALSE(strokes->bIsAnyAnimationPlaying());
    EXPECT_FALSE(mirrored(strokes->SmallLine_2));
    strokes->ShowPattern(8);
    EXPECT_EQ(shownRows(), "") << "River has no strokes";
}

// A dealt ball that completes a two-line pattern on a card has the card draw its strokes while the
// win is presented, and they go when the presentation ends.
TEST_F(MirazelScene, ADealtTwoLineWinDrawsItsStrokesWhileItIsPresented) {
    using Korvane::Bingo::Client::DoubleLineController;
    Open(1000000);
    std::string drawn;
    for (int32_t round = 0; round < 80 && drawn.empty(); ++round) {
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([] { return State() != GameState::Idle; })) << Shown();
        ASSERT_TRUE(FramesUntil([&] {
            for (const DoubleLineController* strokes : engine::Object::FindObjectsOfType<DoubleLineController>())
                if (std::string rows = strokes->Describe(); !rows.empty()) drawn = rows;
            return State() == GameState::PlayExtraBall || AtIdle();
        })) << Shown();
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            Tap(kEnd);
            if (FreeBallQuestionShown()) Tap("PBController/GUI/Dialog/FreeBallCancelDialog/Yes");
            ASSERT_TRUE(FramesUntil([] { return AtIdle(); })) << Shown();
        }
    }
    ASSERT_FALSE(drawn.empty()) << "no round's dealt balls won a two-line pattern";
    for (const DoubleLineController* strokes : engine::Object::FindObjectsOfType<DoubleLineController>())
        EXPECT_EQ(strokes->Describe(), "") << "the presentation ended";
}

TEST_F(MirazelScene, TheBaseMusicPlaysAndTheCardsTakeTouchesOnlyAtRest) {
    ExpectTheBaseMusicAndCardTouchesToFollowTheRest(Shown);
}

TEST_F(MirazelScene, TheHeartGaugeShowsOnlyWithTheGaugeJackpotAndFillsWithTheModelsGauge) {
    ExpectTheHeartGaugeToFollowTheGaugeJackpot(Shown);
}

TEST_F(MirazelScene, TheDollKeepsItsPlaceInTheScene) {
    Open(1000);
    const auto* doll = engine::Object::FindObjectOfType<Korvane::Bingo::Mirazel::MirazelDollController>();
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->transform()->parent(), Controller()->transform());
}

TEST_F(MirazelScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

TEST_F(MirazelScene, TheHelpPicturesPageRoundAndCloseWithTheirOwnButtons) {
    PagesAndClosesTheHelpPicturesWithTheirOwnButtons();
}

TEST_F(MirazelScene, TheInfoMenusHelpEntryOpensTheHelpPicturesUntilTheGameMovesOn) {
    OpensTheHelpPicturesFromTheInfoMenu();
}

// The Play button's glow flips through its three materials, one a pass of its clip, and starts
// again at the first whenever it is shown again.
TEST_F(MirazelScene, ThePlayButtonsGlowCyclesItsMaterialsAndRestartsWhenShownAgain) {
    ASSERT_TRUE(OpenAtIdle(100000));
    engine::Transform* glow = Controller()->gui->transform()->Find("UI_BoardUnder/Button_Play/PlayGlow");
    ASSERT_TRUE(glow);
    auto* cycle = glow->gameObject()->GetComponent<Korvane::Bingo::Client::SymbolAnimationMaterial>();
    auto* renderer = glow->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_TRUE(cycle && renderer);
    auto shown = [&] { return renderer->sharedMaterial() ? renderer->sharedMaterial()->name : std::string(); };
    std::vector<std::string> seen{shown()};
    for (int frame = 0; frame < 200 && seen.size() < 5; ++frame) {
        engine::Engine::Tick();
        if (shown() != seen.back()) seen.push_back(shown());
    }
    ASSERT_EQ(seen.size(), 5u) << "the glow stood still";
    const std::vector<std::string> order{"PlayGlow0", "PlayGlow1", "PlayGlow2"};
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
        const auto at = std::find(order.begin(), order.end(), seen[i]);
        ASSERT_NE(at, order.end()) << seen[i];
        EXPECT_EQ(seen[i + 1], order[static_cast<size_t>(at - order.begin() + 1) % order.size()]);
    }
    glow->gameObject()->SetActive(false);
    glow->gameObject()->SetActive(true);
    EXPECT_EQ(shown(), "PlayGlow0");
    EXPECT_EQ(cycle->index(), 0);
}

// The card marks of the GUI's link module, one per card place of the title's layout.
TEST_F(MirazelScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/LinkModule", 20, 3);
}

TEST_F(MirazelScene, TheDemoStatePlaysAFilmFromTheVideoFolderToItsEnd) { ExpectTheDemoStateToPlayAFilmToItsEnd(); }

TEST_F(MirazelScene, TheControllerKeepsOneClientAcrossTheGamesScenes) { ExpectOneClientToOutliveTheGamesScenes(); }

// The cabinet's status flags show one label a bit (door, lock, SAS link, ticket printer) and the
// ticket-out animation; a warning shows after its prefix on the warning line until closed.
TEST_F(MirazelScene, TheMessageHubShowsTheCabinetsStatusOnItsLabelsAndAWarningUntilClosed) {
    Open(100000);
    engine::GameObject* gui = Controller()->gui.Get();
    auto shown = [&](const char* name) {
        engine::Transform* line = gui->transform()->Find(std::string("MessageLines/") + name);
        return line && line->gameObject()->activeInHierarchy();
    };
    const char* const labels[] = {"DoorMessage", "TicketOut", "LockMessage", "SASMessage", "TicketPrinterMessage"};
    for (const char* label : labels) EXPECT_FALSE(shown(label)) << label << " at rest";
    for (int32_t flags : {21, 10, 0}) {
        gui->SendMessage("DisplayHardwareStatus", engine::Any(flags));
        for (int32_t bit = 0; bit < 5; ++bit)
            EXPECT_EQ(shown(labels[bit]), (flags >> bit & 1) != 0) << labels[bit] << " with flags " << flags;
    }
    EXPECT_FALSE(shown("WarningMessage"));
    gui->SendMessage("SetWarningMessage", engine::Any(std::string("BV StackerFull")));
    ASSERT_TRUE(shown("WarningMessage"));
    EXPECT_EQ(
        gui->transform()->Find("MessageLines/WarningMessage")->gameObject()->GetComponent<engine::TextMesh>()->text,
        "[System Warning]:BV StackerFull");
    gui->SendMessage("CloseWarningMessage");
    EXPECT_FALSE(shown("WarningMessage"));
}

// The wild ball's hint sets the main line in its font size, hides the frame below the GUI and plays
// the hint of the layout the frame's card count names; a cash-out's Hide reaches the frame view.
TEST_F(MirazelScene, TheWildBallHintFollowsTheFramesCardCountAndTheFrameHidesForACashOut) {
    Open(100000);
    engine::GameObject* gui = Controller()->gui.Get();
    auto* hub = gui->GetComponent<SymbolMessageController>();
    ASSERT_NE(hub, nullptr);
    engine::GameObject* hint = hub->bestNumber.Get();
    ASSERT_NE(hint, nullptr);
    gui->SendMessage("WildBall");
    EXPECT_EQ(hub->mainMessage->fontSize, 25);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(hint->GetComponent<engine::Animation>()->IsPlaying("BestNumber4Card"));
    gui->SendMessage("SetWildBallDecided");
    EXPECT_FALSE(hint->activeSelf());

    // A scene that keeps its frame view on the GUI's child "Frame" instead.
    engine::Object::DestroyImmediate(gui->GetComponent<Korvane::Bingo::Client::FrameController>());
    engine::GameObject* frame = engine::GameObject::Create("Frame");
    frame->transform()->SetParent(gui->transform());
    auto* probe = frame->AddComponent<HideProbe>();
    engine::GameObject* count = engine::GameObject::Create("Number_Cards");
    engine::GameObject* display = engine::GameObject::Create("DisplayCrads");
    display->transform()->SetParent(frame->transform());
    count->transform()->SetParent(display->transform());
    count->AddComponent<engine::TextMesh>()->text = "20";
    hint->GetComponent<engine::Animation>()->AddClip(std::make_shared<engine::AnimationClip>("BestNumber20Card", 1.0f),
                                                     "BestNumber20Card");
    gui->SendMessage("WildBall");
    EXPECT_EQ(probe->hidden, 1);
    EXPECT_TRUE(hint->GetComponent<engine::Animation>()->IsPlaying("BestNumber20Card"));

    // A frame view on the GUI object itself has the message already and is not sent it again.
    hub->frame = gui;
    gui->SendMessage("Hide");
    hub->frame = frame;
    gui->SendMessage("Hide");
    EXPECT_EQ(probe->hidden, 2);
}

// The board's backdrop stands behind a shown message, timed or not, stays through a Hide and goes
// when the board idles.
TEST_F(MirazelScene, TheMessageBoardsBackdropStandsWithAMessageAndGoesWhenTheBoardIdles) {
    ExpectTheMessageBoardsBackdropToStandWithAMessage();
}

// The banner's sound plays when the scene's animation calls for it.
TEST_F(MirazelScene, TheWinnerBannersSoundPlaysWhenItsSceneCallsForIt) {
    Open(100000);
    auto* winner = engine::Object::FindObjectOfType<JackpotWiner>();
    ASSERT_TRUE(winner && winner->JPAudio);
    EXPECT_FALSE(winner->JPAudio->isPlaying());
    winner->gameObject()->SendMessage("JP_setAudio");
    EXPECT_TRUE(winner->JPAudio->isPlaying());
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(MirazelScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells the won-and-possible frame.
TEST_F(MirazelScene, TheBallSetTellsTheFrameTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(true); }

// A count shows the credit in single-precision figures.
TEST_F(MirazelScene, ACountShowsTheCreditInSinglePrecision) {
    ExpectACountToShowTheCredit("123,456,800", "123,456,800");
}

// Between rounds the panel's set-up buttons, the all-cards one among them, come back with the
// credit; a ticket out posts 10013; the denomination the server settled on is the one the meter
// lights; and the cabinet's extra-ball key clicks as the auto button does before it plays.
TEST_F(MirazelScene, TheIdleStateAnswersCreditTicketOutDenominationAndTheCabinetsExtraBallKey) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> setUp{"Button_CardCount/BtnSubCard", "Button_CardCount/BtnAddCard",
                                         "Button_ChangeNumber", "Button_CardCount/BtnAllCard"};
    panel->DimButton(true, setUp);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CreditChanged);
    for (const std::string& button : setUp) EXPECT_FALSE(panel->IsDimmed(button)) << button;

    Heard cleared(BingoNotice::Idle10013);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::TicketOutAccepted, int32_t{12345});
    EXPECT_EQ(cleared.count, 1);

    auto* meters = Controller()->gui->GetComponent<CreditController>();
    ASSERT_NE(meters, nullptr);
    const int32_t settled = RIZori::PBUtil::ConvertDenomToDenomIdx(Model().fCurrentDenom());
    ASSERT_GE(settled, 0);
    meters->SetCurrentDenom((settled + 1) % 7);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::DenomChanged);
    EXPECT_EQ(meters->DenomIndex(), settled);
    EXPECT_FALSE(meters->bIsSendChangeDenomToServer());

    auto* click = Controller()
                      ->gui->transform()
                      ->Find("UI_BoardUnder/Button_AutoPlay")
                      ->gameObject()
                      ->GetComponent<engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    click->Stop();
    Controller()->Action(InputAction::ExtraBall);
    EXPECT_TRUE(click->isPlaying());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
}

// Mirazel's own board texts and locks: the cabinet codes show its texts (a lost device also tells
// the lobby), and a lock notice locks the screen only, leaving the machine lock as it was.
TEST_F(MirazelScene, ErrorsAndLocksShowTheTitlesTextsAndLockTheScreenOnly) {
    Open(100000);
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board && board->tmTitle && board->tmContent);
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<DisconnectProbe>();
    struct Case {
        int32_t code;
        const char* title;
        const char* content;
        int32_t told;
    };
    // The board only shows its messages; the codes that end the game tell the lobby, once.
    for (const Case& c :
         {Case{-60004, "Machine Lock", "BV Stacker Error", 0}, Case{-50005, "Machine Lock", "TP Disconnect", 1},
          Case{-60005, "Machine Lock", "BV Disconnect", 1}, Case{-10002, "ServerError", "", 1},
          Case{REDazedurBaseManager::kMessageDisconnect, "Disconnect", "", 1}}) {
        SCOPED_TRACE(c.code);
        lobby->told = 0;
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ErrorCode, c.code);
        EXPECT_EQ(board->tmTitle->text, c.title);
        EXPECT_EQ(board->tmContent->text, c.content);
        EXPECT_EQ(lobby->told, c.told);
        EXPECT_TRUE(Controller()->bIsLock());
        EXPECT_TRUE(Korvane::Bingo::Common::MachineLock::IsLocked());
        PBNotificationCenter::Instance().PostNotification(
            nullptr, BingoNotice::UI_UNLOCK, std::to_string(static_cast<int32_t>(udeMachineLockType::Normal)));
        EXPECT_FALSE(Controller()->bIsLock());
        EXPECT_FALSE(Korvane::Bingo::Common::MachineLock::IsLocked());
    }
    // The lost connection's notice and a server event (whose message passes) each tell it once.
    lobby->told = 0;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::Disconnect);
    EXPECT_EQ(board->tmTitle->text, "Disconnect");
    EXPECT_EQ(lobby->told, 1);
    lobby->told = 0;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_ServerEventMessage, 3);
    EXPECT_EQ(board->tmTitle->text, "Event");
    EXPECT_EQ(lobby->told, 1);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK,
                                                      std::to_string(static_cast<int32_t>(udeMachineLockType::Normal)));
    lobby->told = 0;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_Lock, std::string("0"));
    EXPECT_TRUE(Controller()->bIsLock());
    EXPECT_FALSE(Korvane::Bingo::Common::MachineLock::IsLocked()) << "a lock notice holds the screen, not the machine";
    EXPECT_EQ(board->tmTitle->text, "System Lock");
    EXPECT_EQ(board->tmContent->text, "Over Credit Limit");
    EXPECT_EQ(lobby->told, 0) << "a lock keeps the player in the game";
    // Nor do a shift change, a reboot or a device's lock end it.
    for (const int32_t code : {BingoNotice::SystemReboot, BingoNotice::SystemShutDown}) {
        PBNotificationCenter::Instance().PostNotification(nullptr, code);
        EXPECT_EQ(lobby->told, 0) << code;
    }
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::ShiftChange, 0);
    EXPECT_EQ(board->tmTitle->text, "Change Shift");
    EXPECT_EQ(lobby->told, 0);
}

// The help pictures take Play and new numbers out of touch until they close.
TEST_F(MirazelScene, TheHelpTakesPlayAndNewNumbersOutOfTouchUntilItCloses) {
    HoldsTheseButtonsWhileTheHelpIsUp({"Button_Play", "Button_ChangeNumber"});
}

TEST_F(MirazelScene, TheIdleTipHidesWithEachLockAndComesBackWithTheUnlockAtIdle) {
    Open(100000);
    auto* main = Controller()->gui->GetComponent<Korvane::Bingo::Common::UIMainController>();
    ASSERT_TRUE(main && main->m_TipCanNotBuyExtraBall);
    engine::GameObject* tip = main->m_TipCanNotBuyExtraBall.Get();
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_TRUE(tip->activeSelf()) << "the cabinet's Play key waits for a press";
    EXPECT_NE(Shown().find("tip: press to play"), std::string::npos) << Shown();
    const auto post = [](int32_t code, const engine::Any& data) {
        PBNotificationCenter::Instance().PostNotification(Notification(nullptr, code, data));
    };
    const engine::Any unlock(std::to_string(static_cast<int32_t>(udeMachineLockType::Normal)));
    const struct {
        int32_t code;
        engine::Any data;
        int32_t end;
        engine::Any endData;
    } cases[] = {{BingoNotice::UI_Lock, engine::Any(std::string("1")), BingoNotice::UI_UNLOCK, unlock},
                 {BingoNotice::ShiftChange, engine::Any(0), BingoNotice::ShiftChange, engine::Any(1)},
                 {BingoNotice::SystemReboot, engine::Any(), BingoNotice::UI_UNLOCK, unlock},
                 {BingoNotice::ErrorCode, engine::Any(-60004), BingoNotice::UI_UNLOCK, unlock},
                 {BingoNotice::Disconnect, engine::Any(), BingoNotice::UI_UNLOCK, unlock}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        post(c.code, c.data);
        EXPECT_FALSE(tip->activeSelf());
        post(c.end, c.endData);
        EXPECT_TRUE(tip->activeSelf());
    }
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall; })) << Shown();
    EXPECT_FALSE(tip->activeSelf()) << "the round's start takes it down";
    post(BingoNotice::UI_UNLOCK, unlock);
    EXPECT_FALSE(tip->activeSelf()) << "outside Idle an unlock leaves it as it is";
}

// Switching the panel's listed buttons on or off leaves the all-cards button lit: fewer than the
// title's twenty cards are in play.
TEST_F(MirazelScene, SwitchingThePanelsButtonsKeepsTheAllCardsButtonLitBelowTwentyCards) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    panel->SwitchButtonNames = {"Button_ChangeNumber"};
    const std::string all = "Button_CardCount/BtnAllCard";
    for (const bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        panel->DimButton(true, {all});
        panel->SwitchButtons(enable);
        EXPECT_EQ(panel->IsDimmed("Button_ChangeNumber"), !enable);
        EXPECT_FALSE(panel->IsDimmed(all));
        auto* collider = Controller()
                             ->gui->transform()
                             ->Find("UI_BoardUnder/" + all)
                             ->gameObject()
                             ->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->enabled());
    }
}

// The card-count label shows each new count and lifts the all-cards button on the button panel:
// only the whole set of twenty cards would dim it.
TEST_F(MirazelScene, TheCardCountLabelShowsTheCountAndLiftsTheAllCardsButton) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    auto* indicator = engine::Object::FindObjectOfType<Korvane::Bingo::Client::CardCountIndicator>();
    ASSERT_NE(indicator, nullptr);
    auto* text = indicator->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    const std::string all = "Button_CardCount/BtnAllCard";
    for (const int32_t count : {3, 1, 4}) {
        SCOPED_TRACE(count);
        PBNotificationCenter::Instance().PostNotification(nullptr, count < 4 ? 10006 : 10007);
        if (count == 1) PBNotificationCenter::Instance().PostNotification(nullptr, 10006);
        ASSERT_EQ(RIZori::PatternBingoModel::Current()->iCardCount(), count);
        panel->DimButton(true, {all});
        indicator->OnNotify(Notification(nullptr, BingoNotice::CardsInPlayChanged));
        EXPECT_EQ(text->text, std::to_string(count));
        EXPECT_FALSE(panel->IsDimmed(all)) << "fewer than twenty cards lift it";
    }
}

// The won-and-possible frames of the twenty-card layout are the ones shown, at four cards too:
// the four-card set stays off.
TEST_F(MirazelScene, TheTwentyCardFramesShowAtEveryCardCount) {
    using Korvane::Bingo::Client::FrameController;
    Open(100000);
    auto* frame = Controller()->gui->GetComponent<FrameController>();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->m_ary_goWonAndPossible_20.size(), 2u);
    ASSERT_EQ(frame->m_ary_goWonAndPossible_4.size(), 2u);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
    if (State() != GameState::PlayExtraBall) {
        ASSERT_TRUE(PlayToAnOffer()) << "no round offered an extra ball";
    }
    SettleOffer();
    ASSERT_EQ(RIZori::PatternBingoModel::Current()->iCardCount(), 4);
    MessageDictionary some;
    some.Set(ProtocolFields::uiPossible, engine::Any(int32_t{500}));
    frame->HU_Number(some);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(frame->m_ary_goWonAndPossible_20[i]->activeSelf()) << i;
        EXPECT_FALSE(frame->m_ary_goWonAndPossible_4[i]->activeSelf()) << i;
    }
}

// At four cards Mirazel shows its twenty-card frames.
TEST_F(MirazelScene, ARoundsStartTakesTheFramesDown) { TakesTheFramesDownAsARoundStarts(4); }

TEST_F(MirazelScene, TheBestNumberPromptTakesTheFrameDown) { TakesTheFrameDownForTheBestNumberPrompt(); }

// The pattern pays are written in thousands from a thousand ("3-" for 3,000) and in millions
// from a million ("1.5/").
TEST_F(MirazelScene, PatternPaysAreWrittenInThousandsFromAThousand) {
    using Korvane::Bingo::Client::Duradez888IconController;
    Open(100000);
    auto* icons = Controller()->PatternIcon->GetComponent<Duradez888IconController>();
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->thousandsFrom, 1000);
    icons->SetBet(10);
    const auto label = [&](int32_t k) { return PatternLabel(*icons, k); };
    // Prices 3, 40, 100, 300 and 1500 at a bet of 10.
    EXPECT_EQ(label(0), "30");
    EXPECT_EQ(label(2), "400");
    EXPECT_EQ(label(4), "1-");
    EXPECT_EQ(label(9), "3-");
    EXPECT_EQ(label(11), "15-");
    icons->SetBet(1000);
    EXPECT_EQ(label(11), "1.5/");
}

// Closing the help in the extra-ball phase brings back play and change-number, as the title's
// panel has them.
TEST_F(MirazelScene, ClosingTheHelpInTheExtraBallPhaseUndimsPlayAndChangeNumber) {
    Open(100000);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> buttons{"Button_Play", "Button_ChangeNumber"};
    panel->DimButton(true, buttons);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::HelpClosed);
    for (const std::string& button : buttons) EXPECT_FALSE(panel->IsDimmed(button)) << button;
}

// A round's free extra-ball positions are the title's ten, 30 to 39.
TEST_F(MirazelScene, ARoundOpensWithTheTitlesTenExtraBallPositions) {
    Open(100000);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    std::vector<int32_t> positions;
    for (int32_t p = 30; p < 40; ++p) positions.push_back(p);
    EXPECT_EQ(Controller()->vec_iRemainExtraBallPosIdx(), positions);
}

// The blackout meter stands first and opens on the bet's figure (bet x denomination x 1,000,000
// hundredths); the shared pool is the second meter.
TEST_F(MirazelScene, TheBlackoutMeterStandsFirstAndOpensOnTheBetsFigure) {
    Open(100000);
    auto* meters = engine::Object::FindObjectOfType<JackpotController>();
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->BlackoutMeter(), 0u);
    EXPECT_EQ(meters->JackpotMeter(), 1u);
    ASSERT_GE(meters->tfJPPool.size(), 2u);
    auto* blackout = meters->tfJPPool[0]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
    ASSERT_NE(blackout, nullptr);
    const RIZori::PatternBingoModel& model = *RIZori::PatternBingoModel::Current();
    const auto figure =
        static_cast<uint64_t>(model.iBet()) * static_cast<uint64_t>(std::nearbyint(model.fCurrentDenom())) * 1000000u;
    EXPECT_EQ(blackout->m_ulNowScore, figure);
}

// The announcement that closes the one before takes the blackout show down (its board idles and
// the credit change is told once); the first announcement of a ball leaves it up.
TEST_F(MirazelScene, TheNextAnnouncementTakesTheBlackoutShowDown) {
    Open(100000);
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    auto* board = engine::Object::FindObjectOfType<BlackoutJackpotBingo>();
    ASSERT_NE(balls, nullptr);
    ASSERT_NE(board, nullptr);
    board->HitBlackoutJackpot(5000);
    board->PlayBlackoutJackpot();
    auto slow = std::make_shared<BallSlowData>();
    slow->pattern = {Model().BlackoutID(), 3};
    balls->m_cBallEnterData = BallEnterData{};
    balls->m_cBallEnterData.slow = slow;
    balls->m_iBallEnterDataSlowIndex = 0;
    Heard changes(BingoNotice::CreditChanged);
    balls->PlayPatternSFX();
    EXPECT_EQ(board->m_iBlackoutJackpotScore, 5000) << "the first announcement leaves the show up";
    EXPECT_EQ(changes.count, 0);
    balls->PlayPatternSFX();
    EXPECT_EQ(board->m_iBlackoutJackpotScore, 0);
    EXPECT_EQ(changes.count, 1);
    balls->CancelInvoke();
}

// The play press while the balls deal brings the next ball of a one-by-one deal only, once the
// announcement sound is quiet; it does not switch one-by-one dealing on.
TEST_F(MirazelScene, ThePlayPressWhileDealingOnlyBringsTheNextBallOfAOneByOneDeal) {
    Open(100000);
    auto* balls = engine::Object::FindObjectOfType<BallController>();
    ASSERT_NE(balls, nullptr);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return balls->ballCount() >= 2 && balls->ballCount() <= 20; })) << Shown();
    balls->PlayNextBall();
    EXPECT_FALSE(balls->playBallOneByOne) << "the press does not switch one-by-one dealing on";
    ASSERT_TRUE(FramesUntil([&] { return balls->ballCount() == 30; })) << Shown() << " the deal goes on by itself";
}

// The denomination button and its entries hand their click sound up to the panel, whose own source
// takes it and plays it.
TEST_F(MirazelScene, TheDenominationMenusClickSoundsPlayOnThePanel) {
    Open(100000);
    const std::string denom = "PBController/GUI/UI_BoardUnder/Button_Denom/";
    engine::GameObject* panel = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    engine::GameObject* button = engine::GameObject::Find(denom + "Denom");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(button, nullptr);
    auto* source = panel->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr) << "the panel plays the buttons' sounds";
    const auto click = button->GetComponent<engine::AudioSource>()->clip();
    ASSERT_TRUE(click);
    RIZori::PatternBingoModel::Current()->SettingDenomIndex({false, true, true, true, false, false, false});
    ASSERT_EQ(Model().eumSettingDenom(), REDazedurBaseManager::SettingDenom::Setting_3);
    for (const char* pressed : {"Denom", "Root/SubButton2"}) {
        SCOPED_TRACE(pressed);
        source->Stop();
        source->SetClip(nullptr);
        Tap(denom + pressed);
        EXPECT_EQ(source->clip(), click) << Shown();
    }
    EXPECT_TRUE(button->GetComponent<Korvane::Bingo::Common::PopupButtonForDenomUse>()->bIsOpen())
        << "the choice leaves the menu open";
}

// A machine lock leaves the cells' looks playing: a possible number goes on pulsing, and only the
// squeeze blink a presentation paused waits for the unlock to start again.
TEST_F(MirazelScene, AMachineLockLeavesTheCellsLooksPlaying) {
    Open(100000);
    std::vector<CardCellController*> cells = engine::Object::FindObjectsOfType<CardCellController>();
    ASSERT_FALSE(cells.empty());
    CardCellController* cell = cells.front();
    cell->SetState(RIZori::CellState::HitPossible);
    engine::Animation* clips = cell->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips);
    const std::string clip = cell->playingClip();
    ASSERT_FALSE(clip.empty());
    PBController::SetMachineLock(true);
    EXPECT_EQ(clips->GetState(clip)->speed, 1.0f) << "the lock leaves " << clip << " playing";
    const float before = clips->GetState(clip)->time;
    for (int i = 0; i < 3; ++i) engine::Engine::Tick();
    EXPECT_NE(clips->GetState(clip)->time, before) << clip << " moves on";
    PBController::SetMachineLock(false);
}

// The demo film's play type in "VideoConfig.xml": a name, or any whole number taken as that value;
// a number that is neither order leaves the film last chosen, where a word that is no name plays
// in random order.
TEST_F(MirazelScene, ADemoPlayTypeThatIsNeitherOrderKeepsTheFilmLastChosen) {
    Open(100000);
    auto* shipped = engine::Object::FindObjectOfType<DemoMovie>();
    ASSERT_TRUE(shipped);
    const std::string oldData = engine::Application::persistentDataPath();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("mirazel-demo-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(data / "Video");
    engine::Application::SetPersistentDataPath(data.string());
    std::ofstream(data / "Video" / "a.mp4") << "a";
    std::ofstream(data / "Video" / "b.mp4") << "b";
    struct Case {
        const char* type;
        int32_t value;
        std::vector<int32_t> shown;  // empty: any film, chosen at random
    };
    for (const Case& c : {Case{"2", 2, {0, 0, 0}}, Case{" -1 ", -1, {0, 0, 0}}, Case{"Sequence", 0, {1, 0, 1}},
                          Case{"1", 1, {}}, Case{"Shuffle", 1, {}}}) {
        SCOPED_TRACE(c.type);
        std::ofstream(data / "Video" / "VideoConfig.xml")
            << "<Config><PlayVideoType>" << c.type
            << "</PlayVideoType><Video>a.mp4</Video><Video>b.mp4</Video></Config>";
        engine::GameObject* holder = engine::GameObject::Create("DemoProbe");
        auto* demo = holder->AddComponent<DemoMovie>();
        demo->videoFolderRootPath = shipped->videoFolderRootPath;
        demo->anyNumberIsAPlayType = shipped->anyNumberIsAPlayType;
        demo->ParseVideoConfigToData();
        ASSERT_EQ(demo->m_vec_demoVideoDatas.size(), 2u);
        EXPECT_EQ(static_cast<int32_t>(demo->m_ePlayVideoType), c.value);
        std::vector<int32_t> shown;
        for (int i = 0; i < 3; ++i) {
            demo->PlayDemoFilm(true);
            shown.push_back(demo->m_iPlayVideoIndex);
            EXPECT_TRUE(demo->m_bCallExitDemo);
            demo->PlayDemoFilm(false);
        }
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        for (int32_t index : shown) EXPECT_TRUE(index == 0 || index == 1);
        engine::Object::DestroyImmediate(holder);
    }
    engine::Application::SetPersistentDataPath(oldData);
    std::filesystem::remove_all(data);
}

// A press on a large card at rest is the change-numbers button of the game flow: held while the
// rest is locked for a printed ticket, and after the unlock the cards take new numbers.
TEST_F(MirazelScene, ACardPressIsTheChangeNumbersButtonAndWaitsOutTheTicketsLock) {
    Open(1000000);
    const auto numbers = [] { return Model().Cards().front()->ary_iCardNumber(); };
    const std::array<int32_t, 15> before = numbers();
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::TicketPrinted, int32_t{0});
    Tap("PBController/GUI/CardModule/Card_L_0");
    engine::Engine::RunFrames(10);
    EXPECT_EQ(numbers(), before) << "the locked rest takes no change of numbers";
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK, int32_t{0});
    Tap("PBController/GUI/CardModule/Card_L_0");
    ASSERT_TRUE(FramesUntil([&] { return numbers() != before; })) << Shown();
    EXPECT_TRUE(AtIdle());
}

// Mirazel's large cards carry no open and close buttons of their own: a card leaves play and comes
// back only by the card-count buttons, and a card out of play shows its logo.
TEST_F(MirazelScene, ALargeCardHasNoButtonOfItsOwnToCloseOrOpenIt) {
    Open(1000000);
    engine::GameObject* module = Controller()->CardModule.Get();
    ASSERT_NE(module, nullptr);
    int32_t cards = 0;
    for (auto* card : module->GetComponentsInChildren<Korvane::Bingo::Client::MainCardController>(true)) {
        if (card->gameObject()->name().find("Card_L") == std::string::npos) continue;
        ++cards;
        SCOPED_TRACE(card->gameObject()->name());
        EXPECT_EQ(card->ButtonOff.Get(), nullptr);
        EXPECT_EQ(card->ButtonOn.Get(), nullptr);
        EXPECT_EQ(card->transform()->Find("ButtonOff"), nullptr);
        EXPECT_EQ(card->transform()->Find("ButtonOn"), nullptr);
    }
    EXPECT_EQ(cards, 4);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CardCountDown);
    ASSERT_TRUE(FramesUntil([] { return Model().iCardCount() == 3; }));
    engine::Transform* logo = module->transform()->Find("Card_L_3/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->gameObject()->activeSelf()) << "the card out of play shows its logo";
}
