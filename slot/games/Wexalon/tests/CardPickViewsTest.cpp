/*
 * Runs the retrigger pick board, the card row and the locked-wild overlay as live scene objects on
 * a clock that moves when a test calls RunFor. A test first puts a card row and a dealt record
 * into the shared FeatureProxy, then opens the board directly or broadcasts the event that drives
 * the row or the overlay. It reads the result from sprite names, alpha, sorting layers and clips,
 * and from the Reports object that listens on the same bus. The state must be in place before the
 * board opens or the event goes out, and the time checks stop shortly before and after the
 * expected moment.
 */
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SlotSceneFixture.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/games/Wexalon/FeatureEvent.h"
#include "slot/games/Wexalon/FreeCardView.h"
#include "slot/games/Wexalon/LockWildView.h"
#include "slot/games/Wexalon/WexalonRetriggerBoard.h"
#include "slot/games/Wexalon/WexalonTweenTarget.h"

namespace {

using namespace Korvane::Slot::Wexalon;
using Korvane::Slot::SymbolView;

// The sprite is told apart by its name alone, which is what the Face and Slot helpers return for
// comparison.
std::shared_ptr<engine::Sprite> Art(const char* name) { return engine::Sprite::Create(nullptr, name); }

// A record with just the card list and the number dealt so far. The pick being made takes entry
// dealt - 1: with {2, 0, 1, ...}, a count of 1 turns up 2 and a count of 2 turns up 0.
FeatureExtendInfoForFreeGameResult Dealt(std::vector<uint8_t> cards, int32_t dealt) {
    FeatureExtendInfoForFreeGameResult record;
    record.clientHitData = std::move(cards);
    record.hitDataLength = dealt;
    return record;
}

// Heard on the bus: the lock views' and the card row's reports.
struct Reports {
    // Counters rather than flags, so that a report sent twice fails the test as surely as one
    // never sent.
    int32_t newLocksShown = 0;
    int32_t allCardsShown = 0;
    void OnNewLocksShown() { ++newLocksShown; }
    void OnAllCardsShown() { ++allCardsShown; }
};

}  // namespace

// Ties the handlers to their events by attribute, so the fixture subscribes both with a single
// AddListener call.
ENGINE_TYPE(Reports, "WexalonFixture.Reports") {
    using Korvane::Slot::Wexalon::FeatureEvent;
    type.Method("OnNewLocksShown", &Reports::OnNewLocksShown,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_NEW_LOCK_WILD_COMPLETE)})
        .Method("OnAllCardsShown", &Reports::OnAllCardsShown,
                {MessageListenerAttribute(FeatureEvent::ON_SHOW_ALL_CARD_COMPLETE)});
}

namespace {

// The pick board with its eight cards and captions, the card row with its eight slots and the
// locked-wild overlay over 5 x 3 cells, on the manual engine clock.
class CardPickViewsTest : public slottest::SlotSceneFixture {
protected:
    // Both hosts are switched off before their view component is added, so the fields are filled
    // in before the object goes live. The proxies are the shared instances the views work with
    // too, which is how a test's writes reach them.
    void SetUp() override {
        SlotSceneFixture::SetUp();
        // LockWildView puts held wilds on Game2 and locking ones on Game4, so both names have to
        // exist as layers.
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game4"});
        features = Shared<FeatureProxy>();
        autoPlay = Shared<Korvane::Slot::AutoPlayProxy>();
        recovery = Shared<Korvane::Slot::RecoveryProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        // The bus is handed the address of a fixture member, so TearDown has to take it off again
        // before the fixture goes.
        bus->AddListener(&reports);

        boardHost = engine::GameObject::Create("RetriggerBoard");
        boardHost->SetActive(false);
        board = boardHost->AddComponent<WexalonRetriggerBoard>();
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* card = engine::GameObject::Create("Card" + std::to_string(i));
            card->transform()->SetParent(boardHost->transform(), false);
            card->transform()->SetPosition(engine::Vector3(static_cast<float>(i), 0, 0));
            board->cardButtons.push_back(card->AddComponent<engine::Button>());
            board->cardRenerders.push_back(card->AddComponent<engine::SpriteRenderer>());
        }
        // The loop runs over the addresses of the three caption fields, so each field gets a text
        // object of its own.
        for (auto* caption :
             {&board->selectCardTextGroup, &board->getLockWildTextGroup, &board->getFreeSpinTextGroup}) {
            engine::GameObject* text = engine::GameObject::Create("Caption");
            text->transform()->SetParent(boardHost->transform(), false);
            *caption = text;
        }
        board->unselect = Art("unselect");
        board->freeSpin = Art("freeSpin");
        board->lockWildOne = Art("lockWildOne");
        board->lockWildTwo = Art("lockWildTwo");
        board->lockWildThree = Art("lockWildThree");
        // With these times both kinds of card close two seconds after the pick: a wild card after
        // its wait of 2, an extra-spins card after 1 for the flight and 1 for the drift. The
        // RunFor steps in the tests are cut to these numbers.
        board->waitCompleteTime = 2;
        board->moveAddSpinDuration = 1;
        board->offSetYDuration = 1;
        board->addSpinOffSetY = 0.5f;
        engine::GameObject* token = engine::GameObject::Create("Token");
        token->transform()->SetParent(boardHost->transform(), false);
        board->addSpinObject = token->AddComponent<engine::SpriteRenderer>();
        // The board is given no reference to this object; it reaches the counter through the
        // WexalonTweenTarget component. It stands at x 4 while card 1 stands at x 1, so an arrived
        // token can be told by its x.
        targetHost = engine::GameObject::Create("Counter");
        targetHost->transform()->SetPosition(engine::Vector3(4, 5, 0));
        targetHost->AddComponent<WexalonTweenTarget>()->target = targetHost->transform();

        rowHost = engine::GameObject::Create("CardRow");
        rowHost->SetActive(false);
        row = rowHost->AddComponent<FreeCardView>();
        row->root = engine::GameObject::Create("Row");
        row->root->transform()->SetParent(rowHost->transform(), false);
        row->mask = engine::GameObject::Create("Mask");
        row->mask->transform()->SetParent(rowHost->transform(), false);
        row->dollorSprite = Art("dollor");
        // The card value picks the image: 0 shows the last of these four, and 1 to 3 show the wild
        // images in order, so value 2 gives "wild2".
        row->addSpinSprites = {Art("spin1"), Art("spin2"), Art("spin3"), Art("spin4")};
        row->addLockWildSprites = {Art("wild1"), Art("wild2"), Art("wild3")};
        // One second per step: it spaces the turning cards and, three times over, makes the
        // closing pause before the report.
        row->showCardDelay = 1;
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("Slot" + std::to_string(i));
            slot->transform()->SetParent(row->root->transform(), false);
            row->dollorSigns.push_back(slot->AddComponent<engine::SpriteRenderer>());
        }
        // The row answers bus events, so it has to be live before the first broadcast; the board's
        // host stays off until Open.
        rowHost->SetActive(true);
    }
    // Unsubscribes first, then destroys the hosts while the proxies are still held, and leaves the
    // base fixture for last. The null checks cover tests that build no overlay.
    void TearDown() override {
        if (bus) bus->RemoveListener(&reports);
        for (engine::GameObject* host : {boardHost, rowHost, targetHost, overlayHost})
            if (host) engine::Object::DestroyImmediate(host);
        features.reset();
        autoPlay.reset();
        recovery.reset();
        reels.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SlotSceneFixture::TearDown();
    }
    // The label is the card row joined by underscores, in the form GetCurrentSelectCardString
    // returns, and should agree with currentSelectedCard. The closing callback counts the closing
    // and switches the host off, so the next Open activates it afresh.
    void Open(const std::string& label) {
        boardHost->SetActive(true);
        board->PlayBoard(label, nullptr, [this] {
            ++closed;
            boardHost->SetActive(false);
        });
    }
    // Goes in through the button's submit event, whereas a direct SelectCard call skips the
    // button.
    void Press(int i) {
        engine::BaseEventData press;
        board->cardButtons[static_cast<size_t>(i)]->OnSubmit(press);
    }
    std::string Face(int i) const { return board->cardRenerders[static_cast<size_t>(i)]->sprite()->name; }
    float Alpha(int i) const { return board->cardRenerders[static_cast<size_t>(i)]->color.a; }
    bool Pressable(int i) const { return board->cardButtons[static_cast<size_t>(i)]->interactable(); }
    std::string Slot(int i) const { return row->dollorSigns[static_cast<size_t>(i)]->sprite()->name; }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::AutoPlayProxy> autoPlay;
    std::shared_ptr<Korvane::Slot::RecoveryProxy> recovery;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<IListener> bus;
    // TearDown destroys these hosts by hand; the cards, captions, token and slots that SetUp makes
    // are parented beneath them and go along.
    engine::GameObject* boardHost = nullptr;
    engine::GameObject* rowHost = nullptr;
    engine::GameObject* targetHost = nullptr;
    engine::GameObject* overlayHost = nullptr;
    engine::Ref<WexalonRetriggerBoard> board;
    engine::Ref<FreeCardView> row;
    Reports reports;
    int closed = 0;
};

TEST_F(CardPickViewsTest, TheBoardGreysTurnedCardsAndLetsOnlyFaceDownOnesBePressed) {
    // The value 10 marks a face-down slot, so here slot 2 alone is turned, holding a card of value
    // 1.
    features->currentSelectedCard = {10, 10, 1, 10, 10, 10, 10, 10};
    Open("10_10_1_10_10_10_10_10");
    EXPECT_EQ(Face(2), "lockWildOne");
    // A card turned before the opening is dimmed; one picked during the opening keeps full alpha,
    // as the next test checks.
    EXPECT_FLOAT_EQ(Alpha(2), 0.7f);
    EXPECT_FALSE(Pressable(2));
    for (int i : {0, 1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(Face(i), "unselect") << i;
        EXPECT_FLOAT_EQ(Alpha(i), 1.0f) << i;
        EXPECT_TRUE(Pressable(i)) << i;
    }
    EXPECT_EQ(board->ShownText(), "SELECT");
    EXPECT_FALSE(board->hangingBehaivor->IsPending()) << "without auto-play the player picks";
}

TEST_F(CardPickViewsTest, AWildCardClosesAfterItsWaitAndAnExtraSpinsCardAfterTheTokensTwoMoves) {
    // Dealt result 2 (wilds): the caption says WILD, the board closes after waitCompleteTime.
    features->currentFreeExtendInfo = Dealt({2, 0, 1, 3, 0, 1, 2, 3}, 1);
    Open("10_10_10_10_10_10_10_10");
    Press(4);
    EXPECT_EQ(Face(4), "lockWildTwo");
    EXPECT_FLOAT_EQ(Alpha(4), 1.0f);
    EXPECT_EQ(board->ShownText(), "WILD");
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_2_10_10_10");
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Pressable(i));
    Press(5);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_2_10_10_10") << "one pick per opening";
    // 1.75 seconds is short of the 2-second wait and the next half second passes it.
    engine::Engine::RunFor(1.75);
    EXPECT_EQ(closed, 0);
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(closed, 1);

    // Dealt result 0 (spins): FREESPIN, the token flies to the counter, drifts up, then closes.
    features->currentFreeExtendInfo = Dealt({2, 0, 1, 3, 0, 1, 2, 3}, 2);
    // Opens with the row the first pick left, so slot 4 is already turned and the new pick must go
    // to another slot.
    Open(features->GetCurrentSelectCardString());
    board->SelectCard(1);
    EXPECT_EQ(Face(1), "freeSpin");
    EXPECT_EQ(board->ShownText(), "FREESPIN");
    EXPECT_TRUE(board->addSpinObject->gameObject()->activeSelf());
    // The flight ends at 1 second and the drift at 2, so 1.1 falls between them and the following
    // 1.0 passes the end.
    engine::Engine::RunFor(1.1);
    EXPECT_EQ(closed, 1) << "the token has arrived but still drifts";
    EXPECT_FLOAT_EQ(board->addSpinObject->transform()->position().x, 4);
    engine::Engine::RunFor(1.0);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(board->addSpinObject->gameObject()->activeSelf());
}

TEST_F(CardPickViewsTest, TheTimerPicksUnderAutoPlayAfterTenSecondsAndInAReplayOnlyWhenAllowed) {
    features->currentFreeExtendInfo = Dealt({3, 0, 1, 3, 0, 1, 2, 3}, 1);
    autoPlay->SetisAutoPlaying(true);
    // Seven slots are turned, which leaves the random pick no choice but slot 7; it gets 3, entry
    // 0 of the dealt cards.
    features->currentSelectedCard = {0, 1, 2, 3, 0, 1, 2, 10};
    Open("0_1_2_3_0_1_2_10");
    engine::Engine::RunFor(9.75);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "0_1_2_3_0_1_2_10");
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "0_1_2_3_0_1_2_3") << "the one face-down card";

    // A touch before the timer cancels it.
    features->currentSelectedCard = FeatureProxy::FreshRow();
    closed = 0;
    // The automatic pick was made less than half a second ago and its 2-second wait still runs, so
    // the board is put away by hand.
    boardHost->SetActive(false);
    Open("10_10_10_10_10_10_10_10");
    board->SelectCard(6);
    EXPECT_FALSE(board->hangingBehaivor->IsPending());
    // Twelve seconds would outlast the 10-second timer; a timer still running would have turned a
    // second card.
    engine::Engine::RunFor(12);
    EXPECT_EQ(features->GetCurrentSelectCardString(), "10_10_10_10_10_10_3_10");

    autoPlay->SetisAutoPlaying(false);
    recovery->isReplay = true;
    for (bool allowed : {false, true}) {
        features->currentSelectedCard = FeatureProxy::FreshRow();
        // The row and the host are put back on each pass, so that a pick or an open board from the
        // pass before cannot decide this one.
        boardHost->SetActive(false);
        board->hangingBehaivor->usingInReplayMode = allowed;
        Open("10_10_10_10_10_10_10_10");
        engine::Engine::RunFor(2.75);
        EXPECT_EQ(features->GetCurrentSelectCardString() != "10_10_10_10_10_10_10_10", allowed)
            << (allowed ? "picked after 2.5 s" : "no auto-pick");
    }
}

TEST_F(CardPickViewsTest, TheEndTurnsTheCardsNeverPickedOneByOneAndReportsThreeDelaysAfterTheLast) {
    // Three picked (slots 1, 4, 6); the row shows them, the five others turn one a second.
    features->currentSelectedCard = {10, 0, 10, 10, 3, 10, 2, 10};
    features->currentFreeExtendInfo = Dealt({0, 3, 2, 1, 2, 0, 1, 3}, 3);
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
    EXPECT_FALSE(row->root->activeSelf()) << "the row hides under the pick board";
    bus->Broadcast(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
    EXPECT_TRUE(row->root->activeSelf());
    EXPECT_EQ(Slot(1), "spin4") << "a slot of value 0 shows the fourth extra-spins image";
    EXPECT_EQ(Slot(4), "wild3");
    EXPECT_EQ(Slot(0), "dollor");
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_ALL_CARD);
    EXPECT_TRUE(row->mask->activeSelf());
    EXPECT_EQ(Slot(0), "wild1") << "entry 3 of the dealt cards";
    EXPECT_EQ(Slot(2), "dollor");
    // Slot 0 turns at the request itself and slot 2 one second later, so slot 7, the fifth, turns
    // at 4 seconds.
    engine::Engine::RunFor(1.1);
    EXPECT_EQ(Slot(2), "wild2");
    engine::Engine::RunFor(3);
    EXPECT_EQ(Slot(7), "wild3");
    EXPECT_EQ(reports.allCardsShown, 0);
    // The clock now stands at 7.6. The last card turned at 4, one more step ends at 5 and the
    // closing pause of three at 8, so the report comes in the next half second.
    engine::Engine::RunFor(3.5);
    EXPECT_EQ(reports.allCardsShown, 0) << "a pause, then the closing pause of three";
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(reports.allCardsShown, 1);
    EXPECT_FALSE(row->mask->activeSelf());

    // Every card picked: nothing turns, the report follows three delays after the request.
    features->currentSelectedCard = {0, 1, 2, 3, 0, 1, 2, 3};
    bus->Broadcast(FeatureEvent::REQUEST_SHOW_ALL_CARD);
    engine::Engine::RunFor(2.75);
    EXPECT_EQ(reports.allCardsShown, 1);
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(reports.allCardsShown, 2);
}

TEST_F(CardPickViewsTest, HeldWildsShowStillAndNewOnesPlayTheirLockWithOneReportForTheFirst) {
    // The cell positions must be there before ON_SYMBOL_SETUP, because the overlay is built from
    // them. Reel r stands at x = 2r, which puts Cell(2, 1) at x 4.
    reels->allSymbols.assign(5, {});
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t rw = 0; rw < 3; ++rw)
            reels->allSymbols[static_cast<size_t>(r)].push_back(
                {engine::Vector2(2.0f * static_cast<float>(r), -1.5f * static_cast<float>(rw)), "Game2", 0});
    overlayHost = engine::GameObject::Create("LockWild");
    overlayHost->SetActive(false);
    // A template the overlay copies for each of the 15 cells; it needs the animator for the lock
    // clip and the renderer for the still image.
    engine::GameObject* cell = engine::GameObject::CreateTemplate("WildCell");
    cell->AddComponent<engine::Animator>();
    auto* symbol = cell->AddComponent<SymbolView>();
    symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
    auto* overlay = overlayHost->AddComponent<LockWildView>();
    overlay->symbolViewPrefab = symbol;
    // The lock clip lasts 2 seconds, so the run of 2.25 further down goes past its end.
    overlay->animatorController = ReelFixture::StatesOf({{"Free_SymbolWL", 2.0f}});
    overlay->lockWildSymbolSprite = Art("lockedWild");
    overlayHost->SetActive(true);
    bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
    ASSERT_EQ(overlay->symbols.size(), 5u);
    EXPECT_EQ(overlay->Cell(2, 1)->gameObject()->name(), "LockWild_2_1");
    EXPECT_FLOAT_EQ(overlay->Cell(2, 1)->transform()->position().x, 4.0f);

    features->currentFreeExtendInfo.emplace();
    // 2 is a held wild, 1 a new one and 0 none: reel 0 row 0 is held, and reel 1 row 1 and reel 3
    // row 2 are new.
    features->currentFreeExtendInfo->lockWildPosition = {{2, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
    bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    EXPECT_TRUE(overlay->Cell(0, 0)->gameObject()->activeSelf());
    EXPECT_EQ(overlay->Cell(0, 0)->foreground->sprite()->name, "lockedWild");
    EXPECT_EQ(overlay->Cell(0, 0)->foreground->sortingLayerName(), "Game2");
    EXPECT_FALSE(overlay->Cell(1, 1)->gameObject()->activeSelf()) << "new wilds wait for their lock";

    bus->Broadcast(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD);
    EXPECT_TRUE(overlay->Cell(1, 1)->IsPlayClipName("Free_SymbolWL"));
    EXPECT_TRUE(overlay->Cell(3, 2)->IsPlayClipName("Free_SymbolWL"));
    EXPECT_EQ(overlay->Cell(3, 2)->foreground->sortingLayerName(), "Game4");
    // Collects into a fresh list on each call, because AppendConsoleLines adds to what it is
    // given. Its text counts reels and rows from 1, so cell (3, 2) reads as reel 4 row 3.
    const auto console = [overlay] {
        std::vector<std::string> lines;
        overlay->AppendConsoleLines(lines);
        return lines;
    };
    EXPECT_EQ(console(), (std::vector<std::string>{"locked wilds: reel 1 row 1, reel 2 row 2, reel 4 row 3",
                                                   "wilds locking: reel 2 row 2, reel 4 row 3"}));
    // Both lock clips have ended by now, yet a single report may arrive, since the first new
    // cell's clip alone is tied to the mediator.
    engine::Engine::RunFor(2.25);
    EXPECT_EQ(reports.newLocksShown, 1) << "once, for the first new wild";
    EXPECT_TRUE(overlay->Cell(3, 2)->gameObject()->activeSelf());
    EXPECT_EQ(console(), (std::vector<std::string>{"locked wilds: reel 1 row 1, reel 2 row 2, reel 4 row 3"}))
        << "the lock has played";
}

}  // namespace
