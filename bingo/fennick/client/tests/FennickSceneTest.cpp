#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoDefines.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBScenario.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/AllCardButtonController.h"
#include "bingo/common/GUIScore.h"
#include "bingo/common/MachineLock.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/ButtonController.h"
#include "bingo/common/client/CreditController.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/JavascriptClient.h"
#include "bingo/common/client/MainClient.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/CardCellController.h"
#include "bingo/common/client/views/CardControllerBase.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/DoubleLineController.h"
#include "bingo/common/client/views/Duradez888IconController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "bingo/common/tests/CreditCountUp.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/common/tests/TitleScene.h"
#include "bingo/fennick/client/DancerConsole.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/client/views/BingoAudioManager.h"
#include "bingo/fennick/client/views/ChangeBaseGameScript.h"
#include "bingo/fennick/client/views/DancerDirector.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "bingo/fennick/client/views/JackpotController.h"
#include "bingo/fennick/client/views/MainCardController.h"
#include "bingo/fennick/model/EnumPatternID.h"
#include "bingo/fennick/model/PatternBingoManager.h"
#include "bingo/fennick/server/Fennick.h"
#include "core/EventManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Fennick::BackgroundController;
using RIZori::Fennick::PatternBingoManager;

namespace {

// The lobby's side of a lost connection: counts the "GameDisconnect" it is sent.
class DisconnectProbe : public engine::Behaviour {
public:
    void GameDisconnect() { ++told; }
    int32_t told = 0;
};

constexpr const char* kPlay = "PBController/GUI/UI_BoardUnder/Button_Play";
constexpr const char* kExtraBall = "PBController/GUI/UI_BoardUnder/Button_ExtraBall";
constexpr const char* kEnd = "PBController/GUI/UI_BoardUnder/Button_End";

std::string Shown() {
    std::string text = bingotest::ConsoleShown();
    for (const std::string& line : Korvane::Bingo::Fennick::DancerConsole::Lines()) text += line + "\n";
    return text;
}

// The seed whose first round offers extra balls, the second of them the wild ball.
using FennickTitle =
    bingotest::SceneTitle<Tormelis::Fennick::Fennick, PatternBingoManager, BingoProtocol::GameType::Fennick, 94>;

class FennickScene : public bingotest::TitleScene<FennickTitle> {
protected:
    void Open(int64_t credit) { ASSERT_TRUE(OpenAtIdle(credit)) << Shown(); }
    static BackgroundController* Dancer() { return engine::Object::FindObjectOfType<BackgroundController>(); }
    static bool Playing(const engine::Ref<engine::Animation>& animation, const char* clip) {
        return animation && animation->IsPlaying(clip);
    }
    // Ticks until the extra-ball phase takes the buttons again.
    void SettleOffer() {
        for (int i = 0; i < 12; ++i) engine::Engine::Tick();
    }
};

}  // namespace

ENGINE_TYPE(DisconnectProbe, "FennickSceneTests.DisconnectProbe") {
    type.Base<engine::Behaviour>().Method("GameDisconnect", &DisconnectProbe::GameDisconnect);
}

// One round end to end: Play takes the bet, two extra balls are bought (a wild ball among them is
// placed on the best card's best number), End pays the round once, and the host, the model and the
// credit meter end on one credit. The dancer started her extra-ball dance as the phase opened.
TEST_F(FennickScene, ARoundWithExtraBallsPaysOnceOnOneCredit) {
    Open(1000000);
    ASSERT_NE(Dancer(), nullptr);
    EXPECT_NE(Shown().find("dancer: on the base stage"), std::string::npos) << Shown();
    EXPECT_FALSE(Dancer()->bIsExtraBallMode());
    auto* model = RIZori::PatternBingoModel::Current();
    const int64_t before = host->TotalCredit();

    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    EXPECT_EQ(before - host->TotalCredit(), 40);
    EXPECT_TRUE(Dancer()->bIsExtraBallMode());
    ASSERT_TRUE(FramesUntil([&] { return Playing(Dancer()->m_BaseGameFennickAnim, "BaseGameFennick_Ani01"); }, 40))
        << "the extra-ball dance starts with the phase";
    int64_t paid = 0;
    SettleOffer();
    for (int32_t bought = 0; bought < 2; ++bought) {
        const int64_t price = model->iNextExtraBallCredit();
        ASSERT_GT(price, 0) << Shown();
        paid += price;
        Tap(kExtraBall);
        ASSERT_TRUE(FramesUntil([&] {
            return model->iCurrentExtraBallIdx() == bought + 1 || State() == GameState::WaitingForChooseWildBall;
        })) << Shown();
        // The ball rolls in; the wild ball then waits for its number.
        SettleOffer();
        if (State() == GameState::WaitingForChooseWildBall) break;
    }
    if (State() == GameState::WaitingForChooseWildBall) {
        ASSERT_GE(model->iWildBestPossibleCardID(), 0);
        const std::string best = Shown();
        const size_t at = best.find("best: ");
        ASSERT_NE(at, std::string::npos) << best;
        const size_t tap = best.find(" tap ", at);
        Tap(best.substr(tap + 5, best.find(';', tap) - tap - 5));
    }
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    SettleOffer();
    // The dancer's stage music, heard when the round ends, stops as the game comes to rest.
    auto* sounds = Korvane::Bingo::Fennick::BingoAudioManager::Instance();
    ASSERT_TRUE(sounds);
    sounds->PlayBGM(Korvane::Bingo::Fennick::BingoAudioManager::BGMListEnum::Sound_LastPossible, true);
    EXPECT_TRUE(sounds->m_BGMIsPlaying());
    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(sounds->m_BGMIsPlaying());

    const int64_t won = model->iAllWon();
    EXPECT_GT(won, 0);
    EXPECT_EQ(host->TotalCredit(), before - 40 - paid + won);
    EXPECT_EQ(static_cast<int64_t>(model->Money()), host->TotalCredit());
    EXPECT_EQ(MeterCredit(), host->TotalCredit());
    EXPECT_EQ(Dancer()->Stage(), BackgroundController::GameScence::BigWinGameScenceChangeToBaseGame);
}

namespace {
class FennickAutoPlay : public FennickScene, public ::testing::WithParamInterface<bingotest::ExtraBallPolicy> {};
int32_t ExtraBallsBought() {
    const RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    return model ? model->iCurrentExtraBallIdx() : 0;
}
}  // namespace

// Auto play from the scene's own menu over the seeded first round, which offers extra balls:
// BuyAll buys, BuyNone ends the phase without buying, Ask waits for the player.
TEST_P(FennickAutoPlay, TheExtraBallPolicyBuysEndsThePhaseOrWaits) {
    Open(100000);
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay(GetParam().type));
    ExpectFirstPhaseFollows(GetParam(), ExtraBallsBought, Shown);
}

INSTANTIATE_TEST_SUITE_P(Policies, FennickAutoPlay, ::testing::ValuesIn(bingotest::ExtraBallPolicies()),
                         bingotest::ExtraBallPolicyName);

// The web page's endpoint, with its built-in test ticket, is no part of the scene a player opens:
// the "Client" the controller keeps holds only the table client, which nothing sends to.
TEST_F(FennickScene, TheShippedSceneCarriesNoTestEndpoint) {
    Open(1000);
    EXPECT_EQ(engine::Object::FindObjectOfType<JavascriptClient>(), nullptr);
    engine::GameObject* client = engine::GameObject::Find("Client");
    ASSERT_NE(client, nullptr);
    EXPECT_NE(client->GetComponent<MainClient>(), nullptr);
    EXPECT_EQ(client->GetComponent<JavascriptClient>(), nullptr);
}

// Two taps on Play in one frame start one round and charge its bet once.
TEST_F(FennickScene, TwoTapsOnPlayStartOneRoundChargedOnce) {
    Open(1000);
    Tap(kPlay);
    // The second may find the button already put away; either way it starts nothing.
    std::ostringstream printed;
    engine::ConsolePresenter(printed).Execute(std::string("tap ") + kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    EXPECT_EQ(host->TotalCredit(), 1000 - 40);
    EXPECT_EQ(RIZori::PatternBingoModel::Current()->vec_iNormalBall().size(), 30u);
}

// The Back key while balls are dealt quits the application, lobby or not, and asks the lobby for
// no home; the round stays in play, neither ended nor paid, for the next start.
TEST_F(FennickScene, TheBackKeyMidRoundQuitsAndNeverEndsTheRound) {
    using ::Common::Event::EventManager;
    using ::Common::Event::EventTable::LobbyUpdate;
    Open(1000);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::DealingBall; })) << Shown();
    EventManager::ExInitialize();
    int homes = 0;
    const ::Common::Event::EventCallback home([&homes](const ::Common::Event::EventParam&) { ++homes; });
    EventManager::LobbyEvent()->AddCallback(LobbyUpdate::Home, home);
    PressKey(engine::KeyCode::Escape);
    EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::Home, home);
    EXPECT_EQ(homes, 0);
    EXPECT_TRUE(engine::Application::quitRequested());
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    EXPECT_EQ(host->TotalCredit(), 1000 - 40) << "the round is neither ended nor paid";
}

// A round whose deal the model refuses (a server lock came while its play was answered) waits in
// StartDealingBall; the initial-machine unlock then sends it back to Idle and still asks for the
// deal once more, whose answer Idle leaves alone.
TEST_F(FennickScene, AnUnlockThatSendsTheDealBackToIdleStillAsksForItThere) {
    Open(1000);
    bingotest::Recorder deals({BingoNotice::StartDealing});
    // Pressed without a frame, so the lock lands while the play's answer is still on its way.
    Controller()->ButtonClicked(ButtonMessage::Play);
    ASSERT_TRUE(RIZori::PatternBingoModel::Current()->bIsSendPlayRequesetToServer());
    MessageDictionary lock;
    lock.Set(PacketKey::Kind,
             engine::Any(BingoProtocol::PacketKind(BingoProtocol::udeServerPacketHeader::GP_ExpressLockType)));
    lock.Set(LockTypeReply::Type, engine::Any(int32_t{1}));
    PatternBingoManager::Instance().ServerPacketIn(lock);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::StartDealingBall; }, 200)) << Shown();
    ASSERT_EQ(deals.Count(BingoNotice::StartDealing), 1);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_UNLOCK,
                                                      static_cast<int32_t>(udeMachineLockType::InitialMachine));
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_EQ(deals.Count(BingoNotice::StartDealing), 2) << Shown();
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(State(), GameState::Idle) << Shown();
    EXPECT_EQ(deals.Count(BingoNotice::StartDealing), 2) << Shown();
}

// Fennick's possible-win frame shows its figures without a level of bet against possible win
// (its thresholds are a scene value the frame does not use), whatever the bet meter's text.
TEST_F(FennickScene, ThePossibleWinFrameShowsNoLevelOfBetAgainstPossibleWin) {
    Open(1000);
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    auto* frames = Controller()->gui->GetComponent<FrameController>();
    ASSERT_NE(frames, nullptr);
    engine::Transform* meter = Controller()->gui->transform()->Find("Bet");
    ASSERT_NE(meter, nullptr);
    meter->gameObject()->GetComponent<engine::TextMesh>()->text = "1,000";
    const auto* model = RIZori::PatternBingoModel::Current();
    const int32_t possible = model->iBet() * 10;
    frames->NormalBallOver();
    frames->HU_Number(MessageDictionary{{102, engine::Any(possible)}, {103, engine::Any(int32_t{0})}});
    EXPECT_EQ(frames->level(), 0) << "a bet of 10 against 100";
    auto* clips = frames->m_ary_goWonAndPossible_20[0]->GetComponent<engine::Animation>();
    ASSERT_NE(clips, nullptr);
    for (const char* level : {"PossibleLevel0", "PossibleLevel1", "PossibleLevel2"})
        EXPECT_FALSE(clips->IsPlaying(level));
    engine::Transform* text = frames->m_ary_goWonAndPossible_20[0]->transform()->Find("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject()->GetComponent<engine::TextMesh>()->text, std::to_string(possible));
}

// Idle arms its buttons whatever becomes of the lobby's bet-amount upload: one never answered or
// one that fails holds no round, and the next round plays.
TEST_F(FennickScene, IdleNeverWaitsForTheLobbysBetAmountUpload) {
    // The shipped upload comes back however the test ends.
    struct Restore {
        IdleState::BetAmountUpload shipped = IdleState::LobbyBetAmountUpload();
        ~Restore() { IdleState::LobbyBetAmountUpload() = shipped; }
    } restore;
    const struct {
        const char* name;
        IdleState::BetAmountUpload upload;
    } cases[] = {
        {"never answered", [](std::function<void(bool)>) {}},
        {"failed", [](std::function<void(bool)> done) { done(false); }},
    };
    Open(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IdleState::LobbyBetAmountUpload() = c.upload;
        const int64_t before = host->TotalCredit();
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
        EXPECT_EQ(before - host->TotalCredit(), 40);
        SettleOffer();
        Tap(kEnd);
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
}

// The win counts into the credit meter at any frame length and any rolling speed the scene may
// set, 0 and negative included, and the count ends on the credit it aimed at: by its frames, or,
// where a frame is worth less than half a credit, by the press that finishes it.
class FennickCreditCount : public FennickScene, public ::testing::WithParamInterface<bingotest::CountCase> {
protected:
    FennickCreditCount() { frameSeconds = GetParam().frame; }
};

TEST_P(FennickCreditCount, TheCreditCountUpEndsOnItsCreditByItsFramesOrByThePress) {
    Open(1000);
    CreditController* meters = Controller()->gui->GetComponent<CreditController>();
    ASSERT_NE(meters, nullptr);
    bingotest::ExpectTheCountUpEndsOnItsCredit(*meters, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrameLengths, FennickCreditCount, bingotest::CountCases());

// Going home in a round's extra-ball phase leaves its win to the round: reopened and ended, the
// round pays it once.
TEST_F(FennickScene, ARoundLeftForHomeInItsExtraBallPhasePaysOnceWhenReopened) {
    ExpectARoundLeftForHomePaysOnce(1000000, Shown);
}

namespace {
// The seed whose first round comes to a free extra ball after three bought, and whose second opens
// on a free one.
using FennickFreeBallTitle =
    bingotest::SceneTitle<Tormelis::Fennick::Fennick, PatternBingoManager, BingoProtocol::GameType::Fennick, 5>;
class FennickFreeBallScene : public bingotest::TitleScene<FennickFreeBallTitle> {};
}  // namespace

TEST_F(FennickFreeBallScene, EndingThePhaseOnAFreeBallAsksFirstAndAutoPlayLeavesTheAnswerToThePlayer) {
    ASSERT_TRUE(OpenAtIdle(1000000)) << Shown();
    ExpectTheFreeBallQuestion(Shown, {"Button_Info/Info", "Button_Play", "Button_ChangeNumber"}, /*keyEnds=*/false);
    ExpectAutoPlayToLeaveTheFreeBallToThePlayer(Shown);
}

// Fennick plays at most four of its twelve cards, so the all-cards button shows at every count
// (its clip playing the first time only) and hides only as a game starts, until the count next
// changes; a tap on it puts one card in play.
TEST_F(FennickScene, TheAllCardsButtonShowsWhileFewerThanTwelveCardsPlayUntilAGameStarts) {
    static constexpr const char* kAll = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAllCard";
    static constexpr const char* kSub = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard";
    static constexpr const char* kAdd = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAddCard";
    Open(1000000);
    engine::GameObject* object = engine::GameObject::Find(kAll);
    ASSERT_NE(object, nullptr);
    auto* all = object->GetComponent<Korvane::Bingo::Common::AllCardButtonController>();
    ASSERT_NE(all, nullptr);
    auto* clip = object->GetComponent<engine::Animation>();
    ASSERT_NE(clip, nullptr);
    const auto cards = [] { return RIZori::PatternBingoModel::Current()->iCardCount(); };
    EXPECT_EQ(RIZori::PatternBingoModel::Current()->CardSet(), 12);
    EXPECT_EQ(cards(), 4);
    EXPECT_TRUE(all->IsShown()) << "four of twelve cards leave the rest to show";
    EXPECT_TRUE(all->m_bIsOpen);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();

    Tap(kSub);
    ASSERT_TRUE(FramesUntil([&] { return cards() == 3; })) << Shown();
    EXPECT_TRUE(all->IsShown());
    EXPECT_FALSE(clip->IsPlaying("AllCardShow")) << "its clip played once already";

    ASSERT_NO_FATAL_FAILURE(ExpectARoundToHideTheAllCardsButton(*all, Shown));

    Tap(kAdd);
    ASSERT_TRUE(FramesUntil([&] { return cards() == 4; })) << Shown();
    EXPECT_TRUE(all->IsShown()) << "four cards are not the whole set";
    Tap(kAll);
    ASSERT_TRUE(FramesUntil([&] { return cards() == 1; })) << Shown();
    EXPECT_TRUE(all->IsShown());
}

// The card-count label shows each new count and undims the all-cards button on the button panel:
// only the title's whole set of twelve cards would dim it, and Fennick plays one to four.
TEST_F(FennickScene, TheCardCountLabelShowsTheCountAndUndimsTheAllCardsButton) {
    static constexpr const char* kSub = "PBController/GUI/UI_BoardUnder/Button_CardCount/BtnSubCard";
    static constexpr const char* kAllCard = "Button_CardCount/BtnAllCard";
    Open(1000000);
    engine::GameObject* panel = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    ASSERT_NE(panel, nullptr);
    auto* buttons = panel->GetComponent<ButtonController>();
    ASSERT_NE(buttons, nullptr);
    engine::GameObject* label = engine::GameObject::Find("PBController/GUI/CardModule/CardCount");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "4");
    EXPECT_FALSE(buttons->IsDimmed(kAllCard));
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    buttons->DimButton(true, {kAllCard});
    ASSERT_TRUE(buttons->IsDimmed(kAllCard));
    Tap(kSub);
    ASSERT_TRUE(FramesUntil([&] { return RIZori::PatternBingoModel::Current()->iCardCount() == 3; })) << Shown();
    EXPECT_EQ(text->text, "3");
    EXPECT_FALSE(buttons->IsDimmed(kAllCard)) << "three of twelve cards undim it";
    auto* collider = engine::GameObject::Find("PBController/GUI/UI_BoardUnder/Button_CardCount/BtnAllCard")
                         ->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->enabled()) << "and it takes a tap again";
}

TEST_F(FennickScene, ThePatternFlashStepsThroughItsPatternsAndMarksTheOnesTheRoundLit) {
    ExpectThePatternFlashToMarkTheLitPatterns(Shown);
}

TEST_F(FennickScene, TheBaseMusicPlaysAndTheCardsTakeTouchesOnlyAtRest) {
    ExpectTheBaseMusicAndCardTouchesToFollowTheRest(Shown);
}

// The pattern panel remembers the patterns lit since its last full stand-by: relighting puts
// exactly those back, in a round that has them lit as they are; the next round's stand-by forgets
// them.
TEST_F(FennickScene, ThePatternPanelRelightsThePatternsLitSinceItsLastStandBy) {
    Open(1000000);
    auto* icons = engine::Object::FindObjectOfType<Duradez888IconController>();
    ASSERT_NE(icons, nullptr);
    const auto lit = [&] {
        std::vector<int32_t> on;
        for (int32_t id = 0; id < static_cast<int32_t>(icons->lights.size()); ++id)
            if (icons->IsLit(id)) on.push_back(id);
        return on;
    };
    icons->StandBy();
    icons->Toggle({5, 2});
    icons->Toggle(2);
    icons->Toggle(7);
    EXPECT_EQ(icons->m_ShineingPattern, (std::vector<int32_t>{5, 2, 7}));
    icons->flags = 0;
    for (const auto& light : icons->lights) light->SetEnabled(false);
    icons->ToggleByShinging();
    EXPECT_EQ(lit(), (std::vector<int32_t>{2, 5, 7}));
    for (int32_t id : {2, 5, 7}) EXPECT_EQ(icons->lights[static_cast<size_t>(id)]->gameObject()->name(), "Backlight");
    icons->StandBy();
    icons->ToggleByShinging();
    EXPECT_TRUE(lit().empty());

    // A round relights after every settled ball: what is lit is what the round has lit.
    for (int round = 0; round < 3; ++round) {
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
        std::vector<int32_t> remembered = icons->m_ShineingPattern;
        std::sort(remembered.begin(), remembered.end());
        EXPECT_EQ(lit(), remembered) << "round " << round;
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    }
}

// Each large card draws a two-line pattern with two of its three strokes, one mirrored.
TEST_F(FennickScene, EachLargeCardDrawsATwoLinePatternWithTwoStrokesOneMirrored) {
    using Korvane::Bingo::Client::DoubleLineController;
    Open(1000000);
    ASSERT_EQ(engine::Object::FindObjectsOfType<DoubleLineController>().size(), 4u) << "one on each large card";
    auto* strokes = engine::Object::FindObjectOfType<DoubleLineController>();
    const auto mirrored = [](const engine::Ref<engine::GameObject>& line) {
        return line->transform()->localScale().x < 0;
    };
    struct Case {
        int32_t pattern;  // BottomTwoLine 12, TopTwoLine 13, RailTwoLine 14
        const char* rows;
        int mirroredLine;
    };
    for (const Case& c :
         {Case{13, "top and centre", 1}, Case{12, "centre and bottom", 2}, Case{14, "top and bottom", 2}}) {
        strokes->ShowPattern(c.pattern);
        EXPECT_EQ(strokes->Describe(), c.rows) << c.pattern;
        EXPECT_EQ(mirrored(strokes->SmallLine_1), c.mirroredLine == 1) << c.pattern;
        EXPECT_EQ(mirrored(strokes->SmallLine_2), c.mirroredLine == 2) << c.pattern;
    }
    strokes->StopAnim();
    strokes->ShowPattern(11);
    EXPECT_EQ(strokes->Describe(), "") << "AntiTower has no strokes";

    // Each card draws on its own strokes (the shared card flow draws them as a win is presented).
    for (auto* card : Controller()->CardModule->GetComponentsInChildren<MainCardController>()) {
        ASSERT_TRUE(card->m_DoubleController) << card->gameObject()->name();
        EXPECT_EQ(card->m_DoubleController->transform()->parent(), card->transform());
    }
}

// A large card presents a won pattern by itself: the panel lights that pattern alone (the round's
// lights stay remembered), a two-line pattern draws its strokes, the big patterns play their own
// golden win at the card's golden-win place, and each only once a round and card.
TEST_F(FennickScene, ALargeCardPresentsEachWonPatternWithItsOwnGoldenWinOnceARound) {
    using FennickCard = Korvane::Bingo::Fennick::MainCardController;
    using Korvane::Bingo::Client::DoubleLineController;
    Open(1000000);
    const auto cards = Controller()->CardModule->GetComponentsInChildren<FennickCard>();
    ASSERT_EQ(cards.size(), 4u) << "the four large cards are Fennick's";
    auto* icons = engine::Object::FindObjectOfType<Duradez888IconController>();
    ASSERT_NE(icons, nullptr);
    struct Case {
        int32_t pattern;
        const char* clip;     // "" for no golden win
        const char* strokes;  // the two-line strokes drawn
    };
    const Case cases[] = {{15, "Pattern_Hat", ""},
                          {16, "Pattern_DoubleH", ""},
                          {17, "Pattern_BigI", ""},
                          {18, "Pattern_Square", ""},
                          {12, "", "centre and bottom"},
                          {14, "", "top and bottom"},
                          {5, "", ""},
                          {19, "", ""}};
    FennickCard* card = cards[1];
    engine::SpriteSheetAnimation* gold = card->goldenWinAnimation();
    ASSERT_NE(gold, nullptr) << "the card's \"AnmGoldenWin\"";
    auto* strokes = card->m_DoubleController->GetComponent<DoubleLineController>();
    ASSERT_NE(strokes, nullptr);
    icons->StandBy();
    icons->Toggle(3);
    for (const Case& c : cases) {
        card->ShowPattern(0, c.pattern);
        EXPECT_TRUE(icons->IsLit(c.pattern)) << c.pattern;
        EXPECT_FALSE(icons->IsLit(3)) << "the panel shows the presented pattern alone";
        EXPECT_EQ(strokes->Describe(), c.strokes) << c.pattern;
        const bool golden = *c.clip != '\0';
        EXPECT_EQ(gold->gameObject()->activeSelf(), golden) << c.pattern;
        if (golden) {
            EXPECT_TRUE(gold->isPlaying()) << c.pattern;
            EXPECT_EQ(gold->currentClip(), c.clip);
            EXPECT_EQ(gold->transform()->localPosition().x, 176);
            EXPECT_EQ(gold->transform()->localPosition().z, -84);
            EXPECT_EQ(card->Describe(), std::string("golden win ") + c.clip);
        }
        card->StopBingoAnimation(0);
        EXPECT_FALSE(gold->gameObject()->activeSelf()) << "the win's end puts the golden win away";
        EXPECT_EQ(strokes->Describe(), "");
    }
    EXPECT_NE(std::find(icons->m_ShineingPattern.begin(), icons->m_ShineingPattern.end(), 3),
              icons->m_ShineingPattern.end())
        << "the round's earlier light is remembered";
    // The same pattern again in this round: lit, but no second golden win or strokes.
    card->ShowPattern(2, 15);
    card->ShowPattern(2, 12);
    EXPECT_TRUE(icons->IsLit(12));
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    EXPECT_EQ(strokes->Describe(), "");
    // Another card has its own record.
    cards[2]->ShowPattern(2, 15);
    EXPECT_EQ(cards[2]->goldenWinAnimation()->currentClip(), "Pattern_Hat");
    cards[2]->StopBingoAnimation(2);
    // A new round's start forgets the record.
    for (FennickCard* each : cards) each->Init();
    card->ShowPattern(3, 15);
    EXPECT_EQ(gold->currentClip(), "Pattern_Hat");
    EXPECT_TRUE(gold->gameObject()->activeSelf());
    card->Clean();
    EXPECT_FALSE(gold->gameObject()->activeSelf());
}

// The pattern panel writes its pays in thousands from a thousand and in millions from a million;
// below a thousand the pay itself. Changing the bet puts the round's lights out.
TEST_F(FennickScene, PatternPaysAreWrittenInThousandsFromAThousand) {
    Open(1000000);
    auto* icons = Controller()->PatternIcon->GetComponent<Duradez888IconController>();
    ASSERT_TRUE(icons);
    ExpectPriceTexts(icons->thousandsFrom,
                     {{200, 5, "1-"}, {1500, 5, "7.5-"}, {999, 1, "999"}, {1000, 1, "1-"}, {2500000, 1, "2.5/"}});
    icons->Toggle(std::vector<int32_t>{4});
    icons->SetBet(40);
    EXPECT_FALSE(icons->IsLit(4)) << "a bet change stands the panel by";
    const auto label = [&](int32_t k) { return PatternLabel(*icons, k); };
    // Prices 3, 10, 50 and 1500 at a bet of 40.
    EXPECT_EQ(label(0), "120");
    EXPECT_EQ(label(2), "400");
    EXPECT_EQ(label(4), "2-");
    EXPECT_EQ(label(11), "60-");
}

// A large card presenting a big I, a super square or a blackout starts the dancer's long dance,
// at every presentation (the golden win plays once a round and card); no pattern makes the large
// card pose her. The card counts the presentations since its last clean.
TEST_F(FennickScene, ALargeCardStartsTheDancersLongDanceAtEveryBigWinItPresents) {
    using FennickCard = Korvane::Bingo::Fennick::MainCardController;
    using Dance = BackgroundController::WinningDance;
    Open(1000000);
    BackgroundController* dancer = Dancer();
    ASSERT_NE(dancer, nullptr);
    const auto cards = Controller()->CardModule->GetComponentsInChildren<FennickCard>();
    ASSERT_EQ(cards.size(), 4u);
    for (FennickCard* card : cards) EXPECT_EQ(card->Background(), dancer) << "card " << card->iCardID;
    const auto started = [dancer] {
        return std::vector<int32_t>{dancer->DancesStarted(Dance::BigI), dancer->DancesStarted(Dance::SuperSquare),
                                    dancer->DancesStarted(Dance::Blackout)};
    };
    const struct {
        int32_t pattern;
        int32_t dance;  // -1 for none
    } cases[] = {{0, -1}, {7, -1}, {9, -1}, {12, -1}, {15, -1}, {16, -1}, {17, 0}, {18, 1}, {19, 2}};
    FennickCard* card = cards[0];
    EXPECT_EQ(card->m_iPatterPlayIndx(), -1);
    int32_t presented = 0;
    for (const auto& c : cases) {
        std::vector<int32_t> expected = started();
        if (c.dance >= 0) ++expected[static_cast<size_t>(c.dance)];
        card->ShowPattern(0, c.pattern);
        EXPECT_EQ(started(), expected) << c.pattern;
        EXPECT_EQ(card->m_iPatterPlayIndx(), presented++) << c.pattern;
        EXPECT_FALSE(dancer->m_BaseGameFennickAnim->IsPlaying("BaseGameFennick_Ani02")) << c.pattern;
        card->StopBingoAnimation(0);
    }
    // Presented again this round: no second golden win, but the dance again.
    const std::vector<int32_t> before = started();
    card->ShowPattern(1, 17);
    EXPECT_EQ(started(), (std::vector<int32_t>{before[0] + 1, before[1], before[2]}));
    EXPECT_FALSE(card->goldenWinAnimation()->gameObject()->activeSelf());
    card->Clean();
    EXPECT_EQ(card->m_iPatterPlayIndx(), -1);
    card->ShowPattern(1, 5);
    card->Init();
    EXPECT_EQ(card->m_iPatterPlayIndx(), -1);
}

// In play the card module hands each won pattern to the card that won it: every hat, double H, big
// I and super square a ball wins, dealt or bought, plays that golden win on that card, each big I,
// super square and blackout starts the dancer's long dance once, and no card
// plays the award effect other titles light.
TEST_F(FennickScene, EachBigPatternWonInPlayPlaysItsGoldenWinOnTheCardThatWonIt) {
    using FennickCard = Korvane::Bingo::Fennick::MainCardController;
    Open(1000000);
    const auto cards = Controller()->CardModule->GetComponentsInChildren<FennickCard>();
    ASSERT_EQ(cards.size(), 4u);
    for (FennickCard* card : cards) EXPECT_FALSE(card->m_AwardEffect) << "Fennick's card has no award effect";
    auto* model = RIZori::PatternBingoModel::Current();
    using Seen = std::set<std::pair<int32_t, std::string>>;
    Seen seen;
    const auto watch = [&] {
        for (FennickCard* card : cards)
            if (engine::SpriteSheetAnimation* gold = card->goldenWinAnimation();
                gold->gameObject()->activeSelf() && gold->isPlaying() && gold->currentClip() != "Pattern_Bingo")
                seen.insert({card->iCardID, gold->currentClip()});
    };
    const auto until = [&](const std::function<bool()>& done) {
        return FramesUntil([&] {
            watch();
            return done();
        });
    };
    BackgroundController* dancer = Dancer();
    ASSERT_NE(dancer, nullptr);
    using Dance = BackgroundController::WinningDance;
    const auto dances = [dancer] {
        return dancer->DancesStarted(Dance::BigI) * 10000 + dancer->DancesStarted(Dance::SuperSquare) * 100 +
               dancer->DancesStarted(Dance::Blackout);
    };
    int wonBig = 0, danced = 0;
    for (int round = 0; round < 20 && wonBig < 2; ++round) {
        seen.clear();
        const int dancedBefore = dances();
        Tap(kPlay);
        ASSERT_TRUE(until([] { return State() == GameState::PlayExtraBall || AtIdle(); })) << Shown();
        // Every extra ball bought, the wild ball placed on its best number.
        for (int step = 0; step < 60 && !AtIdle(); ++step) {
            for (int i = 0; i < 30; ++i) {
                engine::Engine::Tick();
                watch();
            }
            const std::string shown = Shown();
            if (State() == GameState::WaitingForChooseWildBall) {
                // Without a best number the wait chooses for the player.
                if (const size_t at = shown.find("best: "); at != std::string::npos) {
                    const size_t tap = shown.find(" tap ", at);
                    Tap(shown.substr(tap + 5, shown.find(';', tap) - tap - 5));
                }
            } else if (shown.find("[BuyExtraBall]") != std::string::npos) {
                Tap(kExtraBall);
            } else if (shown.find("[CancelExtraBall]") != std::string::npos) {
                Tap(kEnd);
            }
        }
        ASSERT_TRUE(until([] { return AtIdle(); })) << Shown();
        Seen expected;
        int expectedDances = 0;
        for (int32_t b = 0; b < RIZori::PBCard::kBalls; ++b) {
            const auto* won = model->QueryWonCardID(b);
            const auto* patterns = model->QueryWonPatternID(b);
            if (!won || !patterns) continue;
            for (size_t k = 0; k < won->size() && k < patterns->size(); ++k) {
                const auto pattern = static_cast<int32_t>((*patterns)[k]);
                if (const char* clip = FennickCard::GoldenWinClip(pattern); *clip != '\0')
                    expected.insert({(*won)[k], clip});
                expectedDances += pattern == 17 ? 10000 : pattern == 18 ? 100 : pattern == 19 ? 1 : 0;
            }
        }
        EXPECT_EQ(seen, expected) << "round " << round;
        EXPECT_EQ(dances() - dancedBefore, expectedDances) << "round " << round << ": a dance for each big win, once";
        danced += expectedDances;
        wonBig += static_cast<int>(expected.size());
    }
    EXPECT_GE(wonBig, 1) << "the seeded rounds win a big pattern";
    EXPECT_GT(danced, 0) << "and one with a dance";
}

TEST_F(FennickScene, TheHeartGaugeShowsOnlyWithTheGaugeJackpotAndFillsWithTheModelsGauge) {
    ExpectTheHeartGaugeToFollowTheGaugeJackpot(Shown);
}

// The scene's sound manager carries the dancer's music: the change to the disco stage plays its
// transition music on the manager's channel.
TEST_F(FennickScene, TheDiscoStagesMusicPlaysThroughTheScenesSoundManager) {
    using Korvane::Bingo::Fennick::BingoAudioManager;
    Open(1000);
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    ASSERT_NE(sounds, nullptr);
    Dancer()->ChangeScence(BackgroundController::GameScence::BaseGameScneceChangeToBigWin, false);
    ASSERT_TRUE(sounds->m_BGMIsPlaying());
    EXPECT_EQ(sounds->BGMClip()->name(), "Sound_Trans");
}

// Reaches a card's one-to-bingo mark as its own scenario would set it.
struct OneToBingoMark : CardControllerBase {
    static void Set(CardControllerBase& card) { card.*(&OneToBingoMark::m_bIsOneToBingo) = true; }
};

// A ball settled before a squeezed one takes the dancer to the disco stage with the card module's
// own word on the one-to-bingo music: a card one number from its blackout whose music the module
// has not started goes to the stage's own music, and the module's started music plays on there.
TEST_F(FennickScene, TheDiscoStagePlaysTheOneToBingoMusicOnlyWhereTheCardModuleStartedIt) {
    using Korvane::Bingo::Fennick::BingoAudioManager;
    using Stage = BackgroundController::GameScence;
    Open(1000000);
    const auto* model = RIZori::PatternBingoModel::Current();
    auto* module = engine::Object::FindObjectOfType<CardModuleController>();
    auto* director = engine::Object::FindObjectOfType<Korvane::Bingo::Fennick::DancerDirector>();
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    ASSERT_TRUE(model && module && director && sounds && Dancer());
    // The seeded rounds up to the first that squeezes a ball (the 242nd), left in its extra-ball phase.
    int32_t ball = -1;
    for (int round = 0; round < 300 && ball < 0; ++round) {
        if (State() == GameState::PlayExtraBall) {
            SettleOffer();
            Tap(kEnd);
        }
        ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
        ASSERT_TRUE(PlayToAnOffer()) << Shown();
        SettleOffer();
        for (int32_t b = 0; b + 1 < RIZori::PatternBingoModel::kBalls && ball < 0; ++b)
            if (model->QueryExtraSqueeze(b + 1)) ball = b;
    }
    ASSERT_GE(ball, 0) << "a seeded round squeezes a ball";
    // The model has the first card one number from its blackout there, as a deal ending so gives.
    const_cast<RIZori::PBScenario&>(model->Cards()[0]->ary_cScenario()[static_cast<size_t>(ball)])
        .AddPossible(static_cast<int32_t>(RIZori::Fennick::EnumPatternID::Blackout), 0);
    const auto discoMusicFor = [&](bool started) {
        Dancer()->ChangeScence(Stage::BigWinGameScenceChangeToBaseGame, false);
        EXPECT_TRUE(FramesUntil([&] { return !Dancer()->bIsAnimPlaying(); }, 400));
        // A new deal clears the module's word; the phase's first music gives it for a card one
        // number from its blackout.
        PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::BallsReady);
        if (started) {
            module->CloseAudio();
            for (CardControllerBase* card : engine::Object::FindObjectsOfType<CardControllerBase>())
                OneToBingoMark::Set(*card);
            module->TryToPlayOneToBingo(ball);
            module->StartExtraBallBGM();
        }
        EXPECT_EQ(module->m_IsLastPossible(), started);
        director->ReadyOver(ball);
        EXPECT_EQ(Dancer()->Stage(), Stage::BaseGameScneceChangeToBigWin);
        EXPECT_EQ(Dancer()->bIsLastPossible(), started);
        const float after = BackgroundController::kDiscoMusicAfter + 1.5f;
        for (int frame = 0; frame * engine::Time::deltaTime() < after; ++frame) engine::Engine::Tick();
        return sounds->m_BGMIsPlaying() ? sounds->BGMClip()->name() : std::string();
    };
    EXPECT_EQ(discoMusicFor(false), "Sound_TransBG");
    EXPECT_EQ(discoMusicFor(true), "Sound_LastPossible");
}

// The card module's music and the won patterns' jingles play on the scene's sound manager: each
// jingle on the manager's channel (the ball set's own source stays silent), the extra-ball music
// as the phase opens (the one-to-bingo music when a card is one number from a blackout), never the
// card module's own sources, and silence once the round is over.
TEST_F(FennickScene, TheCardMusicAndThePatternJinglesPlayOnTheScenesSoundManager) {
    using Korvane::Bingo::Fennick::BingoAudioManager;
    Open(1000000);
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    ASSERT_NE(sounds, nullptr);
    auto* module = engine::Object::FindObjectOfType<CardModuleController>();
    ASSERT_NE(module, nullptr);
    engine::GameObject* ballSet = engine::GameObject::Find("BallSet");
    ASSERT_NE(ballSet, nullptr);
    const engine::AudioSource* ballSound = ballSet->GetComponent<engine::AudioSource>();
    auto clipName = [](const engine::AudioSource* source) {
        return source && source->isPlaying() && source->clip() ? source->clip()->name() : std::string();
    };
    int jingles = 0;
    bool ownJingle = false, wasJingling = false;
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] {
        const bool jingling = sounds->PatternIsPlaying();
        if (jingling && !wasJingling) ++jingles;
        wasJingling = jingling;
        ownJingle = ownJingle || clipName(ballSound).starts_with("sound_Pattern");
        return State() == GameState::PlayExtraBall;
    })) << Shown();
    EXPECT_GT(jingles, 0) << "the round's first won pattern plays no jingle on the manager";
    EXPECT_FALSE(ownJingle);
    EXPECT_TRUE(module->m_PlayedOnFirstTimeBGM());
    const char* expected = module->m_IsLastPossible() ? "Sound_LastPossible" : "sound_BaseGameExtraBallBGM";
    EXPECT_TRUE(FramesUntil([&] { return sounds->m_BGMIsPlaying() && sounds->BGMClip()->name() == expected; }, 60))
        << (sounds->BGMClip() ? sounds->BGMClip()->name() : "no music");
    EXPECT_EQ(clipName(module->OneToBingoSound()), "");
    EXPECT_EQ(clipName(module->ExtraBallBGM()), "");
    SettleOffer();
    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(sounds->m_BGMIsPlaying());
    EXPECT_FALSE(module->m_PlayedOnFirstTimeBGM());
}

// A round put back in its extra-ball phase after a restart comes back with its music: the
// extra-ball music, or the stage's music when its next ball is squeezed.
TEST_F(FennickScene, ARoundPutBackInItsExtraBallsComesBackWithItsMusic) {
    using Korvane::Bingo::Fennick::BingoAudioManager;
    Open(1000000);
    int64_t before = 0;
    ASSERT_TRUE(PlayToAWinningOffer(before)) << Shown();
    const int64_t handed = host->GetAllWinMoney();
    host->ClearGameWinMoney();
    Close();
    TitleScene::Open(host->TotalCredit() + handed);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    BingoAudioManager* sounds = BingoAudioManager::Instance();
    ASSERT_NE(sounds, nullptr);
    const auto* model = RIZori::PatternBingoModel::Current();
    const bool squeezed = model->QueryExtraSqueeze(model->iCurrentTotalBallIdx() + 1);
    ASSERT_TRUE(FramesUntil([&] { return sounds->m_BGMIsPlaying() && !sounds->PatternIsPlaying(); }, 60));
    const std::string music = sounds->BGMClip()->name();
    if (squeezed)
        EXPECT_TRUE(music == "Sound_TransBG" || music == "Sound_LastPossible") << music;
    else
        EXPECT_EQ(music, "sound_BaseGameExtraBallBGM");
    SettleOffer();
    Tap(kEnd);
    ASSERT_TRUE(FramesUntil([&] { return AtIdle(); })) << Shown();
    EXPECT_FALSE(sounds->m_BGMIsPlaying());
}

// The picture swap behind the dancer: the black cover comes down, the big-win picture replaces
// the base one, and two seconds later the cover lifts; a swap to the picture shown does nothing.
TEST_F(FennickScene, ThePictureSwapChangesPicturesBehindTheBlackCover) {
    using Korvane::Bingo::Fennick::ChangeBaseGameScript;
    Open(1000);
    auto* swap = engine::Object::FindObjectOfType<ChangeBaseGameScript>();
    ASSERT_NE(swap, nullptr);
    auto* cover = swap->m_ForceBlack.Get();
    ASSERT_NE(cover, nullptr);
    const auto shown = [](const engine::Ref<engine::GameObject>& picture) {
        return picture->GetComponent<engine::Renderer>()->enabled();
    };
    swap->ChangeScence(ChangeBaseGameScript::GameScence::BigWinGameScenceChangeToBaseGame);
    EXPECT_FALSE(swap->m_bIsNeedChangeScence) << "the picture shown already";
    EXPECT_FALSE(cover->enabled());

    swap->ChangeScence(ChangeBaseGameScript::GameScence::BaseGameScneceChangeToBigWin);
    EXPECT_TRUE(swap->m_bIsNeedChangeScence);
    EXPECT_TRUE(cover->enabled()) << "the cover comes down";
    ASSERT_TRUE(FramesUntil([&] { return !cover->enabled(); }, 8));
    EXPECT_TRUE(shown(swap->m_BigWinScence));
    EXPECT_FALSE(shown(swap->m_BaseGameScence));
    EXPECT_TRUE(swap->m_bIsNeedChangeScence) << "the cover stays down a while";
    engine::Engine::RunFor(ChangeBaseGameScript::kCoverSeconds + 0.25);
    EXPECT_FALSE(swap->m_bIsNeedChangeScence);
    EXPECT_TRUE(cover->m_IsRevert()) << "the cover lifts";
    ASSERT_TRUE(FramesUntil([&] { return !cover->enabled(); }, 8));
    EXPECT_TRUE(shown(swap->m_BigWinScence)) << "lifting it swaps nothing";
}

// A squeeze-possible cell halts its blink under a yellow cover while its card presents a win, and
// blinks again afterwards, unless the machine is locked; a cleaned card forgets its blinking cells.
TEST_F(FennickScene, ASqueezePossibleCellHaltsItsBlinkWhileItsCardPresentsAWin) {
    Open(1000);
    auto* card = engine::Object::FindObjectOfType<MainCardController>();
    ASSERT_NE(card, nullptr);
    CardCellController* cell = card->Cell(4);
    ASSERT_NE(cell, nullptr);
    cell->SetState(CellState::HitSqueezePossible);
    card->m_ary_bIsPlayingCellSqueezePossible[4] = true;
    ASSERT_EQ(cell->playingClip(), "CellHitBingoPossible");

    card->StopBilkAnimation();
    EXPECT_NE(cell->playingClip(), "CellHitBingoPossible");
    EXPECT_EQ(cell->spriteName(), "Card_L_CoverYellow");
    EXPECT_TRUE(cell->bIsPlayHitSqueezePossible());
    PBController::SetMachineLock(true);
    card->StartBilkAnimation();
    EXPECT_NE(cell->playingClip(), "CellHitBingoPossible") << "no blink under the machine lock";
    PBController::SetMachineLock(false);
    card->StopBingoAnimation(12);
    EXPECT_EQ(cell->playingClip(), "CellHitBingoPossible") << "the presentation's end restarts it";

    card->Clean();
    EXPECT_FALSE(cell->bIsPlayHitSqueezePossible());
    for (bool flagged : card->m_ary_bIsPlayingCellSqueezePossible) EXPECT_FALSE(flagged);
}

TEST_F(FennickScene, TheScreenHelpPagesWithItsButtonsAndClosesWithItsMask) { PagesTheScreenHelp(); }

TEST_F(FennickScene, TheHelpPicturesPageRoundAndCloseWithTheirOwnButtons) {
    PagesAndClosesTheHelpPicturesWithTheirOwnButtons();
}

TEST_F(FennickScene, TheInfoMenusHelpEntryOpensTheHelpPicturesUntilTheGameMovesOn) {
    OpensTheHelpPicturesFromTheInfoMenu();
}

// The shared ball view sounds each dealt ball on the Fennick sound manager's effect pool, where
// the manager's lock and clip list apply, not on the ball set's own source.
TEST_F(FennickScene, DealtBallsSoundOnTheSoundManagersEffectPool) {
    Open(100000);
    auto* sounds = Korvane::Bingo::Fennick::BingoAudioManager::Instance();
    ASSERT_TRUE(sounds);
    auto pooled = [&](const std::string& clip) {
        for (const engine::AudioSource* source : sounds->GetComponentsInChildren<engine::AudioSource>())
            if (source->gameObject()->name() == "AudioEffectSources" && source->isPlaying() && source->clip() &&
                source->clip()->name() == clip)
                return true;
        return false;
    };
    EXPECT_FALSE(pooled("sound_BallDeal"));
    Tap(kPlay);
    EXPECT_TRUE(FramesUntil([&] { return pooled("sound_BallDeal"); })) << "no dealt ball sounded on the pool";
}

// The card marks of the GUI's link module, one per card place of the title's layout.
TEST_F(FennickScene, TheLinkMarkersFollowTheChosenAndTheRankedCards) {
    ExpectTheLinkMarkersToFollowTheCards("GUI/LinkModule", 12, 1);
}

TEST_F(FennickScene, TheDemoStatePlaysAFilmFromTheVideoFolderToItsEnd) { ExpectTheDemoStateToPlayAFilmToItsEnd(); }

TEST_F(FennickScene, TheControllerKeepsOneClientAcrossTheGamesScenes) { ExpectOneClientToOutliveTheGamesScenes(); }

// The doll's clips chain through the shipped skeleton's own keys, which the skeleton hands to the
// doll's trigger handler by tag: a candy's start ends on the eating loop's key, its end on the
// idle's, and the idle repeats on its own.
TEST_F(FennickScene, TheDollsClipsChainThroughTheShippedSkeletonsKeys) {
    Open(1000);
    auto* doll = engine::Object::FindObjectOfType<Korvane::Bingo::Fennick::FennickDollController>();
    ASSERT_NE(doll, nullptr);
    const auto playing = [doll] { return doll->m_CurrentPlayingAnimation; };
    EXPECT_EQ(playing(), "Idle");
    doll->PlayCandyEat(true);
    EXPECT_EQ(playing(), "EatStart");
    ASSERT_TRUE(FramesUntil([&] { return playing() == "EatLoop"; }, 4)) << playing();
    engine::Engine::RunFor(3);
    EXPECT_EQ(playing(), "EatLoop");
    doll->PlayCandyEat(false);
    EXPECT_EQ(playing(), "EatEnd");
    ASSERT_TRUE(FramesUntil([&] { return playing().starts_with("Idle"); }, 4)) << playing();
    EXPECT_TRUE(doll->isFreeToAnimation);
}

// The wild-ball question asks again at the next wild ball after one is placed.
TEST_F(FennickScene, TheNonBestNumberQuestionAsksAgainAfterAWildBallIsPlaced) {
    ExpectTheNonBestNumberQuestionToAskAgainAfterAWildBallIsPlaced();
}

// At the end of the deal the title's ball set tells the won-and-possible frame.
TEST_F(FennickScene, TheBallSetTellsTheFrameTheDealtBallsAreOver) { ExpectTheFrameToHearTheDealtBallsAreOver(true); }

// A count shows the credit in every digit.
TEST_F(FennickScene, ACountShowsTheCreditInEveryDigit) { ExpectACountToShowTheCredit("123,456,789", "123,456,797"); }

// Fennick's first meter is the blackout jackpot: set up for the bet as the game opens, then shown
// by the bet level (a tenth of the pool at bet 1, a fifth at bet 2, the whole pool at any other),
// whatever the denomination; the second meter takes the shared pool, its first value at once.
TEST_F(FennickScene, TheBlackoutMeterStandsFirstAndFollowsTheBetLevel) {
    Open(100000);
    auto* meters = engine::Object::FindObjectOfType<Korvane::Bingo::Fennick::JackpotController>();
    ASSERT_NE(meters, nullptr);
    ASSERT_EQ(meters->tfJPPool.size(), 2u);
    const auto meter = [&](size_t i) {
        return meters->tfJPPool[i]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
    };
    ASSERT_TRUE(meter(0) && meter(1));
    PatternBingoManager& model = PatternBingoManager::Instance();
    EXPECT_EQ(meters->m_iPoolAmount, 3);
    {
        // A set of meters woken now starts its blackout meter at the bet times the denomination.
        engine::GameObject* root = engine::GameObject::Create("FreshMeters");
        root->SetActive(false);
        auto* fresh = root->AddComponent<Korvane::Bingo::Fennick::JackpotController>();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* pool = engine::GameObject::Create("Pool" + std::to_string(i));
            pool->transform()->SetParent(root->transform());
            pool->AddComponent<Korvane::Bingo::Common::GUIScore>();
            fresh->tfJPPool.emplace_back(pool->transform());
        }
        root->SetActive(true);
        engine::Engine::Tick();
        const auto denom = static_cast<uint64_t>(std::nearbyint(model.fCurrentDenom()));
        const auto* first = fresh->tfJPPool[0]->gameObject()->GetComponent<Korvane::Bingo::Common::GUIScore>();
        EXPECT_EQ(first->m_ulNowScore, static_cast<uint64_t>(model.iBet()) * denom * 1000000u);
        engine::Object::Destroy(root);
    }

    model.IniBetArray({1, 2, 3, 5});
    model.UpdateBetIndex(0, 3);
    model.SetulBlackoutJackpotBrocastInfo(12345);
    auto& centre = PBNotificationCenter::Instance();
    const struct {
        int32_t index;
        uint64_t shown;
    } bets[] = {{2, 1234500}, {0, 123400}, {1, 246900}, {3, 1234500}};
    for (const auto& b : bets) {
        model.SettingBet(b.index);
        centre.PostNotification(nullptr, BingoNotice::BetChanged);
        EXPECT_EQ(meter(0)->m_ulNowScore, b.shown) << "bet " << model.iBet();
        EXPECT_EQ(meters->m_iCurrentBlakcout, std::min(model.iBet(), 3));
    }
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{5000});
    EXPECT_EQ(meter(1)->m_ulNowScore, 500000u);
    centre.PostNotification(nullptr, BingoNotice::JackpotBroadcast, int32_t{6000});
    EXPECT_EQ(meter(1)->m_ulGoalScore, 600000u);
    EXPECT_EQ(meter(1)->m_ulNowScore, 500000u) << "a later pool rolls";
}

// At rest a credit change or the help closing undims every set-up button of the panel, the card
// count and change-number buttons with the bet and play buttons, and the all-cards button while
// fewer than the twelve cards play; in the extra-ball phase the help closing undims Play and
// Change number.
TEST_F(FennickScene, CreditAndHelpUndimTheCardCountChangeNumberAndAllCardsButtons) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> setUp{"Button_CardBet/BtnIncreaseBet",
                                         "Button_CardCount/BtnSubCard",
                                         "Button_CardBet/BtnDecreaseBet",
                                         "Button_CardCount/BtnAddCard",
                                         "Button_AutoPlay",
                                         "Button_Denom/Denom",
                                         "Button_Play",
                                         "Button_ChangeNumber",
                                         "Button_CardCount/BtnAllCard"};
    for (int32_t code : {BingoNotice::CreditChanged, BingoNotice::HelpClosed}) {
        panel->DimButton(true, setUp);
        PBNotificationCenter::Instance().PostNotification(nullptr, code);
        for (const std::string& button : setUp) EXPECT_FALSE(panel->IsDimmed(button)) << code << " " << button;
    }
    Tap(kPlay);
    ASSERT_TRUE(FramesUntil([&] { return State() == GameState::PlayExtraBall; })) << Shown();
    const std::vector<std::string> round{"Button_Play", "Button_ChangeNumber"};
    panel->DimButton(true, round);
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::HelpClosed);
    for (const std::string& button : round) EXPECT_FALSE(panel->IsDimmed(button)) << button;
}

// A play the credit cannot pay shows the insufficient-credit picture over the cards; the extra
// balls' shortage shows the one over the extra balls; a clear takes both down.
TEST_F(FennickScene, APlayTheCreditCannotPayShowsTheNoticeOverTheCards) {
    Open(10);
    engine::Transform* lines = Controller()->gui->transform()->Find("MessageLines");
    ASSERT_NE(lines, nullptr);
    engine::Transform* cardsAt = lines->Find("InsufficientMainCard");
    engine::Transform* ballsAt = lines->Find("InsufficientExtraBall");
    ASSERT_TRUE(cardsAt && ballsAt) << "the two pictures";
    engine::GameObject* cards = cardsAt->gameObject();
    engine::GameObject* balls = ballsAt->gameObject();
    Tap(kPlay);
    EXPECT_TRUE(cards->activeSelf());
    EXPECT_FALSE(balls->activeSelf());
    EXPECT_NE(Shown().find("notice: Insufficient Credit"), std::string::npos) << Shown();
    EXPECT_EQ(State(), GameState::Idle);
    Controller()->gui->SendMessage("Clear");
    EXPECT_FALSE(cards->activeSelf());
    Controller()->gui->SendMessage("ShowMessage", engine::Any(std::string("Insufficient Credit")));
    EXPECT_TRUE(balls->activeSelf());
    EXPECT_FALSE(cards->activeSelf());
    Controller()->gui->SendMessage("Clear");
    EXPECT_FALSE(balls->activeSelf());
}

// Switching the panel's buttons on or off leaves the all-cards button lit while fewer than the
// twelve cards play, whichever the switch.
TEST_F(FennickScene, SwitchingThePanelLeavesTheAllCardsButtonLitWhileFewerThanTwelveCardsPlay) {
    Open(100000);
    auto* panel = Controller()->gui->transform()->Find("UI_BoardUnder")->gameObject()->GetComponent<ButtonController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_LT(RIZori::PatternBingoModel::Current()->iCardCount(), 12);
    for (bool enable : {false, true}) {
        panel->DimButton(true, {"Button_CardCount/BtnAllCard"});
        panel->SwitchButtons(enable);
        EXPECT_FALSE(panel->IsDimmed("Button_CardCount/BtnAllCard")) << enable;
    }
}

TEST_F(FennickScene, TheDealRestsTheAllCardsButtonAndSilencesChangeNumber) {
    RestsTheAllCardsButtonAndSilencesChangeNumberWhileDealing();
}

// Fennick's own board texts and locks: the cabinet codes show its texts (a lost device, a door or a
// paused server also ends the game), and a lock notice locks the screen only.
TEST_F(FennickScene, ErrorsAndLocksShowTheTitlesTextsAndLockTheScreenOnly) {
    Open(100000);
    auto* board = engine::Object::FindObjectOfType<MessageBoardController>();
    ASSERT_TRUE(board && board->tmTitle && board->tmContent);
    auto* lobby = engine::GameObject::Create("LobbyController")->AddComponent<DisconnectProbe>();
    const struct {
        int32_t code;
        const char* title;
        const char* content;
        int32_t told;
    } cases[] = {{-60004, "Machine Lock", "BV Stacker Error", 0},
                 {-60006, "Machine Lock", "Bill Jam", 1},
                 {-50005, "Machine Lock", "TP Disconnect", 1},
                 {-10006, "Machine Lock", "Belly Door Open", 1},
                 {-10002, "ServerError", "", 1},
                 {-30000, "Disconnect", "", 1}};
    // The board only shows its message: the codes that end the game tell the lobby once, the others
    // leave it alone.
    for (const auto& c : cases) {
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
    lobby->told = 0;
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::UI_Lock, std::string("0"));
    EXPECT_TRUE(Controller()->bIsLock());
    EXPECT_FALSE(Korvane::Bingo::Common::MachineLock::IsLocked()) << "a lock notice holds the screen, not the machine";
    EXPECT_EQ(board->tmTitle->text, "System Lock");
    EXPECT_EQ(board->tmContent->text, "Over Credit Limit");
    EXPECT_EQ(lobby->told, 0) << "a lock notice does not end the game";
    engine::Object::DestroyImmediate(lobby->gameObject());
}

// The board's backdrop stands behind a shown message, timed or not, stays through a Hide and goes
// when the board idles.
TEST_F(FennickScene, TheMessageBoardsBackdropStandsWithAMessageAndGoesWhenTheBoardIdles) {
    ExpectTheMessageBoardsBackdropToStandWithAMessage();
}

// The card module's decoration stands in the four-card layout only.
TEST_F(FennickScene, TheCardModulesDecorationStandsInTheFourCardLayoutOnly) {
    ExpectTheDecorationsToShowInTheFourCardLayoutOnly(12);
}

TEST_F(FennickScene, TheBestNumberPromptTakesTheFrameDown) { TakesTheFrameDownForTheBestNumberPrompt(); }

TEST_F(FennickScene, ARoundsStartTakesTheFramesDown) { TakesTheFramesDownAsARoundStarts(1); }

// The help pictures take Play and Change number out of touch until they close.
TEST_F(FennickScene, TheHelpTakesPlayAndChangeNumberOutOfTouchUntilItCloses) {
    HoldsTheseButtonsWhileTheHelpIsUp({"Button_Play", "Button_ChangeNumber"});
}

// A machine lock holds the buttons' frame step: a bought ball's button does not re-arm while the
// machine is locked, and does once the lock goes.
TEST_F(FennickScene, ALockHoldsTheBuyButtonsReArmUntilItGoes) {
    Open(100000);
    engine::GameObject* panel = engine::GameObject::Find("PBController/GUI/UI_BoardUnder");
    engine::Transform* button = panel ? panel->transform()->Find("Button_ExtraBall") : nullptr;
    ASSERT_NE(button, nullptr);
    engine::GameObject* object = button->gameObject();
    object->SetActive(true);
    auto* buy = object->GetComponent<Korvane::Bingo::Common::SymbolButton>();
    auto* collider = object->GetComponent<engine::Collider>();
    ASSERT_TRUE(buy && collider);
    // As a purchase leaves it.
    buy->EnablePress = false;
    collider->SetEnabled(false);
    Korvane::Bingo::Common::MachineLock::SetLocked(true);
    for (int i = 0; i < 90; ++i) engine::Engine::Tick();
    EXPECT_FALSE(collider->enabled()) << "re-armed under the lock";
    EXPECT_FALSE(buy->EnablePress);
    Korvane::Bingo::Common::MachineLock::SetLocked(false);
    for (int i = 0; i < 90; ++i) engine::Engine::Tick();
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(buy->EnablePress);
}
