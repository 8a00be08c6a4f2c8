/*
 * Drives the carousel, the recycled list child and the dice player by running the engine for set
 * stretches of time and looking at the scene in between. Carousel steps and accepted throws finish
 * in a later frame, so their checks depend on how long the engine ran before them. Tweens are
 * shared by the whole engine, which is why the fixture ends them after each test.
 */
#include "engine/anim/Animation.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "tools/dev/demos/ChangePageRectDemo.h"
#include "tools/dev/demos/InfiniteLayoutGroupTestItem.h"
#include "tools/dev/demos/InfiniteLayoutGroupTestPanel.h"
#include "tools/dev/dice/DicePlayer.h"

#include <gtest/gtest.h>

namespace {

using engine::Transform;

class DemosTest : public enginetest::EngineFixture {
protected:
    DemosTest() : EngineFixture(0.1f) {}
    void TearDown() override {
        engine::Tweens::KillAll();
        EngineFixture::TearDown();
    }
};

// Its step's "start" and "Completion" go to the lobby's logging front end, which writes nothing.
TEST_F(DemosTest, TheCarouselTakesOneStepAtATimeAndComesRoundAfterAsManyAsItHasItems) {
    enginetest::ScopedLogLevel infoLevel{engine::LogLevel::Info};
    engine::LogCapture log;
    engine::GameObject* root = engine::GameObject::Create("Carousel");
    auto* demo = root->AddComponent<ChangePageRectDemo>();
    std::vector<Transform*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(engine::GameObject::Create(std::string(1, static_cast<char>('A' + i)))->transform());
        // The five items stand at -1, 0, 1, 2 and 3 steps. C, at 1 step, is the enlarged one.
        items.back()->SetLocalPosition({static_cast<float>(i - 1) * ChangePageRectDemo::kStep, 0, 0});
        demo->item.emplace_back(items.back());
    }
    engine::Engine::RunFrames(1);
    EXPECT_EQ(items[2]->localScale().x, 1.2f);

    demo->OnNext();
    demo->OnNext();  // ignored while the step runs
    engine::Engine::RunFor(2.5f);
    ASSERT_TRUE(demo->canChange());
    // One step makes A the ready item and brings D to slot 2, the enlarged place. Had the second
    // call counted as well, these would be B and E.
    EXPECT_EQ(demo->readyObj().Get(), items[0]);
    EXPECT_EQ(demo->currentObjs()[2].Get(), items[3]);
    EXPECT_FLOAT_EQ(items[3]->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(items[2]->localScale().x, 1);
    // Four more steps make five, one for each item, so the row has gone round once: E is ready and
    // A is in slot 0.
    for (int step = 1; step < 5; ++step) {
        demo->OnNext();
        engine::Engine::RunFor(2.5f);
    }
    EXPECT_EQ(demo->readyObj().Get(), items[4]);
    EXPECT_EQ(demo->currentObjs()[0].Get(), items[0]);
    EXPECT_TRUE(log.Records().empty());

    // A carousel that goes mid-step takes its step with it.
    demo->OnNext();
    engine::Engine::RunFrames(2);
    // The items are not children of root and outlive it. Running on past the end of the step gives
    // a tween or callback that still held the destroyed carousel the time to fire.
    engine::Object::DestroyImmediate(root);
    engine::Engine::RunFor(3);
}

TEST_F(DemosTest, ARecycledChildShowsItsPositionFromOne) {
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<InfiniteLayoutGroupTestPanel>();
    engine::GameObject* child = engine::GameObject::Create("Child");
    auto* item = child->AddComponent<InfiniteLayoutGroupTestItem>();
    item->text = child->AddComponent<engine::Text>();
    panel->SetItemData(0, child);
    EXPECT_EQ(item->text->text(), "1");
    panel->SetItemData(41, child);
    EXPECT_EQ(item->text->text(), "42");
    panel->SetItemData(3, nullptr);  // no child: nothing to fill
}

TEST_F(DemosTest, TheDiceEndTheLatestThrowOnlyAndAFaceOutsideTheDieIsRefusedAtOnce) {
    engine::GameObject* dice = engine::GameObject::Create("Dices");
    auto* player = dice->AddComponent<DicePlayer>();
    player->ani = dice->AddComponent<engine::Animation>();
    player->collection = std::make_shared<DiceSettingCollection>();
    DiceSetting recorded;
    recorded.clip = std::make_shared<engine::AnimationClip>("Throw", 2.0f);
    engine::GameObject* holder = engine::GameObject::Create("DiceRoot_0");
    engine::GameObject* die = engine::GameObject::Create("Dice");
    die->transform()->SetParent(holder->transform());
    player->diceRotateRoots.emplace_back(die->transform());
    recorded.diceQuaternions.push_back(engine::Quaternion::identity());
    recorded.diceStartPosition.push_back({1, 5, 0});
    player->collection->settings.push_back(recorded);

    std::vector<int> ended;
    player->requestResult = {6};
    player->PlayAnimation([&ended] { ended.push_back(1); });
    EXPECT_EQ(holder->transform()->position(), (engine::Vector3{1, 5, 0}));
    engine::Engine::RunFor(1);
    player->PlayAnimation([&ended] { ended.push_back(2); });
    engine::Engine::RunFor(2.5f);
    // A throw ends between 2.5 and 3.2 seconds after it starts, later than its 2 second clip. By
    // now 3.5 seconds have passed since the first throw, so it would have ended had the second not
    // replaced it.
    EXPECT_TRUE(ended.empty());
    engine::Engine::RunFor(0.7f);
    EXPECT_EQ(ended, std::vector<int>{2});
    // The die was turned to face 6's tilt (0, r, 90) inside its holder.
    EXPECT_NEAR(die->transform()->eulerAngles().z, 90, 1e-3);

    engine::LogCapture log;
    player->requestResult = {7};
    player->PlayAnimation([&ended] { ended.push_back(3); });
    // No engine time runs between the call and this check: a refused throw still calls back, so a
    // caller waiting for the end is not left hanging.
    EXPECT_EQ(ended, (std::vector<int>{2, 3}));
    EXPECT_TRUE(log.Contains("a die has no face 7", engine::LogLevel::Error));
}

}  // namespace
