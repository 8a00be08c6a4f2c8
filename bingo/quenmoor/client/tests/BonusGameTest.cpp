/*
 * Plays Quenmoor's bonus game against a seeded host and checks what the bonus side shows, records
 * and is paid. The fixture sets up host, model and bundle; PlayUntilBonus plays base rounds until
 * one wins a bonus, OpenBonusSide creates the bonus side with its entry, and PlayCard acts as the
 * player. Frame moves the engine and then the model, while the host answers on its own thread, so
 * requests are followed by a wait for a message count to rise. The other tests skip the base
 * rounds and drive single views of an opened side directly.
 */
#include "bingo/base/BingoNotice.h"
#include "bingo/base/INotification.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/client/BonusEnter.h"
#include "bingo/common/client/CommonTool.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BonusRollingWinOnRoundController.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/client/BonusPlayState.h"
#include "bingo/quenmoor/client/tests/SeededQuenmoorHost.h"
#include "bingo/quenmoor/client/views/BonusGameManager.h"
#include "bingo/quenmoor/model/IBonusResultSet.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Settings.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <thread>

using namespace Korvane::Bingo::Client;
using namespace Korvane::Bingo::Quenmoor;
using RIZori::Quenmoor::PatternBingoManager;
using GS = GameState;
using Child = BonusPlayState::eChildPlayState;
using Step = BonusPlayState::eLockStep;

namespace {

// Used in two ways: SetUp builds the whole folder into a bundle, and the missing-object test reads
// one prefab's JSON straight from it to break it.
const std::filesystem::path kBundle = engine::Settings::ContentDir() / "bundles" / "quenmoor";
// A seeded source whose rounds soon win a bonus game.
constexpr uint64_t kSeed = 20261226;

// Counts the codes posted on the bus and hands the bonus entry the answers it waits for.
class Bus : public bingotest::BusListener {
public:
    using BusListener::BusListener;
    // Every message heard is counted, but only 21015 and 21013 are passed on, and only once a test
    // has set `forward`. A 21015 whose payload is not a bool leaves `resumed` false, because TryAs
    // is asked before As.
    void OnNotify(const Notification& notify) override {
        ++count[notify.m_iMsgCode];
        if (notify.m_iMsgCode == 21015) resumed = notify.m_data.TryAs<bool>() && notify.m_data.As<bool>();
        if (forward && (notify.m_iMsgCode == 21015 || notify.m_iMsgCode == 21013)) forward->OnNotify(notify);
    }
    // A code not heard yet reads as 0, since operator[] inserts a zero count, so tests may compare
    // before the first message comes.
    std::map<int32_t, int> count;
    bool resumed = false;  // the last answer to the bonus recover query
    // Not owned. It points at the fixture's entry, so it has to be set again whenever that entry
    // is replaced.
    GameStateBase* forward = nullptr;
};

// The fixture owns the bonus side and its entry for one test at a time; the manager pointers
// handed to the tests belong to the side and die with it.
class BonusGame : public commontest::CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        PBController::SetMachineLock(false);
        // The host has to run before the model is created, because the model is given the port the
        // host is bound to.
        host = quenmoortest::StartSeededHost(kSeed);
        host->SetGame(
            BingoProtocol::GameType::Quenmoor, 1, 10000000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(kBundle).Build(), "quenmoor");
    }
    void TearDown() override {
        // Still set only when a test left its side open, as CloseBonusSide clears it. The side
        // goes before the bundle it was instantiated from is unloaded, and the host is stopped
        // before the base fixture tears down.
        if (side) engine::Object::DestroyImmediate(side);
        bundle->Unload(true);
        quenmoortest::StopSeededHost(host);
        CommonFixture::TearDown();
    }

    void Frame() {
        engine::Engine::Tick();
        // The model is updated by hand here, so a loop that only ticked the engine would leave it
        // without its Update.
        model->Update();
    }
    // Frames until the condition holds; the host answers on its own thread.
    bool FramesUntil(const std::function<bool()>& condition) {
        // Hands over Frame as the step, so waiting moves the engine as well as the model. False
        // means the condition was not met, and callers give up on it.
        return quenmoortest::FramesUntil(model, condition, [this] { Frame(); });
    }
    // A key pressed and released, as the cabinet's Play (space) or ExtraBall (return) button.
    void Press(engine::KeyCode key) {
        // A press takes two frames, one that sees the key down and one that sees it up, so the
        // next press of the same key counts as a new one.
        engine::Input::InjectKey(key, true);
        Frame();
        engine::Input::InjectKey(key, false);
        Frame();
    }

    // Plays seeded rounds on the real host to their ends until one wins a bonus game; returns
    // the number of rounds played, 0 when none did.
    int PlayUntilBonus() {
        // The listener lives only as long as this call, so the counts start at 0 here and a test's
        // own Bus starts afresh afterwards.
        Bus bus({20028, 20026, 20017, 20006, 20012, 20009, 20010, 20008, 20000});
        if (!FramesUntil([&] { return model->bInitDone(); })) return 0;
        auto& centre = PBNotificationCenter::Instance();
        for (int round = 1; round <= 3000; ++round) {
            // The count is read before the request is posted and the wait asks for more than that.
            // With 4 already counted, only a fifth message ends the wait, so an answer from an
            // earlier round cannot.
            const int plays = bus.count[20028];
            centre.PostNotification(nullptr, 10018);
            if (!FramesUntil([&] { return bus.count[20028] > plays; })) return 0;
            centre.PostNotification(nullptr, 10002);
            // Every extra ball offered is bought; a wild ball takes the model's suggestion.
            for (int32_t position = 30;
                 model->bCanPlayExtraBall() && model->iNextExtraBallCredit() >= 0 && position < 42; ++position) {
                // Any of these five codes ends the wait for a purchase. Which one came is worked
                // out afterwards by comparing its own count with the value saved before the
                // purchase. Positions run from 30 to 41, so a round makes at most twelve
                // purchases.
                auto answers = [&] {
                    return bus.count[20006] + bus.count[20012] + bus.count[20009] + bus.count[20008] + bus.count[20000];
                };
                const int before = answers(), wilds = bus.count[20009], offers = bus.count[20008],
                          ends = bus.count[20012];
                centre.PostNotification(nullptr, BingoNotice::BuyExtraBall, position);
                if (!FramesUntil([&] { return answers() > before; })) return 0;
                if (bus.count[20008] > offers) {
                    // Read after the offer itself was counted, so the wait below needs a further
                    // message. That message may be the wild ball's, which the next check still
                    // notices because `wilds` dates from before the purchase.
                    const int more = answers();
                    centre.PostNotification(nullptr, BingoNotice::UseWinnings, true);
                    if (!FramesUntil([&] { return answers() > more; })) return 0;
                }
                if (bus.count[20009] > wilds) {
                    const int chosen = bus.count[20010];
                    // The choice travels as one string, card id and candidate joined by an
                    // underscore: card 2 with candidate 17 would be "2_17".
                    centre.PostNotification(nullptr, BingoNotice::SetWildBall,
                                            std::to_string(model->iWildBestPossibleCardID()) + "_" +
                                                std::to_string(model->iPossibleCandidate()));
                    if (!FramesUntil([&] { return bus.count[20010] > chosen; })) return 0;
                }
                // A 20012 during this purchase ends the buying, even if positions are left.
                if (bus.count[20012] > ends) break;
            }
            if (model->GetBonusCardIDsSequence().empty() || bus.count[20012] == 0) {
                const int ends = bus.count[20026];
                centre.PostNotification(nullptr, 10017);
                FramesUntil([&] { return bus.count[20026] > ends; });
            }
            // Returns before TakeWin, so the winning round stays open with its bonus results in
            // the model. The tests rely on that when they read the card sequence and the base win.
            if (!model->GetBonusCardIDsSequence().empty()) return round;
            if (model->bHasBeenTakeWin()) continue;
            // Reached only when the model does not report the win as taken. The count is read just
            // before the request, and the next round starts once the answer has come.
            const int takes = bus.count[20017];
            model->TakeWin();
            if (!FramesUntil([&] { return bus.count[20017] > takes; })) return 0;
        }
        return 0;
    }

    // The bonus side as shipped, and the bonus entry over it as the game machine would run it.
    BonusGameManager* OpenBonusSide() {
        // Kept in the fixture, so TearDown destroys the side even when a test stops early on a
        // failed assertion.
        side = engine::Object::Instantiate(*bundle->LoadAsset<engine::GameObject>("BonusGame"));
        auto* manager = side->GetComponent<BonusGameManager>();
        entry = std::make_unique<BonusEnter>(GS::BonusEnter);
        // The entry is linked to the manager by hand, and this must be done before Enter is called
        // on it.
        entry->m_cBonusGameManager = manager;
        return manager;
    }
    void CloseBonusSide() {
        // The entry goes first because it points at the manager inside the side. Clearing `side`
        // afterwards keeps TearDown from destroying it a second time.
        entry.reset();
        engine::Object::DestroyImmediate(side);
        side = nullptr;
    }

    // Presses, touches and waits through the card's rounds until `stop` holds or the result is
    // touched. Checks that each round's presented win reaches the round totals the server sent,
    // and that the console names what the bonus waits for exactly while it waits for the player.
    void PlayCard(
        BonusGameManager* manager, const std::function<bool()>& stop = [] { return false; }) {
        const auto* result = model->GetBonusResultSetByCardID(manager->iCurrentCardID());
        ASSERT_NE(result, nullptr);
        // These are the server's wins per round in units of the bet, so sums over them are
        // multiplied by `bet` before they are compared with the shown win.
        const auto won = result->GetEachRoundWon();
        const int32_t bet = model->iBet();
        // Taken from the manager and not from zero, so PlayCard can be called again in the middle
        // of a card: after an early stop, or after the bonus was rebuilt in round 3.
        int32_t round = manager->CurrentRound(), lastWin = manager->CurrentWinNumber();
        int picks = 0;
        // The limit turns a bonus that hangs into a failure. A pass of the loop may run two
        // frames, since a press does.
        for (int frame = 0; frame < 40000; ++frame) {
            // Asked before any input is made, so the caller gets the bonus exactly in the state it
            // waited for.
            if (stop()) return;
            const GS state = manager->CurrentBonusState();
            BonusPlayState* play = manager->PlayState();
            if (state == GS::BonusPlay && manager->CurrentRound() != round) {
                // The round just finished: every pay of its balls and picks was counted.
                if (round >= 1) {
                    // Here `round` is still the finished round and `lastWin` the win seen one pass
                    // earlier. Leaving round 2 with wins of 100 and 50 and a bet of 10 expects
                    // (100 + 50) x 10 = 1500. Round 0, before the first start, has nothing to
                    // check.
                    EXPECT_EQ(lastWin, std::accumulate(won.begin(), won.begin() + round, 0) * bet) << "round " << round;
                }
                round = manager->CurrentRound();
            }
            // Saved after the round check above; saved before it, the value compared there could
            // already hold pays of the new round.
            lastWin = manager->CurrentWinNumber();
            // Returns false after recording a failure, and each branch below then leaves PlayCard,
            // so one wrong prompt is reported once and not again on every frame.
            const auto awaits = [&](const std::string& move) {
                if (manager->AwaitedMove() != move) {
                    ADD_FAILURE() << "awaited \"" << manager->AwaitedMove() << "\", not \"" << move << "\", in state "
                                  << static_cast<int>(state) << " round " << manager->CurrentRound();
                    return false;
                }
                // The console lists what a touch takes exactly while the bonus waits for one.
                const std::string touches = manager->taps();
                // The awaited move decides the listed touch: a pick needs a "[ball " entry, a
                // start needs "[Start] tap ", and no move at all, or one that contains "close",
                // needs an empty list. So "the player to close the bonus result" expects no
                // touches.
                const char* expected = move == "the bonus pick"                          ? "[ball "
                                       : move.empty() || move.find("close") != move.npos ? ""
                                                                                         : "[Start] tap ";
                // An empty expectation demands an empty list, whereas the others only have to
                // appear somewhere in it, as the list may hold more text.
                if (*expected == '\0' ? !touches.empty() : touches.find(expected) == std::string::npos) {
                    ADD_FAILURE() << "while awaiting \"" << move << "\" the bonus lists \"" << touches << "\"";
                    return false;
                }
                return true;
            };
            // An idle manager that is not active falls through to the last branch, where nothing
            // may be awaited.
            if (state == GS::BonusIdle && manager->isActiveAndEnabled()) {
                if (!awaits("the player to start the bonus game")) return;
                Press(engine::KeyCode::Space);
            } else if (state == GS::BonusPlay && play->iCurrentChildState() == Child::WaitToPlay) {
                if (!awaits("the player to start the bonus round")) return;
                Press(engine::KeyCode::Space);
            } else if (state == GS::BonusPlay && play->iCurrentChildState() == Child::PLAY_LOCK &&
                       play->LockStep() == Step::WAIT_TO_SELECT && !manager->IsBingoInFinishRound()) {
                if (!awaits("the bonus pick")) return;
                // The three ways to pick: a face-down ball, the ExtraBall button, the extra-ball button.
                switch (picks++ % 3) {
                    case 0:
                        // `picks` was already raised in the switch, so the first click goes to
                        // ball 23 - 1 = 22, the next in this way to 23 - 4 = 19. The remainder
                        // keeps the index within 0 to 23. Because `picks` rises whatever a click
                        // achieves, the next attempt uses another way.
                        manager->ExtraBall(23 - (picks % 24))->OnMouseDown();
                        Frame();
                        break;
                    case 1: Press(engine::KeyCode::Return); break;
                    default:
                        manager->BonusButtonExtra->GetComponent<BonusExtraButton>()->OnMouseDown();
                        Frame();
                        break;
                }
            } else if (state == GS::BonusFinish) {
                if (!awaits("the player to close the bonus result")) return;
                // The last round has no following round to trigger the check above, so the card's
                // whole sum is checked here, before the touch closes the result.
                EXPECT_EQ(lastWin, std::accumulate(won.begin(), won.end(), 0) * bet);
                engine::Input::InjectMouseButton(0, true);
                Frame();
                engine::Input::InjectMouseButton(0, false);
                Frame();
                return;
            } else {
                // In all other states the bonus must ask for nothing; it is simply given a frame
                // to go on.
                if (!awaits("")) return;
                Frame();
            }
        }
        ADD_FAILURE() << "the card's bonus did not end";
    }

    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
    // Must outlive `side`, whose prefab was loaded from it.
    std::shared_ptr<engine::AssetBundle> bundle;
    engine::GameObject* side = nullptr;
    std::unique_ptr<BonusEnter> entry;
};

// Writes numbers as the meters show them: 1234567 becomes "1,234,567".
std::string Grouped(int64_t v) { return engine::NetFormat::ToString(v, "#,##0"); }
// The reverse of Grouped, for a meter that can only be read as text: "1,234" gives 1234. The text
// is taken by value because the commas are erased from it. Text that does not start with a number
// makes stoll throw, which fails the test.
int64_t Digits(std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
}

}  // namespace

// Takes every bonus card of one round from first start to payment, with the test in the
// controller's part, showing the side again for each card.
TEST_F(BonusGame, ATriggeringCardPlaysItsEightRoundsAndTheServerSettlesTheBonusWin) {
    ASSERT_GT(PlayUntilBonus(), 0) << "a seeded round wins a bonus";
    const std::vector<int32_t> cards = model->GetBonusCardIDsSequence();
    // Created after the base rounds, so the counts checked below belong to the bonus alone.
    Bus bus({11002, 11001, 11004, 11006, 11007, 21013, 21014, 21015, 20017});
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    ASSERT_TRUE(manager->IsSetUp()) << (traceErrors.empty() ? "" : traceErrors.front());
    EXPECT_EQ(manager->CurrentBonusState(), GS::BonusIdle);
    EXPECT_FALSE(manager->isActiveAndEnabled());
    // Set before Enter, because the entry waits for a 21015 and gets it only through this
    // listener.
    bus.forward = entry.get();
    // Both amounts are read before the bonus is settled; the checks at the end measure the rise
    // from them.
    const int32_t baseWin = model->iAllWon();
    const int64_t hostStart = host->TotalCredit();
    entry->Enter();
    ASSERT_TRUE(FramesUntil([&] { return bus.count[21015] == 1; }));
    EXPECT_EQ(manager->iCurrentCardID(), cards.front());
    // What the server sent for each card, read before the bonus end clears it.
    std::vector<int32_t> bonuses;
    for (int32_t card : cards) bonuses.push_back(model->GetBonusResultSetByCardID(card)->TotalWon() * model->iBet());
    for (size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        // The count goes on from card to card, so each card is measured by its difference.
        const int picksBefore = bus.count[11002];
        manager->SetEnabled(true);  // the controller shows the bonus side
        if (k == 0) {
            // A machine lock while a pattern's sound holds the balls pauses the sound and the play.
            PlayCard(manager, [&] {
                return manager->PlayState()->iCurrentChildState() == Child::NORMAL &&
                       manager->MainSource()->isPlaying();
            });
            // A failure inside PlayCard only ends PlayCard, so the test has to ask for it before
            // it goes on.
            ASSERT_FALSE(HasFailure());
            const int32_t win = manager->CurrentWinNumber();
            PBController::SetMachineLock(true);
            EXPECT_FALSE(manager->MainSource()->isPlaying());
            // The lock must hold the play still for all of these frames: same win, same state.
            // Only unlocking lets the sound run on.
            for (int i = 0; i < 40; ++i) Frame();
            EXPECT_EQ(manager->CurrentWinNumber(), win);
            EXPECT_EQ(manager->PlayState()->iCurrentChildState(), Child::NORMAL);
            PBController::SetMachineLock(false);
            EXPECT_TRUE(manager->MainSource()->isPlaying());
        }
        // Goes on with the same card; for the first one it starts from where the lock interrupted
        // it.
        PlayCard(manager);
        if (HasFailure()) return;
        const int32_t bonus = bonuses[k];
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(manager->m_BonusWinText->text, Grouped(bonus));
        // The total is checked against the base win as shown on screen, read back from its text: a
        // bonus of 1500 beside "1,234" has to show "2,734".
        EXPECT_EQ(manager->m_TotalWinText->text, Grouped(int64_t{bonus} + Digits(manager->m_GameWinText->text)));
        // Closing the result hides the side and returns it to idle, which is the state the next
        // card's SetEnabled starts from.
        EXPECT_FALSE(manager->isActiveAndEnabled());
        EXPECT_EQ(manager->CurrentBonusState(), GS::BonusIdle);
        // Every pick but the card's last is recorded with the server, then the card's end.
        EXPECT_EQ(bus.count[11002] - picksBefore, 23 + 1);
    }
    // 11004 comes between cards and 11001 once at the end, so three cards would give two and one.
    EXPECT_EQ(bus.count[11004], static_cast<int>(cards.size()) - 1);
    EXPECT_EQ(bus.count[11001], 1);
    // The model's total is compared only after the 21013 has arrived, as the host answers later
    // than the last touch.
    ASSERT_TRUE(FramesUntil([&] { return bus.count[21013] == 1; }));
    // The server's bonus end pays exactly what the bonus side presented, with the base round.
    EXPECT_EQ(model->iAllWon(), baseWin + std::accumulate(bonuses.begin(), bonuses.end(), 0));
    // The credit rises by base and bonus win together, so the base win must not have been credited
    // before `hostStart` was read.
    EXPECT_EQ(host->TotalCredit(), hostStart + model->iAllWon());
}

// Needs no bonus round: the rolling meter is driven directly, and amounts passed to it are
// multiplied by the model's bet.
TEST_F(BonusGame, TheRollingWinAddsEachBigPatternAndLandsOnItsExactTotal) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    BonusRollingWinOnRoundController* rolling = manager->m_RollingWinOnRound.Get();
    ASSERT_NE(rolling, nullptr);
    const int32_t bet = model->iBet();
    ASSERT_GT(bet, 0);
    EXPECT_FALSE(rolling->gameObject()->activeSelf());
    rolling->StartRolling(1500, 1.5f);  // six frames of roll
    EXPECT_TRUE(rolling->gameObject()->activeSelf());
    Frame();
    Frame();
    const int64_t midway = Digits(rolling->m_Text->text);
    EXPECT_GT(midway, 0);
    // After two of the six frames the number must be strictly on its way. With a bet of 10 it lies
    // between 0 and 15000, so neither a meter that stands still nor one that jumps to its end
    // passes.
    EXPECT_LT(midway, 1500 * bet);
    // A second big pattern before the first roll ends rolls on from the first total.
    rolling->StartRolling(300, 1.0f);
    // Eight frames are two seconds, more than the second roll's one second, so the meter must have
    // landed: (1500 + 300) x 10 shows "18,000" at a bet of 10.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(rolling->m_Text->text, Grouped(1800 * bet));
    EXPECT_EQ(rolling->TargetMoney(), 1800 * bet);
    // A clip shorter than the wait rolls in no time.
    rolling->StartRolling(100, 1.0f - BonusRollingWinOnRoundController::TweenOverWaitTime);
    Frame();
    EXPECT_EQ(rolling->m_Text->text, Grouped(1900 * bet));
    // Ending clears the text and hides the object, the same hidden state it had before the first
    // roll.
    rolling->EndRolling();
    EXPECT_EQ(rolling->m_Text->text, "0");
    EXPECT_FALSE(rolling->gameObject()->activeSelf());
}

// Breaks two things at once to show that they are gathered into a single error, and that calls on
// a side that failed to set up do no harm.
TEST_F(BonusGame, AMissingObjectOrClipIsOneErrorNamingItAndTheBonusSideStaysInert) {
    std::ifstream in(kBundle / "BonusGame.prefab.json");
    nlohmann::json prefab = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto& component : prefab["root"]["components"])
        if (component["type"] == "Korvane.Bingo.Quenmoor.BonusGameManager") {
            component["fields"].erase("m_HitEffect");
            // Erasing an element shortens the list, so index 15 no longer exists, while the field
            // removed above is missing by its name.
            component["fields"]["m_PatternAudioClips"].erase(15);
        }
    auto holder = engine::PrefabFile::Load(prefab.dump(), "BonusGame.prefab.json", "quenmoor");
    traceErrors.clear();  // the model's connection notes
    // Instantiated without OpenBonusSide, since the broken prefab is not the bundle's and no entry
    // is needed. Storing it in `side` still leaves its removal to TearDown.
    side = engine::Object::Instantiate(*holder);
    auto* manager = side->GetComponent<BonusGameManager>();
    ASSERT_EQ(traceErrors.size(), 1u) << traceErrors.front();
    EXPECT_NE(traceErrors[0].find("m_HitEffect"), std::string::npos) << traceErrors[0];
    EXPECT_NE(traceErrors[0].find("m_PatternAudioClips[15]"), std::string::npos) << traceErrors[0];
    EXPECT_FALSE(manager->IsSetUp());
    // None of these calls may start anything: after four frames the state is still None, not even
    // BonusIdle, and no second error about the bonus has been added.
    manager->BeginPlayGround(0, 0);
    manager->RecoverToSomeRound(3, std::vector<int32_t>(24, 0), 10);
    manager->SetEnabled(true);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(manager->CurrentBonusState(), GS::None);
    // Nothing more from the bonus side (the model's own connection notes may follow).
    EXPECT_EQ(std::count_if(traceErrors.begin(), traceErrors.end(),
                            [](const std::string& e) { return e.find("Bonus") != std::string::npos; }),
              1);
}

// Stops a card in the middle of round 3, destroys the side, and expects a new one to continue from
// the server's record to the same total as uninterrupted play.
TEST_F(BonusGame, ABonusInterruptedMidRoundIsRebuiltFromItsRecordAndPlaysOn) {
    ASSERT_GT(PlayUntilBonus(), 0) << "a seeded round wins a bonus";
    Bus bus({21015, 11002});
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    bus.forward = entry.get();
    entry->Enter();
    ASSERT_TRUE(FramesUntil([&] { return bus.count[21015] == 1; }));
    const int32_t card = manager->iCurrentCardID();
    const int32_t bonus = model->GetBonusResultSetByCardID(card)->TotalWon() * model->iBet();
    manager->SetEnabled(true);
    // Into round 3, until its second pick has been resolved.
    PlayCard(manager, [&] {
        // The click index alone is not enough: the wait for a selection shows that the second pick
        // is resolved and the third not yet made.
        return manager->CurrentRound() == 3 && manager->GetCurrentClickBallIndex() == 2 &&
               manager->PlayState()->iCurrentChildState() == Child::PLAY_LOCK &&
               manager->PlayState()->LockStep() == Step::WAIT_TO_SELECT;
    });
    ASSERT_FALSE(HasFailure());
    // Copied, because closing the side destroys the play state it comes from.
    const std::vector<int32_t> record = manager->PlayState()->RecoverArray();
    const int32_t won = manager->CurrentWinNumber();
    // Negative entries are places without a pick. Two full rounds of three picks and two of round
    // 3 make 2 x 3 + 2 = 8, and the same number must have been recorded with the server.
    EXPECT_EQ(std::count_if(record.begin(), record.end(), [](int32_t i) { return i >= 0; }), 8);
    EXPECT_EQ(bus.count[11002], 8);
    CloseBonusSide();

    // The bonus side comes back; the entry asks the server, which answers from its bonus record.
    manager = OpenBonusSide();
    Frame();
    // The entry known to the listener was destroyed with the old side, so the new one is put in
    // its place before it asks.
    bus.forward = entry.get();
    entry->Enter();
    // The same listener already counted the first answer, so the one for the rebuilt side is the
    // second.
    ASSERT_TRUE(FramesUntil([&] { return bus.count[21015] == 2; }));
    EXPECT_TRUE(bus.resumed);
    EXPECT_EQ(model->BonusGameRound(), 3);
    EXPECT_EQ(model->BonusGameBallData(), record);
    EXPECT_EQ(manager->iCurrentCardID(), card);
    EXPECT_EQ(manager->CurrentRound(), 3);
    EXPECT_EQ(manager->CurrentWinNumber(), won);
    // Two picks done means the third is next, which the big ball's OneExtra below confirms from
    // its own side.
    EXPECT_EQ(manager->GetCurrentClickBallIndex(), 2);
    for (int32_t i = 0; i < 24; ++i)
        EXPECT_EQ(manager->ExtraBall(i)->IsShowing(), std::find(record.begin(), record.end(), i) != record.end()) << i;
    // All 27 pool balls have to lie there at once, without being dealt again.
    for (int32_t i = 0; i < 27; ++i) EXPECT_TRUE(manager->PoolBall(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(manager->BigBall()->CurrentState(), eBigBallState::OneExtra);
    EXPECT_EQ(manager->PlayState()->iCurrentChildState(), Child::PLAY_LOCK);
    // The player takes the round's last pick and plays the card to its end.
    manager->SetEnabled(true);
    PlayCard(manager);
    // `bonus` was worked out before the interruption, so a pay lost or counted twice in the
    // rebuilding would show here.
    EXPECT_EQ(manager->m_BonusWinText->text, Grouped(bonus));
}

// Goes through three sources in turn: none, the meter found by its path, and a reference set on
// the component.
TEST_F(BonusGame, TheBonusWinNumberCopiesTheBaseWinMeterFoundByItsScenePath) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    engine::Transform* number = manager->transform()->Find("Number_Game_Win");
    ASSERT_NE(number, nullptr);
    auto* shown = number->gameObject()->GetComponent<engine::TextMesh>();
    ASSERT_NE(shown, nullptr);
    // No base scene: nothing to copy, nothing breaks.
    number->gameObject()->SendMessage("ShowGameWin");
    EXPECT_EQ(shown->text, "0");

    // Built only after a first call found nothing, so one miss must not stop the number from
    // looking again. These objects are not part of the side, and the test removes them itself.
    engine::GameObject* root = engine::GameObject::Create("PBController");
    engine::GameObject* parent = root;
    for (const char* name : {"GUI", "UI_BoardUnder", "Meters", "Win"}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        parent = child;
    }
    // The text is copied as it stands, separators included; here it comes from a UI Text, further
    // down from a TextMesh.
    parent->AddComponent<engine::Text>()->SetText("1,234");
    number->gameObject()->SendMessage("ShowGameWin");
    EXPECT_EQ(shown->text, "1,234");
    // A reference set on the component is the one it copies.
    engine::GameObject* other = engine::GameObject::Create("OtherWin");
    auto* mesh = other->AddComponent<engine::TextMesh>();
    mesh->text = "77";
    // The meter at the scene path still reads "1,234", so showing "77" proves that the set
    // reference comes first.
    number->gameObject()->GetComponent<BonusWinNumber>()->baseWinNumber = mesh;
    number->gameObject()->SendMessage("ShowGameWin");
    EXPECT_EQ(shown->text, "77");
    engine::Object::DestroyImmediate(other);
    engine::Object::DestroyImmediate(root);
}

// Patterns and slots are numbered differently: HitPattern takes a pattern, while Pattern and
// HitState take a slot. Hitting pattern 15 therefore lights slot 11.
TEST_F(BonusGame, ThePayPanelLightsEachPatternsSlotInOnePhaseAndMarksThousandsAndMillions) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    auto* panel = manager->Patterns();
    ASSERT_NE(panel, nullptr);
    const std::pair<int32_t, int32_t> slots[] = {{0, 0}, {1, 0},  {2, 0},  {3, 1},   {7, 5}, {8, 6},
                                                 {9, 6}, {10, 6}, {11, 7}, {15, 11}, {16, 6}};
    for (const auto& [pattern, slot] : slots) EXPECT_EQ(panel->PatternMapping(pattern), slot) << pattern;
    const std::pair<int32_t, const char*> prizes[] = {
        {9999, "9999"}, {10000, "10-"}, {999999, "999.999-"}, {1000000, "1/"}, {2500000, "2.5/"}};
    // Up to 9999 the number is written out. From 10000 it is divided by a thousand and marked "-",
    // from 1000000 by a million and marked "/", with no trailing zeros: 2500000 gives "2.5/".
    for (const auto& [value, text] : prizes) EXPECT_EQ(BonusPattern::PrizeText(value), text) << value;

    panel->ResetHitPatterns(10);
    EXPECT_EQ(panel->Pattern(11)->GetComponentInChildren<engine::TextMesh>()->text, "15-");  // 1500 x 10
    panel->HitPattern(0);
    for (int i = 0; i < 8; ++i) Frame();  // two seconds later
    panel->HitPattern(15);
    // Slot 11 was hit eight frames after slot 0, yet both must be lit or dark together on each
    // frame; a blink timed from its own hit could drift apart.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(panel->Pattern(0)->Lit(), panel->Pattern(11)->Lit()) << i;
        Frame();
    }
    // A hit slot is in state 1 while it blinks; fixing moves it to 2, where it stays lit.
    EXPECT_EQ(panel->HitState(0), 1);
    panel->FixAllHitPattern();
    EXPECT_EQ(panel->HitState(11), 2);
    EXPECT_TRUE(panel->Pattern(11)->Lit());

    // The console's bonus figures answer only while the bonus side is shown.
    CommonTool& console = CommonTool::Instance();
    console.OnEnterCommon("showBonusWin all");
    EXPECT_EQ(console.m_CurrentLog, "Not In Mini Game ");
    manager->SetEnabled(true);
    console.OnEnterCommon("showBonusWin");
    // The log keeps its earlier reply: the refusal "Not In Mini Game " stands in front, and the
    // figures are added directly behind it.
    EXPECT_EQ(console.m_CurrentLog, "Not In Mini Game Bet : " + std::to_string(model->iBet()) + "\nWin : 0\n");
}

TEST_F(BonusGame, TheCardsTopPatternsPlayTheirBigAwardOverTheCard) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    BonusMainCardController* card = manager->Card();
    ASSERT_NE(card, nullptr);
    CardBigAwardEffect* effect = card->m_AwardEffect.Get();
    ASSERT_NE(effect, nullptr);
    struct Case {
        int32_t pattern;
        bool shows;
        eMaskType mask;
        eAwardType award;
    };
    const Case cases[] = {{7, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON},
                          {8, false, eMaskType::MASK_NONE, eAwardType::AWARD_COMMON},
                          {12, true, eMaskType::MASK_LuckyHat, eAwardType::AWARD_COMMON},
                          {13, true, eMaskType::MASK_DoubleH, eAwardType::AWARD_COMMON},
                          {14, true, eMaskType::MASK_Square, eAwardType::AWARD_COMMON},
                          {15, true, eMaskType::MASK_NONE, eAwardType::AWARD_BINGO}};
    for (const Case& c : cases) {
        // The same effect object serves all cases, so each one relies on the FinishAwardEffect of
        // the case before to have hidden it.
        card->ShowLockScenario(c.pattern);
        EXPECT_EQ(effect->m_bEnable(), c.shows) << c.pattern;
        EXPECT_EQ(effect->gameObject()->activeSelf(), c.shows) << c.pattern;
        // Patterns 7 and 8 show nothing, so the mask and award in their rows are only fillers and
        // are not compared.
        if (c.shows) {
            EXPECT_EQ(effect->mask(), c.mask) << c.pattern;
            EXPECT_EQ(effect->award(), c.award) << c.pattern;
        }
        // Also called when nothing was shown, where it has to leave the effect hidden.
        card->FinishAwardEffect();
        EXPECT_FALSE(effect->m_bEnable()) << c.pattern;
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << c.pattern;
    }
}

TEST_F(BonusGame, AnExtraBallTintsItsOwnFaceByItsLookAndPumpsFromItsFirstPose) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    BonusExtraBall* ball = manager->ExtraBall(0);
    BonusExtraBall* other = manager->ExtraBall(1);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(other, nullptr);
    // Given the plain white look first and checked again after the other ball was tinted, so a
    // colour shared between the balls would be caught.
    other->ChangeViewType(BonusExtraBall::ViewType::ShowBall);
    const engine::Color white = engine::Color::white();
    const std::pair<BonusExtraBall::ViewType, engine::Color> looks[] = {
        {BonusExtraBall::ViewType::Disable, {1, 1, 1, 160.0f / 255.0f}},
        {BonusExtraBall::ViewType::NowShine, white},
        {BonusExtraBall::ViewType::Disable, {1, 1, 1, 160.0f / 255.0f}},
        {BonusExtraBall::ViewType::Shineing, white},
        {BonusExtraBall::ViewType::ShowBall, white}};
    // Disable stands before both NowShine and Shineing, so white must be set anew by each of them
    // and cannot be left over from the look before.
    for (const auto& [look, tint] : looks) {
        ball->ChangeViewType(look);
        EXPECT_EQ(ball->FaceColor(), tint) << static_cast<int>(look);
    }
    ball->NoLock();
    // The alpha of 1.2 lies above 1 and is expected unchanged, so the colour must not be clamped
    // on its way.
    EXPECT_EQ(ball->FaceColor(), engine::Color(0.6f, 0.6f, 0.6f, 1.2f));
    EXPECT_EQ(other->FaceColor(), white) << "each ball tints its own face";

    // Picked again: the light's sequence plays and the pump starts from its first pose.
    ball->transform()->SetLocalScale({2, 2, 2});
    // The scale was set to 2 just before, so finding it at 1 afterwards proves that the pose was
    // reset and did not merely happen to fit.
    ball->BeginExtraBall();
    EXPECT_EQ(ball->viewType(), BonusExtraBall::ViewType::Shineing);
    EXPECT_EQ(ball->FaceColor(), white);
    EXPECT_TRUE(ball->m_ExtraLight->activeSelf());
    EXPECT_TRUE(ball->m_ExtraLight->GetComponent<SequenceController>()->IsPlaying());
    EXPECT_EQ(ball->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(ball->GetComponent<engine::Animation>()->IsPlaying("Pump"));
    ball->RefreshExtraBall();
    EXPECT_EQ(ball->FaceColor(), engine::Color(1, 1, 1, 160.0f / 255.0f));
}

TEST_F(BonusGame, TheBigBallsRingShowsTheDealtOrTheExtraBallLookByItsPhase) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    BonusBigBall* big = manager->BigBall();
    ASSERT_NE(big, nullptr);
    engine::SpriteRenderer* ring = big->BallRingSprite.Get();
    auto* frame = big->BallRingFrame.Get()->GetComponent<engine::Animation>();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(frame, nullptr);
    auto ringName = [&] { return ring->sprite() ? ring->sprite()->name : std::string("none"); };
    // Gives one word for the frame's animation, "off" when neither of the two clips is playing, so
    // each step can be compared with a plain string.
    auto lit = [&] {
        return frame->IsPlaying("RingFrameNormal")       ? "normal"
               : frame->IsPlaying("RingFrameExtraLight") ? "extra"
                                                         : "off";
    };
    // Inside this test the name hides the file's Step alias for the lock step.
    struct Step {
        eBigBallState state;
        const char* ring;
        const char* frame;
    };
    // The phases in play order; only WellDone and ThreeExtra change the ring, the others keep it.
    const Step steps[] = {{eBigBallState::BeginPlay, "none", "off"},
                          {eBigBallState::GoodLuck, "none", "off"},
                          {eBigBallState::ThreeExtra, "BigBallRing_Extra", "extra"},
                          {eBigBallState::TwoExtra, "BigBallRing_Extra", "extra"},
                          {eBigBallState::OneExtra, "BigBallRing_Extra", "extra"},
                          {eBigBallState::WellDone, "BigBallRing_Normal", "normal"},
                          {eBigBallState::NONE, "BigBallRing_Normal", "normal"},
                          {eBigBallState::ThreeExtra, "BigBallRing_Extra", "extra"}};
    // One ball goes through the whole list, since a phase that keeps the ring can only be judged
    // by what the phase before left: NONE after WellDone still shows the normal ring.
    for (const Step& step : steps) {
        big->SetBigBallState(step.state);
        EXPECT_EQ(ringName(), step.ring) << static_cast<int>(step.state);
        EXPECT_STREQ(lit(), step.frame) << static_cast<int>(step.state);
    }
    // Asked again for the state it shows, the ball changes nothing.
    ring->SetSprite(nullptr);
    frame->Stop();
    // The list ended in ThreeExtra, so this asks for the state already held. The ring was emptied
    // and the frame stopped by hand, and both must stay so; a repeated setup would bring them
    // back.
    big->SetBigBallState(eBigBallState::ThreeExtra);
    EXPECT_EQ(ringName(), "none");
    EXPECT_STREQ(lit(), "off");
}

TEST_F(BonusGame, EachBonusBallsFaceTakesItsNumbersColumnAndAPickShowsItsOwnOnlyOnceRevealed) {
    BonusGameManager* manager = OpenBonusSide();
    Frame();
    BonusPlayBall* ball = manager->PoolBall(0);
    BonusBigBall* big = manager->BigBall();
    BonusExtraBall* extra = manager->ExtraBall(0);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(ball->m_BallSprite.Get(), nullptr);
    ASSERT_NE(big->m_BallSprite.Get(), nullptr);
    auto name = [](const engine::SpriteRenderer* face) {
        return face->sprite() ? face->sprite()->name : std::string("none");
    };
    // The ball's own transform is its only target, which is enough since only the face is checked.
    const std::vector<engine::Transform*> slot{ball->transform()};
    // Columns of twelve numbers; a number outside 1 to 90 leaves each face as it was.
    const std::pair<int32_t, const char*> rows[] = {{5, "BigBall_B"},  {12, "BigBall_B"}, {13, "BigBall_I"},
                                                    {30, "BigBall_N"}, {48, "BigBall_G"}, {60, "BigBall_O"},
                                                    {0, "BigBall_O"},  {91, "BigBall_O"}};
    // The column follows from (number - 1) / 12: 12 gives 0 and B, 13 gives 1 and I, 48 gives 3
    // and G, 60 gives 4 and O. The rows share the same two balls, so 0 and 91, coming after 60,
    // must still show O.
    for (const auto& [number, face] : rows) {
        ball->SetBallData(0, 0, number, 1, slot, false, nullptr, nullptr);
        EXPECT_EQ(name(ball->m_BallSprite.Get()), face) << "play ball " << number;
        big->PlayBigBall(number, false, false);
        EXPECT_EQ(name(big->m_BallSprite.Get()), face) << "big ball " << number;
    }
    // A picked extra ball stays face down ("00") until it is shown, and goes back down when refreshed.
    extra->SetupBall(13, 27);
    // The first argument is the ball's number: 13 belongs to column I, whereas 27 would give N.
    // The face stays "00" through Shineing as well, so the pick's light does not give the number
    // away.
    EXPECT_EQ(extra->FaceSprite(), "00");
    extra->ChangeViewType(BonusExtraBall::ViewType::Shineing);
    EXPECT_EQ(extra->FaceSprite(), "00");
    extra->ChangeViewType(BonusExtraBall::ViewType::ShowBall);
    EXPECT_EQ(extra->FaceSprite(), "BigBall_I");
    extra->RefreshExtraBall();
    EXPECT_EQ(extra->FaceSprite(), "00");
}
