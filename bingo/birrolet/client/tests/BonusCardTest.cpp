#include "bingo/base/BingoNotice.h"
#include "bingo/base/INotification.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/client/views/BonusMainCardController.h"
#include "bingo/birrolet/client/views/BonusPatternManager.h"
#include "bingo/birrolet/client/views/BonusPlayBall.h"
#include "bingo/birrolet/client/views/BonusStickTextureEffect.h"
#include "bingo/birrolet/client/views/CardCellController.h"
#include "bingo/birrolet/model/IBonusResultSet.h"
#include "bingo/birrolet/model/PBBonusCard.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "bingo/common/client/views/CardBigAwardEffect.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/tests/TitleScene.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Korvane::Bingo::Client;
using Korvane::Bingo::Birrolet::BonusGameManager;
using Korvane::Bingo::Birrolet::BonusMainCardController;
using RIZori::CellState;
using RIZori::Birrolet::PatternBingoManager;
using BirroletCell = Korvane::Bingo::Birrolet::CardCellController;
using BirroletBoard = Korvane::Bingo::Birrolet::BonusPatternManager;

namespace {

using BonusCardTitle =
    bingotest::SceneTitle<Tormelis::Birrolet::Birrolet, PatternBingoManager, BingoProtocol::GameType::Birrolet, 1>;

// The bonus card's notices a test listens to.
class HeardSurround : public INotification {
public:
    HeardSurround() { PBNotificationCenter::Instance().Attach(this, BingoNotice::SurroundSound); }
    ~HeardSurround() override { PBNotificationCenter::Instance().DetachAll(this); }
    void OnNotify(const Notification&) override { ++count; }
    int count = 0;
};

class BirroletBonusCardView : public bingotest::TitleScene<BonusCardTitle> {
protected:
    static BonusGameManager* Bonus() { return engine::Object::FindObjectOfType<BonusGameManager>(); }
    static BonusMainCardController* Card() { return Bonus()->m_CardManager.Get(); }
    static GameState BonusState() { return Bonus() ? Bonus()->CurrentBonusState() : GameState::None; }
    static int32_t Bet() { return PatternBingoManager::Instance().iBet(); }
    // The seeded round whose first card (the second on the table) wins the bonus game.
    void EnterBonus() {
        Tormelis::Birrolet::Birrolet::UseSeededSource(18853);
        ASSERT_TRUE(OpenAtIdle(1001000));
        Tap(kPlay);
        ASSERT_TRUE(FramesUntil([&] {
            return BonusState() == GameState::BonusIdle && Bonus()->IdleState()->IsShowedBonusHint();
        })) << bingotest::ConsoleShown();
    }
    static const RIZori::Birrolet::IBonusResultSet* Result() {
        return PatternBingoManager::Instance().GetBonusResultSetByCardID(Bonus()->iCurrentCardID());
    }
};

std::string Grouped(int64_t value) { return engine::NetFormat::ToString(value, "#,#"); }

}  // namespace

// Ball after ball the cells show the model's states; a centre cell keeps its lock until a ball
// expands its column, whose three cells then turn free, and every round starts locked again. A
// ball's big patterns roll the round-win display up to their prizes at the bet, and it ends there.
TEST_F(BirroletBonusCardView, TheCellsFollowTheBallsLockUntilTheirColumnExpandsAndTheRollEndsOnTheWin) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    PressKey(engine::Input::ButtonKeys("Play").front());
    using Child = Korvane::Bingo::Birrolet::BonusPlayState::eChildPlayState;
    BonusRollingWinOnRoundController* rolling = Bonus()->m_RollingWinOnRound.Get();
    ASSERT_NE(rolling, nullptr);
    int checkedBalls = 0, rolls = 0, expansions = 0;
    int32_t lastBall = -1, lastRound = -1, rollingBall = -1;
    std::string rolled;
    ASSERT_TRUE(FramesUntil([&] {
        const BonusGameManager* bonus = Bonus();
        if (BonusState() == GameState::BonusFinish) return true;
        if (BonusState() != GameState::BonusPlay) return false;
        const int32_t round = bonus->CurrentRound() - 1;
        const BonusMainCardController* card = Card();
        if (rolling->gameObject()->activeSelf()) {
            rolled = rolling->m_Text->text;
            rollingBall = bonus->iCurrentHitBall();
        } else if (rollingBall >= 0) {
            // The display has ended: it stood on the big patterns' prizes of its ball.
            const auto* data = Result()->GetEachRoundDataByRound(lastRound);
            int64_t prizes = 0;
            for (int32_t id : data->ary2_iCandidateWPID()[static_cast<size_t>(rollingBall)])
                if (id >= BonusGameManager::m_ShowRollingRuleInt)
                    prizes += int64_t{PatternBingoManager::GetPatternByID(id)->iPrize} * Bet();
            EXPECT_EQ(rolled, Grouped(prizes)) << "round " << lastRound << " ball " << rollingBall;
            ++rolls;
            rollingBall = -1;
        }
        lastRound = round;
        // Each ball is looked at once it has been called and let go: the balls are called in
        // their round order, so the card stands on the last one called.
        if (bonus->PlayState()->ChildState() != Child::NORMAL || round < 0 || bonus->iCurrentHitBall() >= 0)
            return false;
        int32_t seq = -1;
        for (const auto& ball : bonus->AllBalls())
            if (ball->IsPlaying() && ball->IsCalled()) seq = std::max(seq, ball->GetBallID());
        if (seq < 0 || seq == lastBall) return false;
        const RIZori::Birrolet::PBBonusCard* data = Result()->GetEachRoundDataByRound(round);
        // An expanding ball opens its column before its call: the card is looked at again once
        // that ball has been called.
        for (const auto& ball : bonus->AllBalls())
            if (ball->IsPlaying() && !ball->IsCalled() &&
                data->ary_bHasExpanding()[static_cast<size_t>(
                    std::clamp(ball->GetBallID(), 0, BonusGameManager::kBallsInRound - 1))])
                return false;
        lastBall = seq;
        const auto* states = data->GetCellStateBySeq(seq);
        std::array<bool, 5> expanded{};
        for (int32_t s = 0; s <= seq; ++s)
            if (data->ary_bHasExpanding()[static_cast<size_t>(s)])
                expanded[static_cast<size_t>(data->ary_iExpandingColumnIdx()[static_cast<size_t>(s)])] = true;
        for (int32_t i = 0; i < BonusMainCardController::kCells; ++i) {
            const BirroletCell* cell = card->Cell(i);
            const bool free = expanded[static_cast<size_t>(i / 3)];
            EXPECT_EQ(cell->state(), (*states)[static_cast<size_t>(i)]) << "round " << round << " ball " << seq;
            EXPECT_EQ(cell->iCellNumber, data->ary_iCardNumber()[static_cast<size_t>(i)]);
            EXPECT_EQ(cell->ExpandingCellShown(), i % 3 == 1 && !free) << "round " << round << " cell " << i;
            EXPECT_EQ(cell->m_bExpanded(), free) << "round " << round << " cell " << i;
        }
        expansions += static_cast<int>(std::count(expanded.begin(), expanded.end(), true));
        ++checkedBalls;
        return false;
    })) << bingotest::ConsoleShown();
    EXPECT_GT(checkedBalls, 8 * 20);
    EXPECT_GT(expansions, 0);
    EXPECT_GT(rolls, 0);
    EXPECT_EQ(Bonus()->CurrentWinNumber(), Result()->TotalWon() * Bet());
    // The pays shown pattern by pattern add up to each round's win: the win meter never jumps
    // as a round ends.
    for (int32_t round = 0; round < BonusGameManager::kRounds; ++round) {
        int32_t pays = 0;
        for (const std::vector<int32_t>& ball : Result()->GetEachRoundDataByRound(round)->ary2_iCandidatePay())
            for (int32_t pay : ball) pays += pay;
        EXPECT_EQ(pays, Result()->GetEachRoundWon()[static_cast<size_t>(round)]) << round;
    }
}

// The bonus looks of one cell: each state's clip, the locked centre cell's own possible clips, the
// high clip from exactly 100 times the bet, the figures with "-" for thousands and "/" for
// millions, and the free cover of an expanded cell.
TEST_F(BirroletBonusCardView, ACellPlaysItsBonusClipsAndShowsItsLockAndFreeLooks) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    BirroletCell* cell = Card()->Cell(4);
    ASSERT_NE(cell, nullptr);
    const int32_t high = 100 * Bet();
    cell->DisableExpandingCell();
    const struct {
        CellState state;
        int32_t possible;
        bool locked;
        const char* clip;
    } looks[] = {{CellState::None, 0, false, "Bonus_CellIdle"},
                 {CellState::HitNumber, 0, false, "Bonus_CellHitNumber"},
                 {CellState::HitPattern, 0, false, "Bonus_CellHitPatternIdle"},
                 {CellState::HitPossible, high - 1, false, "Bonus_CellHitPossible"},
                 {CellState::HitPossible, high, false, "Bonus_CellHitPossibleHigh"},
                 {CellState::HitPossible, high - 1, true, "Bonus_CellHitPossible_lock"},
                 {CellState::HitPossible, high, true, "Bonus_CellHitPossibleHigh_lock"},
                 {CellState::HitSqueezePossible, high, true, "Bonus_CellHitBingoPossible"}};
    for (const auto& look : looks) {
        if (look.locked)
            cell->EnableExpandingCell();
        else
            cell->DisableExpandingCell();
        cell->SetBonusState(CellState::None);
        cell->SetBonus_iPossibleValue(look.possible);
        cell->SetBonusState(look.state);
        EXPECT_EQ(cell->playingClip(), look.clip) << look.clip;
    }
    cell->SetBonusState(CellState::HitPattern);
    cell->SetBonus_bIsBlinkHitPattern(true);
    EXPECT_EQ(cell->playingClip(), "Bonus_CellHitPatternX3");
    cell->SetBonus_bIsBlinkHitPattern(false);
    EXPECT_EQ(cell->playingClip(), "Bonus_CellHitPatternIdle");

    const std::pair<int32_t, const char*> figures[] = {{9999, "9999"},       {10000, "10-"},  {12500, "12.5-"},
                                                       {999999, "999.999-"}, {1000000, "1/"}, {3000000, "3/"}};
    cell->SetBonusState(CellState::HitPossible);
    for (const auto& [value, text] : figures) {
        cell->SetBonus_iPossibleValue(value);
        EXPECT_EQ(cell->possibleText(), text) << value;
    }
    cell->SetBonus_iPossibleValue(0);
    EXPECT_EQ(cell->Bonus_iPossibleValue(), 3000000) << "a figure below 1 changes nothing";
    cell->SetBonusState(CellState::None);
    EXPECT_EQ(cell->Bonus_iPossibleValue(), 0);

    cell->SetExpanded(true, true);
    EXPECT_EQ(cell->spriteName(), "Card_FreeExpandingCover");
    cell->ChangeSprite("Card_L_CoverBlue");
    EXPECT_EQ(cell->spriteId(), BirroletCell::kLockedSprite);
    EXPECT_EQ(cell->numberFont(), cell->matNormal_Font);
    cell->SetExpanded(false, false);
    cell->ChangeSprite("Card_L_CoverBlue");
    EXPECT_EQ(cell->spriteId(), -1);
    EXPECT_EQ(cell->numberFont(), cell->matHitNumber_Font);
}

// The card ignores balls outside the round, keeps the blink pattern through a ball without one,
// plays the big patterns' awards with their masks, and moves the expansion to its column.
TEST_F(BirroletBonusCardView, TheCardShowsItsBallsAwardsAndExpansionAsItsColumnsStand) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    BonusMainCardController* card = Card();
    card->SetCurrentRoundCardData(0, Result()->GetEachRoundDataByRound(0));
    card->Clean(true);
    for (int32_t i = 0; i < BonusMainCardController::kCells; ++i)
        EXPECT_EQ(card->Cell(i)->ExpandingCellShown(), i % 3 == 1) << i;

    card->ShowScenario(34, 0, 0);
    std::array<CellState, 15> after{};
    for (int32_t i = 0; i < 15; ++i) after[static_cast<size_t>(i)] = card->Cell(i)->state();
    for (const int32_t outside : {35, -1}) {
        card->ShowScenario(outside, 5, 0);
        for (int32_t i = 0; i < 15; ++i) EXPECT_EQ(card->Cell(i)->state(), after[static_cast<size_t>(i)]) << outside;
        EXPECT_EQ(card->iCurrentBlinkPatternID(), 0);
    }
    card->ShowScenario(10, -1, 0);
    EXPECT_EQ(card->iCurrentBlinkPatternID(), 0) << "a ball without a pattern keeps the blink pattern";

    CardBigAwardEffect* award = card->m_AwardEffect.Get();
    HeardSurround heard;
    const struct {
        int32_t pattern;
        bool shows;
        eMaskType mask;
        eAwardType kind;
    } awards[] = {{14, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON},
                  {18, true, eMaskType::MASK_DoubleH, eAwardType::AWARD_COMMON},
                  {19, true, eMaskType::MASK_Square, eAwardType::AWARD_COMMON},
                  {20, true, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO}};
    for (const auto& a : awards) {
        card->ShowScenario(34, a.pattern, 0);
        EXPECT_EQ(award->m_bEnable(), a.shows) << a.pattern;
        EXPECT_EQ(award->gameObject()->activeSelf(), a.shows) << a.pattern;
        if (a.shows) {
            EXPECT_EQ(award->mask(), a.mask) << a.pattern;
            EXPECT_EQ(award->award(), a.kind) << a.pattern;
        }
        card->FinishAwardEffect();
    }
    EXPECT_EQ(heard.count, 1) << "only the Blackout posts the surround sound";
    EXPECT_TRUE(card->bBingo());

    const engine::Vector3 home = card->ExpandEffectPos();
    card->PlayExpandEffect(2);
    const engine::Vector3 at = card->m_ExpandEffect->transform()->position();
    EXPECT_FLOAT_EQ(at.x, home.x + 290);
    EXPECT_FLOAT_EQ(at.y, home.y);
    EXPECT_TRUE(card->IsPlayingExpandEffect());
    EXPECT_FALSE(card->Cell(7)->ExpandingCellShown()) << "the centre cell opens";
    card->SetExpandCell();
    for (int32_t i = 0; i < 15; ++i) EXPECT_EQ(card->Cell(i)->m_bExpanded(), i >= 6 && i <= 8) << i;
    EXPECT_EQ(card->GetCenterPositon(5).x, 0.0f);
    EXPECT_FALSE(card->IsValidCellColumn(5));

    // The round's end plays the over-lock animation of the expanded column and counts it down.
    card->ShowExpandingCellAnimationSprite(2);
    card->StopAllShowingExpandingCellAnimation();
    EXPECT_EQ(card->ShowingExpandingCellCount(), 1);
    ASSERT_TRUE(FramesUntil([&] { return card->ShowingExpandingCellCount() == 0; }, 400));
    card->Clean(true);
    EXPECT_FALSE(card->Cell(7)->OverExpandingCellAnimationShown());
    EXPECT_TRUE(card->Cell(7)->ExpandingCellShown());
}

// The board lights each pattern's slot, a pattern won while the board is dark joins the others'
// blink in step, fixed slots stay lit, and each slot's prize is shown for the bet.
TEST_F(BirroletBonusCardView, ThePatternBoardLightsSlotsInStepAndShowsPrizesForTheBet) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    auto* board = dynamic_cast<BirroletBoard*>(Bonus()->m_PatternManager.Get());
    ASSERT_NE(board, nullptr);
    const std::pair<int32_t, int32_t> slots[] = {
        {0, 0}, {1, 0}, {2, 0},  {5, 0},  {15, 0}, {16, 0}, {17, 0},  {18, 0},  {3, 1},   {4, 2},  {7, 4}, {8, 5},
        {6, 6}, {9, 7}, {10, 7}, {11, 8}, {12, 9}, {13, 9}, {14, 10}, {19, 13}, {20, 14}, {21, 0}, {-1, 0}};
    for (const auto& [pattern, slot] : slots) EXPECT_EQ(board->PatternMapping(pattern), slot) << pattern;

    board->ResetHitPatterns(10);
    EXPECT_EQ(board->Pattern(14)->PrizeShown(), "15-");  // 1500 x 10
    EXPECT_EQ(board->Pattern(0)->PrizeShown(), "20");
    const std::pair<int32_t, const char*> prizes[] = {{12500, "12.5-"}, {1000000, "1/"}, {500, "500"}, {-5, "-5"}};
    for (const auto& [value, text] : prizes) EXPECT_EQ(BonusPattern::PrizeText(value), text) << value;

    board->HitPattern(20);
    // Half a blink period on, the phase is whatever it is: a new pattern takes it.
    ASSERT_TRUE(FramesUntil([&] { return !board->Pattern(14)->Lit(); }, 400));
    board->HitPattern(19);
    EXPECT_FALSE(board->Pattern(13)->Lit()) << "joins dark, in step";
    for (int i = 0; i < 200; ++i) {
        engine::Engine::Tick();
        EXPECT_EQ(board->Pattern(13)->Lit(), board->Pattern(14)->Lit()) << i;
    }
    board->FixAllHitPattern();
    EXPECT_EQ(board->HitState(13), 2);
    for (int i = 0; i < 100; ++i) engine::Engine::Tick();
    EXPECT_TRUE(board->Pattern(13)->Lit());
    EXPECT_TRUE(board->Pattern(14)->Lit());
    board->ResetHitPatterns(10);
    EXPECT_FALSE(board->Pattern(14)->Lit());
    EXPECT_EQ(board->HitState(14), 0);
}

// Two rolls half a second apart add up: the second starts from the first one's total and the
// first one's end never shows.
TEST_F(BirroletBonusCardView, ARollStartedDuringAnotherEndsOnTheSumOfBoth) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    BonusRollingWinOnRoundController* rolling = Bonus()->m_RollingWinOnRound.Get();
    ASSERT_NE(rolling, nullptr);
    EXPECT_FALSE(rolling->gameObject()->activeSelf());
    const int32_t bet = Bet();
    rolling->StartRolling(100, 1.0f);
    EXPECT_TRUE(rolling->gameObject()->activeSelf());
    for (int i = 0; i < 2; ++i) engine::Engine::Tick();  // half a second of 0.25 s frames
    rolling->StartRolling(200, 1.0f);
    EXPECT_EQ(rolling->TargetMoney(), 300 * bet);
    // The first roll would have ended two frames on, on the shared total: it never does.
    for (int i = 0; i < 3; ++i) {
        engine::Engine::Tick();
        EXPECT_NE(rolling->m_Text->text, Grouped(300 * bet)) << i;
    }
    for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    EXPECT_EQ(rolling->m_Text->text, Grouped(300 * bet));
    // Held, the roll stands where it is until freed.
    rolling->StartRolling(100, 1.0f);
    engine::Engine::Tick();
    rolling->OndeleteAction(true);
    const std::string standing = rolling->m_Text->text;
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(rolling->m_Text->text, standing);
    rolling->OndeleteAction(false);
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(rolling->m_Text->text, Grouped(400 * bet));
    rolling->EndRolling();
    EXPECT_FALSE(rolling->gameObject()->activeSelf());
    EXPECT_EQ(rolling->m_Text->text, "0");
    rolling->StartRolling(50, -1.0f);
    engine::Engine::Tick();
    EXPECT_EQ(rolling->m_Text->text, Grouped(50 * bet)) << "a negative time rolls at once";
}

// The base game's large cards are built of the same cells: their possible figures also keep one
// decimal of the thousands.
TEST_F(BirroletBonusCardView, TheLargeCardsCellsWriteTheirThousandsWithADecimal) {
    ASSERT_TRUE(OpenAtIdle(100000));
    MainCardController* card = nullptr;
    for (MainCardController* each : Controller()->CardModule->GetComponentsInChildren<MainCardController>(true))
        if (each->iCardType == CardType::FourCard) card = each;
    ASSERT_NE(card, nullptr);
    auto* cell = dynamic_cast<BirroletCell*>(card->Cell(4));
    ASSERT_NE(cell, nullptr);
    const std::pair<int32_t, const char*> figures[] = {{9999, "9999"}, {12500, "12.5-"}, {1500000, "1.5/"}};
    for (const auto& [value, text] : figures) {
        cell->SetiPossibleValue(value);
        EXPECT_EQ(cell->possibleText(), text) << value;
    }
}

// A pause of the bonus game holds the card's cells and the board's blinking; lifted, both run on.
TEST_F(BirroletBonusCardView, APauseHoldsTheCellsAndTheBoardUntilItIsLifted) {
    ASSERT_NO_FATAL_FAILURE(EnterBonus());
    PressKey(engine::Input::ButtonKeys("Play").front());
    ASSERT_TRUE(FramesUntil([&] { return BonusState() == GameState::BonusPlay && Bonus()->CurrentBall() > 3; }));
    BonusGameManager* bonus = Bonus();
    const auto held = [&] {
        for (int32_t i = 0; i < BonusMainCardController::kCells; ++i)
            if (Card()->Cell(i)->GetComponent<engine::Animation>()->enabled()) return false;
        return !bonus->m_PatternManager->enabled();
    };
    EXPECT_FALSE(held());
    bonus->SetPauseGame(true);
    engine::Engine::Tick();
    EXPECT_TRUE(held());
    const int32_t ball = bonus->CurrentBall();
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(bonus->CurrentBall(), ball);
    bonus->SetPauseGame(false);
    engine::Engine::Tick();
    EXPECT_TRUE(Card()->Cell(0)->GetComponent<engine::Animation>()->enabled());
    EXPECT_TRUE(bonus->m_PatternManager->enabled());
}
