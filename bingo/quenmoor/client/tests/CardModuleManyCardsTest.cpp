/*
 * Checks the card module when more than four cards play: the small cards, the three ranked main
 * cards and the large cards beside them. The fixture starts a dummy host with the model over it,
 * extends the shipped bundle in memory, and builds a scene whose root, ball set and pattern panel
 * are probes. Tests that need dealt balls call PlayUntil first and Open after it, so the module
 * starts on a round already dealt with five cards counted. They then call the module directly and
 * compare its cards, notifications and root calls with the model's data.
 */
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/client/views/CardController.h"
#include "bingo/common/client/views/CardModuleController.h"
#include "bingo/common/client/views/IBallController.h"
#include "bingo/common/client/views/IPatternIconController.h"
#include "bingo/common/client/views/MainCardController.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/quenmoor/client/tests/SeededQuenmoorHost.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Settings.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <thread>

using namespace Korvane::Bingo::Client;
using nlohmann::json;
using RIZori::Quenmoor::PatternBingoManager;
using RIZori::Quenmoor::PBCard;

namespace {

// The scene's root: keeps what the module tells the game controller.
class ManyCardsRootProbe : public engine::Behaviour {
public:
    // A call is kept as its name with its argument, such as "ReadyOver:30", and all go into one
    // list, so a test can check the order between different calls as well as their presence.
    void BallEnter(int32_t b) { calls.push_back("BallEnter:" + std::to_string(b)); }
    void ShowWonPatternPay(int32_t pay) { calls.push_back("ShowWonPatternPay:" + std::to_string(pay)); }
    void ReadyOver(int32_t b) { calls.push_back("ReadyOver:" + std::to_string(b)); }
    void ExtraBallReadyOver() { calls.push_back("ExtraBallReadyOver"); }
    void UpdateToCurrentCardWon() { calls.push_back("UpdateToCurrentCardWon"); }
    bool Got(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::vector<std::string> calls;
};

class ManyCardsBallSetProbe : public engine::Behaviour, public IBallController {
public:
    void RecoverData(const std::vector<int32_t>&) override {}
    void RecoverData(const std::vector<int32_t>&, int32_t) override {}
    void RecoverData(const std::vector<int32_t>&, const std::vector<int32_t>&, const std::vector<int32_t>&,
                     const std::vector<bool>&) override {}
    void SetNumbers(const std::vector<int32_t>&) override {}
    int32_t ballCount() const override { return shown; }
    // At thirty the module may play its expand clip; one test lowers this to 29 to see that the
    // clip then stays off.
    int32_t shown = 30;
};

// Does nothing when called. It is here so that the main cards have a pattern panel to find under
// "GUI".
class ManyCardsPatternProbe : public engine::Behaviour, public IPatternIconController {
public:
    void StandBy() override {}
    void RecoverData(int32_t) override {}
    void RecoverData(int32_t, bool) override {}
    void Toggle(int32_t) override {}
};

}  // namespace

ENGINE_TYPE(ManyCardsRootProbe, "CardModuleManyCardsTests.RootProbe") {
    using C = ManyCardsRootProbe;
    type.Base<engine::Behaviour>()
        .Method("BallEnter", &C::BallEnter)
        .Method("ShowWonPatternPay", &C::ShowWonPatternPay)
        .Method("ReadyOver", &C::ReadyOver)
        .Method("ExtraBallReadyOver", &C::ExtraBallReadyOver)
        .Method("UpdateToCurrentCardWon", &C::UpdateToCurrentCardWon);
}
ENGINE_TYPE(ManyCardsBallSetProbe, "CardModuleManyCardsTests.BallSetProbe") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(ManyCardsPatternProbe, "CardModuleManyCardsTests.PatternProbe") { type.Base<engine::Behaviour>(); }

namespace {

const std::filesystem::path kBundle = engine::Settings::ContentDir() / "bundles" / "quenmoor";

// A small card: fifteen cell places, its cover (with the touch the "CameraCard" serves) and its
// gold win score.
json SmallCardPrefab(bool withLogo) {
    json children = json::array();
    // Three cells make a column: cell 7 lies at x 20 (7 / 3 = 2) and z 10 (7 % 3 = 1), and the
    // last, cell 14, at x 40 and z 20.
    for (int32_t i = 0; i < PBCard::kCells; ++i)
        children.push_back({{"name", "CardCell_" + std::to_string(i)},
                            {"transform", {{"localPosition", {(i / 3) * 10, 0, (i % 3) * 10}}}}});
    json fields = {{"CardCell", {{"asset", "CardCell"}}}};
    // The cover and the reference to it go together: without the logo the prefab has neither,
    // which is what the missing cover case needs.
    if (withLogo) {
        children.push_back({{"name", "Card_S_Logo"},
                            {"components", {{{"type", "engine.SpriteRenderer"}}, {{"type", "engine.Collider"}}}}});
        fields["m_goLogo"] = {{"ref", "Card_S/Card_S_Logo"}};
    }
    children.push_back({{"name", "GoldWinScore"}, {"components", {{{"type", "engine.TextMesh"}}}}});
    return {{"root",
             {{"name", "Card_S"},
              {"components", {{{"type", "Korvane.Bingo.Client.CardController"}, {"fields", fields}}}},
              {"children", children}}}};
}

// The shipped module with four small-card and three main-card places beside its four large ones,
// and a spare small-card place that is switched off.
json ManyCardsModule() {
    std::ifstream in(kBundle / "CardModule.prefab.json");
    // A file that can't be opened reads as an empty string, on which json::parse throws, so the
    // test fails here and not later with an empty module.
    json prefab = json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    json& root = prefab["root"];
    // Index 2 has to be the component that holds the module's fields. On a mutable json value,
    // operator[] adds what it doesn't find, so a wrong index could write the fields elsewhere
    // without an error. The tests that change fields use the same index.
    json& fields = root["components"][2]["fields"];
    fields["Card_S"] = {{"asset", "SmallCard"}};
    fields["Card_Main"] = {{"asset", "LargeCard"}};
    // The places lie 200 apart, at x -300, -100, 100 and 300; the placement test expects the cards
    // at the same x.
    for (int32_t id = 0; id < 4; ++id)
        root["children"].push_back(
            {{"name", "Card_S_" + std::to_string(id)}, {"transform", {{"localPosition", {-300 + 200 * id, 0, -200}}}}});
    root["children"].push_back({{"name", "Card_S_Spare"}, {"active", false}});
    for (const auto& [name, x] :
         std::map<std::string, int>{{"Card_Main", 0}, {"Card_Main_Left", -400}, {"Card_Main_Right", 400}})
        root["children"].push_back({{"name", name}, {"transform", {{"localPosition", {x, 0, 100}}}}});
    return prefab;
}

// Keeps "code:data" for each notification of its codes.
class Posted : public bingotest::BusListener {
public:
    using BusListener::BusListener;
    // Data that is neither text nor an int32_t leaves the part after the colon empty, so a
    // notification without data reads as "20005:".
    void OnNotify(const Notification& notify) override {
        std::string data;
        if (const auto* text = notify.m_data.TryAs<std::string>()) data = *text;
        if (const auto* number = notify.m_data.TryAs<int32_t>()) data = std::to_string(*number);
        seen.push_back(std::to_string(notify.m_iMsgCode) + ":" + data);
    }
    std::vector<std::string> seen;
};

// The seeded host and the model over it, with the card module of more than four cards under
// "GUI" of a scene whose root, ball set and pattern panel are probes.
class ManyCards : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
        // The sink is added before the bundle, host and model, so errors of their setup are kept
        // too. It captures this fixture, so TearDown has to remove it before the lists it writes
        // to are gone.
        sink = engine::Log::AddSink([this](const engine::LogRecord& record) {
            if (record.level == engine::LogLevel::Error) errors.push_back(record.message);
            if (record.level == engine::LogLevel::Warning) warnings.push_back(record.message);
            if (record.level == engine::LogLevel::Debug) traces.push_back(record.message);
        });
        // The two small card prefabs are added to a bundle built in memory, and the content folder
        // stays as it is. Open loads its prefab under the same bundle name, so that the asset
        // names in it can be found.
        engine::BundleWriter writer = engine::BundleWriter::FromFolder(kBundle);
        writer.AddAsset("SmallCard", "GameObject", "SmallCard.prefab.json", SmallCardPrefab(true).dump());
        writer.AddAsset("SmallCardWithoutLogo", "GameObject", "SmallCardWithoutLogo.prefab.json",
                        SmallCardPrefab(false).dump());
        bundle = engine::AssetBundle::LoadFromMemory(writer.Build(), "quenmoor");
        engine::GameObject::Create("TimmerStorage");
        camera = engine::GameObject::Create("CameraCard")->AddComponent<engine::Camera>();
        host = quenmoortest::StartSeededHost(20261227);
        // The server has to be up before a game is set on it, and the model needs the port it is
        // bound to. An ASSERT that fails here ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(BingoDummyServer::withServer([](const KorvaneServer* server) { return server != nullptr; }));
        host->SetGame(
            BingoProtocol::GameType::Quenmoor, 1, 1000000, 0, 1000, [](int64_t) {}, [](int64_t) {}, [](int64_t) {});
        model = &PatternBingoManager::CreateInstance(BingoDummyServer::BoundPort(), KeepAliveTicks::Manual);
        ASSERT_TRUE(FramesUntil([&] { return model->bInitDone(); }));
    }
    void TearDown() override {
        // The scene goes first, while the model and the bundle its cards came from still exist. A
        // test that has destroyed its own scene sets the pointer to null, so it isn't destroyed
        // twice.
        if (scene) engine::Object::DestroyImmediate(scene);
        quenmoortest::StopSeededHost(host);
        bundle->Unload(true);
        engine::Log::RemoveSink(sink);
        engine::Log::SetMinimumLevel(engine::LogLevel::Info);
        EngineFixture::TearDown();
    }

    // Builds the scene inactive and switches it on last, so that the module isn't active before
    // its root, panel and ball set are in place; one frame then runs before the test looks at the
    // cards. A test that needs a finished deal has to call PlayUntil before this.
    void Open(const json& prefab = ManyCardsModule()) {
        scene = engine::GameObject::Create("Scene");
        scene->SetActive(false);
        root = scene->AddComponent<ManyCardsRootProbe>();
        engine::GameObject* gui = Child(scene, "GUI");
        Child(gui, "Patterns")->AddComponent<ManyCardsPatternProbe>();
        engine::GameObject* balls = Child(scene, "BallSet");
        ballSet = balls->AddComponent<ManyCardsBallSetProbe>();
        templates.push_back(engine::PrefabFile::Load(prefab.dump(), "CardModule.prefab.json", "quenmoor"));
        module = engine::Object::Instantiate(*templates.back(), gui->transform());
        cards = module->GetComponent<CardModuleController>();
        ASSERT_NE(cards, nullptr);
        cards->BallSet = balls;
        scene->SetActive(true);
        Frame();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    void Frame() {
        engine::Engine::Tick();
        model->Update();
    }
    // Frames until the condition holds; the host answers on its own thread.
    bool FramesUntil(const std::function<bool()>& condition) {
        return quenmoortest::FramesUntil(model, condition, [this] { Frame(); });
    }
    void Post(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }

    // Plays rounds until one's dealt balls satisfy `wanted`, then counts five cards in play. The
    // model ranks the cards only for more than four, which its own rules never count.
    void PlayUntil(const std::function<bool()>& wanted) {
        // The condition is asked once a round, after the ranking, so it may read ranks, wins and
        // extra ball offers. A round that suits is left open for the test; another is ended before
        // the next begins.
        for (int round = 0; round < 60; ++round) {
            Post(10002);
            Post(10018);
            ASSERT_TRUE(FramesUntil(
                [&] { return !model->bIsSendPlayRequesetToServer() && model->vec_iNormalBall().size() == 30; }));
            model->ChooseBestPossibleCardRank(0, PatternBingoManager::kBalls);
            if (wanted()) {
                // The count is raised only now, so the rounds themselves are played under the
                // model's own count. The module, opened later, then finds more than four cards.
                model->OverrideCardCount(5);
                return;
            }
            // The listener is there before 10017 is posted, so a 20026 posted at once is not
            // missed.
            Posted ended({20026});
            Post(10017);
            ASSERT_TRUE(FramesUntil([&] { return !ended.seen.empty(); }));
        }
        // ASSERT and FAIL only leave this helper, which is why the tests check HasFatalFailure
        // right after the call.
        FAIL() << "no round of sixty was the one wanted";
    }
    bool Won(int32_t b) const {
        // The model may answer with null or with an empty list; both count as no win.
        const auto* won = model->QueryWonCardID(b);
        return won && !won->empty();
    }
    // A next credit of 0 still counts as an offer; a negative one does not.
    bool ExtraBallsOffered() const { return model->bCanPlayExtraBall() && model->iNextExtraBallCredit() >= 0; }
    // The ball has to be ranked already, as PlayUntil does for the round it keeps: the answer is
    // dereferenced at once, while the wild ball test checks it for null first.
    std::array<int32_t, 3> Rank(int32_t b) const { return *model->QueryBestPossibleCardRank(b); }

    // The card shows the model's card `id` as it stands at ball b: its numbers and cell states.
    template <class Card>
    ::testing::AssertionResult Shows(const Card* card, int32_t id, int32_t b) const {
        if (!card) return ::testing::AssertionFailure() << "no card";
        if (card->iCardID != id)
            return ::testing::AssertionFailure() << "card " << card->iCardID << " instead of " << id;
        const PBCard& data = *model->vec_cCards()[static_cast<size_t>(id)];
        const auto* states = data.GetCellStateBySeq(b);
        for (int32_t i = 0; i < PBCard::kCells; ++i) {
            const CardCellController* cell = card->Cell(i);
            const auto at = static_cast<size_t>(i);
            if (!cell || cell->numberText() != std::to_string(data.ary_iCardNumber()[at]) ||
                cell->state() != (*states)[at])
                return ::testing::AssertionFailure() << "cell " << i << " of card " << id << " at ball " << b;
        }
        return ::testing::AssertionSuccess();
    }
    bool Playing(const char* clip) const { return module->GetComponent<engine::Animation>()->IsPlaying(clip); }

    std::shared_ptr<engine::AssetBundle> bundle;
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    std::vector<std::string> errors, warnings, traces;
    int sink = 0;
    engine::Camera* camera = nullptr;
    BingoDummyServer* host = nullptr;
    PatternBingoManager* model = nullptr;
    engine::GameObject* scene = nullptr;
    engine::GameObject* module = nullptr;
    CardModuleController* cards = nullptr;
    ManyCardsRootProbe* root = nullptr;
    ManyCardsBallSetProbe* ballSet = nullptr;
};

}  // namespace

TEST_F(ManyCards, PlacesBecomeSmallCardsAndRankedMainCardsBesideTheFourLargeOnes) {
    Open();
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int32_t id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        CardController* small = cards->SmallCard(id);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->gameObject()->name(), "Card_S_" + std::to_string(id));
        EXPECT_EQ(small->iCardID, id);
        EXPECT_EQ(small->iCardType, CardType::SmallCard);
        // The card stands where its place stood, for example at x 300 for id 3.
        EXPECT_EQ(small->transform()->localPosition().x, static_cast<float>(-300 + 200 * id));
        EXPECT_EQ(small->logoTouchCamera.Get(), camera);
        const PBCard& data = *model->vec_cCards()[static_cast<size_t>(id)];
        for (int32_t i = 0; i < PBCard::kCells; ++i)
            EXPECT_EQ(small->Cell(i)->numberText(), std::to_string(data.ary_iCardNumber()[static_cast<size_t>(i)]))
                << i;
        ASSERT_NE(cards->Card(id), nullptr);
        EXPECT_EQ(cards->Card(id)->iCardType, CardType::FourCard);
    }
    const std::pair<MainCardController*, const char*> mains[] = {{cards->CardMain(), "Card_Main"},
                                                                 {cards->CardMainAlt(0), "Card_Main_Left"},
                                                                 {cards->CardMainAlt(1), "Card_Main_Right"}};
    for (int32_t place = 0; place < 3; ++place) {
        const auto& [card, name] = mains[place];
        SCOPED_TRACE(name);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->name(), name);
        EXPECT_EQ(card->iCardType, CardType::MainCard);
        // No test code sets this field: the main card has to have been given the "Patterns" object
        // under the module's parent.
        EXPECT_EQ(card->PatternIcons.Get(), module->transform()->parent()->Find("Patterns")->gameObject());
        EXPECT_EQ(cards->RankedMainCard(place), card);
    }
    // Every place is now its card; the switched-off place stays as it was.
    std::vector<std::string> names;
    // Collects children that still have "Card_" in the name but neither card controller, that is,
    // places no card has replaced.
    for (int32_t i = 0; i < module->transform()->childCount(); ++i) {
        engine::GameObject* child = module->transform()->GetChild(i)->gameObject();
        if (child->name().find("Card_") != std::string::npos && !child->GetComponent<CardController>() &&
            !child->GetComponent<MainCardController>())
            names.push_back(child->name());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Card_S_Spare"});
}

TEST_F(ManyCards, AMissingTemplateOrCoverGivesOneErrorNamingItAndTheOtherCardsAreBuilt) {
    struct Case {
        const char* missing;
        std::function<void(json&)> change;
        bool smallCards;
        bool mainCards;
    };
    const Case cases[] = {
        {"\"Card_S\"", [](json& fields) { fields.erase("Card_S"); }, false, true},
        {"\"Card_Main\"", [](json& fields) { fields.erase("Card_Main"); }, true, false},
        {"\"Card_S_Logo\"",
         [](json& fields) {
             // Four small cards are made from this template, yet one error is expected, and the
             // cards are still built: only the cover is missing.
             fields["Card_S"] = {{"asset", "SmallCardWithoutLogo"}};
         },
         true, true},
        {"CardController",
         [](json& fields) {
             // The large card prefab can't serve as a small card: the error names the
             // CardController it lacks, and no small card is made.
             fields["Card_S"] = {{"asset", "LargeCard"}};
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        errors.clear();
        json prefab = ManyCardsModule();
        c.change(prefab["root"]["components"][2]["fields"]);
        Open(prefab);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.missing), std::string::npos) << errors[0];
        EXPECT_EQ(cards->SmallCard(3) != nullptr, c.smallCards);
        EXPECT_EQ(cards->CardMain() != nullptr, c.mainCards);
        EXPECT_NE(cards->Card(3), nullptr);
        // The round goes on without them.
        cards->BallEnter(3);
        // No result is checked: these calls simply have to get through with cards missing.
        cards->NormalBallOver();
        Frame();
        engine::Object::DestroyImmediate(scene);
        scene = nullptr;
    }
}

TEST(ManyCardsWildBall, TheSuggestedCardLeadsAndTheOtherTwoFollowByTheirTotalPossible) {
    const std::map<int32_t, int32_t> totals{{0, 50}, {1, 10}, {2, 30}, {3, 5}};
    const auto total = [&](int32_t id) { return totals.at(id); };
    struct Case {
        // The order before, the suggested id and the order expected. For {1, 2, 3} with best 0,
        // card 0 goes first and 3 leaves, which gives {0, 1, 2}; card 1 totals 10 and card 2
        // totals 30, so these two swap to {0, 2, 1}.
        std::array<int32_t, 3> ranked;
        int32_t best;
        std::array<int32_t, 3> shown;
    };
    const Case cases[] = {
        {{0, 2, 1}, 0, {0, 2, 1}},  // already first, the rest in order
        {{2, 0, 1}, 0, {0, 2, 1}},  // second: swapped to the front
        {{1, 2, 3}, 3, {3, 2, 1}},  // third: swapped to the front, the rest in order
        {{1, 3, 2}, 1, {1, 2, 3}},  // place 2 holds less than place 3: swapped
        {{1, 2, 3}, 0, {0, 2, 1}},  // not ranked: put first, the last ranked one leaves
        {{2, 3, 3}, 2, {2, 3, 3}},  // equal totals keep their places
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ranked) + " best " + std::to_string(c.best));
        EXPECT_EQ(CardModuleController::WildBallCardRank(c.ranked, c.best, total), c.shown);
    }
}

TEST_F(ManyCards, TheMainCardShowsTheDealtBallsAndTheRankedCardsTakeOverFromTheLastDealtBall) {
    // Balls count from 0: 29 is the last dealt ball and 30 the first extra one. The test wants the
    // reranking by itself, so the round must have no win on either.
    PlayUntil([&] { return ExtraBallsOffered() && !Won(29) && !Won(30); });
    ASSERT_FALSE(HasFatalFailure());
    Open();
    Posted posted({20001, 20014});
    // Up to ball 28 the main card stays on card 0 and neither notification is posted.
    for (int32_t b = 0; b < 29; ++b) {
        SCOPED_TRACE(b);
        cards->BallEnter(b);
        EXPECT_TRUE(Shows(cards->CardMain(), 0, b));
        for (int32_t id = 0; id < 4; ++id) EXPECT_TRUE(Shows(cards->SmallCard(id), id, b)) << id;
        EXPECT_TRUE(root->Got("BallEnter:" + std::to_string(b)));
    }
    EXPECT_TRUE(posted.seen.empty()) << posted.seen.front();
    // A touched small card is magnified at the ball shown; a posting that names no card changes nothing.
    cards->SmallCard(2)->OnMouseUpAsButton();
    EXPECT_EQ(posted.seen, std::vector<std::string>{"20001:2"});
    EXPECT_TRUE(Shows(cards->CardMain(), 2, 28));
    // The data is text where a card id is needed. One error quotes it, and the main card stays on
    // card 2 at ball 28, the last ball entered.
    PBNotificationCenter::Instance().PostNotification(nullptr, BingoNotice::CardSelected, "two");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"two\""), std::string::npos) << errors[0];
    EXPECT_TRUE(Shows(cards->CardMain(), 2, 28));
    posted.seen.clear();

    cards->BallEnter(29);
    EXPECT_EQ(posted.seen, std::vector<std::string>{"20014:29"});
    const std::array<int32_t, 3> rank = Rank(29);
    for (int32_t place = 0; place < 3; ++place)
        EXPECT_TRUE(Shows(cards->RankedMainCard(place), rank[place], 29)) << place;
    // The tension sound follows the small cards.
    bool oneToBingo = false;
    // Worked out from the small cards, so the sound is checked whether or not the round brings a
    // card one short.
    for (int32_t id = 0; id < 4; ++id) oneToBingo = oneToBingo || cards->SmallCard(id)->isOneToBingo(29);
    EXPECT_EQ(cards->TryToPlayOneToBingo(29), oneToBingo);
    EXPECT_EQ(cards->OneToBingoSound()->isPlaying(), oneToBingo);

    // An extra ball without a win ranks the main cards anew.
    posted.seen.clear();
    cards->BallEnter(30);
    EXPECT_EQ(posted.seen, std::vector<std::string>{"20014:30"});
    for (int32_t place = 0; place < 3; ++place)
        EXPECT_EQ(cards->RankedMainCard(place)->iCardID, Rank(30)[place]) << place;
}

TEST_F(ManyCards, AWonPatternOnADealtBallMagnifiesItsCardAndAnExtraBallsEndReranksTheMainCards) {
    int32_t b = -1;
    // The search shares b with the test and leaves it at the first winning ball. It runs to 28
    // only, since ball 29 reranks the main cards and would post 20014 as well.
    PlayUntil([&] {
        for (b = 0; b < 29; ++b)
            if (Won(b)) return ExtraBallsOffered();
        return false;
    });
    ASSERT_FALSE(HasFatalFailure());
    Open();
    Posted posted({20001, 20014});
    // Card, pattern and pay are read at the same index 0, which is also the 0 in {b, 0}: the first
    // win on that ball.
    const int32_t c = (*model->QueryWonCardID(b))[0];
    const int32_t p = static_cast<int32_t>((*model->QueryWonPatternID(b))[0]);
    const int32_t pay = (*model->QueryWonPatternPay(b))[0];
    cards->BallEnter(b);
    cards->Ready(b);
    cards->ShowBallAndPattern({b, 0});
    EXPECT_EQ(posted.seen, std::vector<std::string>{"20001:" + std::to_string(c)});
    EXPECT_TRUE(Shows(cards->CardMain(), c, b));
    EXPECT_TRUE(root->Got("ShowWonPatternPay:" + std::to_string(pay)));
    const auto* pattern = PatternBingoManager::GetPatternByID(p);
    ASSERT_NE(pattern, nullptr);
    for (int32_t i = 0; i < PBCard::kCells; ++i)
        if (pattern->ary_bPosition[static_cast<size_t>(i)]) {
            EXPECT_TRUE(cards->SmallCard(c)->Cell(i)->bIsBlinkHitPattern()) << i;
            EXPECT_TRUE(cards->CardMain()->Cell(i)->bIsBlinkHitPattern()) << i;
        }
    cards->ShowBallAndPatternOver({b, 0});
    EXPECT_FALSE(cards->SmallCard(c)->bIsBlinkHitPattern());
    for (int32_t place = 0; place < 3; ++place)
        EXPECT_FALSE(cards->RankedMainCard(place)->bIsBlinkHitPattern()) << place;
    cards->ReadyOver(b);
    EXPECT_EQ(posted.seen.size(), 1u) << "a dealt ball reranks nothing";
    EXPECT_TRUE(root->Got("ReadyOver:" + std::to_string(b)));

    // An extra ball's announcement ends with the best card magnified and the ranked cards renewed.
    posted.seen.clear();
    root->calls.clear();
    // Ball 30 isn't entered first; ReadyOver alone has to bring the best card and then the
    // ranking. The lists are compared whole, so order counts: 20001 before 20014, and the root's
    // ReadyOver last.
    cards->ReadyOver(30);
    const std::array<int32_t, 3> rank = Rank(30);
    ASSERT_NE(model->cBestPossibleCard(), nullptr);
    EXPECT_EQ(posted.seen,
              (std::vector<std::string>{"20001:" + std::to_string(model->cBestPossibleCard()->ID()), "20014:30"}));
    for (int32_t place = 0; place < 3; ++place) EXPECT_EQ(cards->RankedMainCard(place)->iCardID, rank[place]) << place;
    EXPECT_EQ(root->calls, (std::vector<std::string>{"ExtraBallReadyOver", "UpdateToCurrentCardWon", "ReadyOver:30"}));
}

TEST_F(ManyCards, AfterTheDealtBallsTheRankedCardsShowBall29AndExpandPlaysOnlyAtThirtyBalls) {
    PlayUntil([&] { return ExtraBallsOffered(); });
    ASSERT_FALSE(HasFatalFailure());
    Open();
    // Both passes end the dealt balls in the same way; the number of balls shown differs, and only
    // the clip and the trace depend on it.
    for (const int32_t shown : {30, 29}) {
        SCOPED_TRACE(shown);
        // Puts another clip on, so an "Expand" left from the first pass can't be taken for one of
        // the second.
        module->GetComponent<engine::Animation>()->Play("Idle");
        ballSet->shown = shown;
        traces.clear();
        root->calls.clear();
        Posted posted({20005, 20014});
        cards->NormalBallOver();
        EXPECT_EQ(posted.seen, (std::vector<std::string>{"20005:", "20014:29"}));
        const std::array<int32_t, 3> rank = Rank(29);
        for (int32_t place = 0; place < 3; ++place)
            EXPECT_TRUE(Shows(cards->RankedMainCard(place), rank[place], 29)) << place;
        EXPECT_EQ(Playing("Expand"), shown == 30);
        // The card module traces an expand asked for before the last ball (at debug level).
        const bool traced = std::find(traces.begin(), traces.end(), "Play Expand at ball : 29") != traces.end();
        EXPECT_EQ(traced, shown == 29);
        EXPECT_EQ(root->calls, std::vector<std::string>{"UpdateToCurrentCardWon"});
    }
}

TEST_F(ManyCards, AWildBallPutsTheSuggestedCardFirstAmongTheMainCardsWithItsCandidate) {
    PlayUntil([&] {
        // The rank may be null, so it is tested first. Three different ids are needed, so that the
        // third place is not a repeat of another.
        const auto* rank = model->QueryBestPossibleCardRank(model->iCurrentTotalBallIdx());
        return rank && std::set<int32_t>(rank->begin(), rank->end()).size() == 3;
    });
    ASSERT_FALSE(HasFatalFailure());
    Open();
    const int32_t ball = model->iCurrentTotalBallIdx();
    const std::array<int32_t, 3> rank = Rank(ball);
    // Becomes the lowest id not ranked: for {0, 2, 1} it is 3. Three different ids can't cover 0
    // to 3, so the search ends at 3 at the latest, and the card found has a large one too.
    int32_t unranked = 0;
    while (std::find(rank.begin(), rank.end(), unranked) != rank.end()) ++unranked;
    const auto total = [&](int32_t id) { return model->vec_cCards()[static_cast<size_t>(id)]->iTotalPossible(); };
    // The third card is already on show and only changes place, so nothing is posted; the unranked
    // one has to be brought in, and 20001 names it.
    for (const int32_t best : {rank[2], unranked}) {
        SCOPED_TRACE(best);
        Posted posted({20001});
        const int32_t number = model->vec_cCards()[static_cast<size_t>(best)]->ary_iCardNumber()[4];
        cards->SetWildBallBestCardIDAndNumber(best, number);
        // The expected order starts from the model's rank in both passes, so the second suggestion
        // must not build on the order the first one left.
        const std::array<int32_t, 3> shown = CardModuleController::WildBallCardRank(rank, best, total);
        EXPECT_EQ(shown[0], best);
        for (int32_t place = 0; place < 3; ++place)
            EXPECT_TRUE(Shows(cards->RankedMainCard(place), shown[place], ball)) << place;
        EXPECT_EQ(cards->RankedMainCard(0)->m_iCandidateNumber(), number);
        EXPECT_EQ(posted.seen, best == unranked ? std::vector<std::string>{"20001:" + std::to_string(best)}
                                                : std::vector<std::string>{});
        EXPECT_TRUE(cards->m_bIsShowWildBall());
        // The large cards are out of this layout.
        EXPECT_EQ(cards->Card(best)->m_iCandidateNumber(), 0);
        cards->ShowWildBallSettlement();
    }
}

TEST_F(ManyCards, RecoveryShowsTheRankedCardsInTheExtraBallsAndTheBestCardBeforeThem) {
    PlayUntil([&] { return ExtraBallsOffered() && model->cBestPossibleCard() != nullptr; });
    ASSERT_FALSE(HasFatalFailure());
    Open();
    const int32_t best = model->cBestPossibleCard()->ID();
    {
        // The inner scope removes this listener before the second recovery, which then has a list
        // of its own.
        Posted posted({20001, 20014});
        cards->RecoverData(29, RIZori::RecoverType::DealingBall);
        EXPECT_EQ(posted.seen, std::vector<std::string>{"20001:" + std::to_string(best)});
        EXPECT_TRUE(Shows(cards->CardMain(), best, 29));
        EXPECT_FALSE(Playing("Expand"));
    }
    Posted posted({20001, 20014});
    // The ball is the same as before: the kind of recovery alone decides between the best card and
    // the ranked ones with the clip.
    cards->RecoverData(29, RIZori::RecoverType::ExtraBall);
    EXPECT_EQ(posted.seen, std::vector<std::string>{"20014:29"});
    const std::array<int32_t, 3> rank = Rank(29);
    for (int32_t place = 0; place < 3; ++place)
        EXPECT_TRUE(Shows(cards->RankedMainCard(place), rank[place], 29)) << place;
    EXPECT_TRUE(Playing("Expand"));
}

TEST_F(ManyCards, TheLayoutMovesTheLargeCardsAsideAndIdlesWhileMoreThanFourCardsPlay) {
    // Set before Open, so the module finds five cards when it starts.
    model->OverrideCardCount(5);
    Open();
    // Kept before the layout moves the card, to check the way back at the end.
    const engine::Vector3 origin = cards->Card(0)->originPosition();
    cards->SwitchLayout(5);
    for (int32_t id = 0; id < 4; ++id)
        EXPECT_EQ(cards->Card(id)->transform()->localPosition(), engine::Vector3(1000, 1000, 1000)) << id;
    cards->CloseCardByCount(5);
    for (int32_t id = 0; id < 4; ++id) {
        // Ids 0 to 3 are all below the count of 5, so these cards stay open, with their covers
        // off.
        EXPECT_FALSE(cards->SmallCard(id)->CloseCard()) << id;
        EXPECT_FALSE(cards->SmallCard(id)->m_goLogo->activeSelf()) << id;
    }
    cards->StandBy();
    EXPECT_TRUE(Playing("Idle"));
    // Idle has to win although the expand was asked for just before.
    cards->MainCardsExpend();
    cards->MainCardsIdle();
    EXPECT_TRUE(Playing("Idle"));

    // Four is the highest count of the other layout: the large card returns to its origin, and
    // standing by plays "Hide" instead of "Idle".
    model->OverrideCardCount(4);
    cards->SwitchLayout(4);
    EXPECT_EQ(cards->Card(0)->transform()->localPosition(), origin);
    cards->StandBy();
    EXPECT_TRUE(Playing("Hide"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Twenty small-card places make one small card per card id 0 to 19 (a twenty-first is refused by
// name), and the layout shows the module's decorations with four cards or fewer and its
// twenty-card backgrounds with more.
TEST_F(ManyCards, TwentyPlacesMakeASmallCardPerCardIdAndTheLayoutSwapsDecorationsForBackgrounds) {
    json prefab = ManyCardsModule();
    json& root = prefab["root"];
    // With the four places of ManyCardsModule this gives ids 0 to 20: twenty valid ones and one
    // beyond.
    for (int32_t id = 4; id <= 20; ++id) root["children"].push_back({{"name", "Card_S_" + std::to_string(id)}});
    root["children"].push_back({{"name", "Decorations"}});
    root["children"].push_back({{"name", "Background"}, {"components", {{{"type", "engine.SpriteRenderer"}}}}});
    json& fields = root["components"][2]["fields"];
    fields["decorations"] = {{"ref", "CardModule/Decorations"}};
    fields["twentyCardsBackground"] = {{{"ref", "CardModule/Background"}, {"component", "engine.SpriteRenderer"}}};
    Open(prefab);
    for (int32_t id = 0; id < CardModuleController::kSmallCards; ++id) {
        ASSERT_NE(cards->SmallCard(id), nullptr) << id;
        EXPECT_EQ(cards->SmallCard(id)->iCardID, id);
    }
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find("\"Card_S_20\" is not a card id 0 to 19") != std::string::npos;
                            }),
              1);
    engine::GameObject* decorations = module->transform()->Find("Decorations")->gameObject();
    auto* background = module->transform()->Find("Background")->gameObject()->GetComponent<engine::Renderer>();
    // Checked before any layout call: the module starts with its decorations on and the background
    // off.
    EXPECT_TRUE(decorations->activeSelf());
    EXPECT_FALSE(background->enabled());
    model->OverrideCardCount(5);
    cards->SwitchLayout(5);
    cards->CloseCardByCount(5);
    EXPECT_FALSE(decorations->activeSelf());
    EXPECT_TRUE(background->enabled());
    // With five cards, id 4 is the last one open, and 5 to 19 are closed.
    for (int32_t id = 0; id < CardModuleController::kSmallCards; ++id)
        EXPECT_EQ(cards->SmallCard(id)->CloseCard(), id >= 5) << id;
    model->OverrideCardCount(4);
    cards->SwitchLayout(4);
    EXPECT_TRUE(decorations->activeSelf());
    EXPECT_FALSE(background->enabled());
}
