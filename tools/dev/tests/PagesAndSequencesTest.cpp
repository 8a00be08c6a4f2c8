/*
 * Drives two pieces of scene code through the real engine loop: a control page that listens to a
 * scroll view, and a listener on a sequence's completion event. Each test builds its objects in
 * code, runs one frame so the components can connect, then raises events by hand and reads labels,
 * fields or captured log lines. Both end by destroying the listening side and raising the event
 * again, so unsubscribing is covered as well.
 */
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Text.h"
#include "tools/dev/demos/ExampleScrollViewPage.h"
#include "tools/dev/scenes/NewBehaviourScript.h"
#include "ui/effects/SequenceController.h"

#include <gtest/gtest.h>

namespace {

class PagesAndSequencesTest : public enginetest::EngineFixture {
protected:
    static engine::Text* Label(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    enginetest::ScopedLogLevel infoLevel_{engine::LogLevel::Info};
};

// Its page changes and presses go to the lobby's logging front end, which writes nothing.
TEST_F(PagesAndSequencesTest, TheScrollPageControlLabelsThePanelsAPageEventNamesAndTunesWithoutBounds) {
    engine::LogCapture log;
    auto* view = engine::GameObject::Create("ScrollViewPage_SomeItem")->AddComponent<ScrollViewPage_SomeItem>();
    engine::Text* frequency = Label("TimeFrequency");
    engine::Text* side = Label("Delta");
    auto* page = engine::GameObject::Create("Control")->AddComponent<ExampleScrollViewPage>();
    // The view and both labels must exist before this frame: nothing here hands them to the page,
    // yet it fills the labels and changes the view.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(frequency->text(), "10");
    for (int i = 0; i < 3; ++i) page->DownDeltaSide();
    EXPECT_EQ(view->deltaSide, -1);
    EXPECT_EQ(side->text(), "-1");

    ScrollItemArray items;
    std::vector<engine::Text*> nums;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* panel = engine::GameObject::Create("Panel" + std::to_string(i));
        engine::GameObject* num = engine::GameObject::Create("num");
        num->transform()->SetParent(panel->transform());
        nums.push_back(num->AddComponent<engine::Text>());
        // The panels get 4, 5 and 6, which the labels join to "456".
        items[static_cast<size_t>(i)] = {engine::Ref<engine::GameObject>(panel), 4 + i};
    }
    view->DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoAssignPage, 5, &items));
    EXPECT_EQ(page->CurrentPage, 5);
    EXPECT_EQ(nums[0]->text() + nums[1]->text() + nums[2]->text(), "456");
    // The event carries a pointer to this array, so edits made here show at the next dispatch.
    // Changing items[2] to 7 as well proves GoLastPage leaves that label at "6".
    items[0].Index = 3;
    items[2].Index = 7;
    view->DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoLastPage, 4, &items));
    EXPECT_EQ(nums[0]->text() + nums[1]->text() + nums[2]->text(), "356");  // the first panel only
    // STOP comes with no items and page 9; CurrentPage staying 4 shows that neither is taken over.
    view->DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::STOP, 9, nullptr));
    EXPECT_EQ(page->CurrentPage, 4);
    page->OnClickBtn0();
    page->OnClickBtn2();
    EXPECT_TRUE(log.Records().empty());

    // Gone, the control page no longer hears the view.
    engine::Object::DestroyImmediate(page->gameObject());
    view->DispatchEvent(ScrollViewPageEvent(ScrollViewPageState::GoAssignPage, 8, &items));
}

TEST_F(PagesAndSequencesTest, TheSequenceListenerLogsEachCompletedSequenceWhileItLives) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Sparkle");
    auto* sequence = object->AddComponent<SequenceController>();
    auto* listener = object->AddComponent<NewBehaviourScript>();
    engine::Engine::RunFrames(1);
    sequence->HandleOnSequenceComplete.Invoke("Sparkle");
    EXPECT_TRUE(log.Contains("Sparkle", engine::LogLevel::Info));
    // Destroys the component alone, so the object and its sequence stay usable for the checks
    // below.
    engine::Object::DestroyImmediate(listener);
    EXPECT_EQ(sequence->HandleOnSequenceComplete.Count(), 0u);
    sequence->HandleOnSequenceComplete.Invoke("Again");
    EXPECT_FALSE(log.Contains("Again"));
}

}  // namespace
