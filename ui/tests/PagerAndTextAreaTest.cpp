/*
 * Drives two scrolling widgets: a pager that turns its pages with three panels, and a text area
 * that holds its text to a character limit. Pager cases go through Build, which wires the objects,
 * then use flicks or direct jumps and read the page, the panel slots or the recorded events. The
 * text case appends pieces and compares what remains.
 */
#include "ui/widgets/ScrollTextAreaController.h"
#include "ui/widgets/ScrollViewPage_SomeItem.h"

#include "engine/tests/UiTestSupport.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A 200-wide pager of three panels over its content.
class PagerTest : public enginetest::UiFixture {
protected:
    ScrollViewPage_SomeItem* Build(int32_t pages, bool loop) {
        RectTransform* view = Place("Pager", root(), {0, 0}, {200, 100});
        view->gameObject()->AddComponent<ScrollRect>();
        Place("content", view, {0, 0}, {600, 100});
        panel = Place("Page", root(), {0, 0}, {200, 100})->gameObject();
        auto* pager = view->gameObject()->AddComponent<ScrollViewPage_SomeItem>();
        pager->scrollItem = panel;
        pager->isLoop = loop;
        pager->LeftBtn = Place("Left", root(), {-150, 0}, {20, 20})->gameObject();
        pager->RightBtn = Place("Right", root(), {150, 0}, {20, 20})->gameObject();
        pager->AddCallback(ScrollViewPage_SomeItem::Listener([this](const ScrollViewPageEvent& e) {
            // Recorded as state@page, so "3@1" is state 3 on page 1.
            events.push_back(std::to_string(static_cast<int>(e.State)) + "@" + std::to_string(e.CurrentPage));
        }));
        // The listener is already attached here, yet no event is expected from the set-up itself.
        pager->Initialize(pages);
        return pager;
    }
    static std::vector<int32_t> Indices(const ScrollViewPage_SomeItem* pager) {
        std::vector<int32_t> indices;
        for (const ScrollItemStruct& item : pager->scrollItems()) indices.push_back(item.Index);
        return indices;
    }
    // The drag begins and ends in one frame, so the last delta alone has to decide the turn:
    // negative goes forward, positive goes back.
    static void Release(ScrollViewPage_SomeItem* pager, float lastMove) {
        PointerEventData data(nullptr);
        data.SetDelta({lastMove, 0});
        pager->OnBeginDrag(data);
        pager->OnEndDrag(data);
    }

    GameObject* panel = nullptr;
    std::vector<std::string> events;
};

TEST_F(PagerTest, StartsOnTheFirstPageWithItsNeighboursPlaced) {
    auto* pager = Build(3, false);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // The slots are left, current, right; the left index wraps from 0 to 2 even when looping is
    // off.
    EXPECT_EQ(Indices(pager), (std::vector<int32_t>{2, 0, 1}));
    const auto& items = pager->scrollItems();
    EXPECT_FLOAT_EQ(items[0].Panel->transform()->localPosition().x, -200);
    EXPECT_FLOAT_EQ(items[0].Panel->transform()->localPosition().y, 800);  // parked: no page before the first
    EXPECT_FLOAT_EQ(items[2].Panel->transform()->localPosition().x, 200);
    EXPECT_FALSE(pager->LeftBtn->activeSelf());
    EXPECT_TRUE(pager->RightBtn->activeSelf());

    Release(pager, -3);  // a quick flick left turns the page at once
    EXPECT_EQ(pager->CurrentPage(), 1);
    Engine::RunFor(3);
    EXPECT_EQ(events, (std::vector<std::string>{"2@1", "3@1"}));
    EXPECT_NEAR(pager->Content()->localPosition().x, -200, 1e-3f);
    Release(pager, 3);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // Pages run from 0 to 2, so a request for 5 is held to 2.
    pager->ToTargetPage(5);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(events.back(), "0@2");
    events.clear();
    Release(pager, -3);  // past the last page without looping: nothing
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pager->CurrentPage(), 2);
}

TEST_F(PagerTest, LoopingPastTheLastPageComesRoundToTheFirst) {
    auto* pager = Build(3, true);
    pager->ToTargetPage(2);
    Release(pager, -3);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // One full round counts as an offset of 3 pages; the content is then 9 panels of 200, or 1800,
    // wide.
    EXPECT_EQ(pager->offsetCount(), 3);
    EXPECT_FLOAT_EQ(pager->Content()->sizeDelta().x, 9 * 200);
    EXPECT_EQ(pager->scrollItems()[2].Index, 1);
}

TEST_F(PagerTest, NoPagesIgnoresEveryRequest) {
    auto* pager = Build(0, true);
    pager->ToTargetPage(1);
    Release(pager, -3);
    Release(pager, 3);
    pager->ResetMaxPage(0);
    Engine::RunFrames(3);
    // -1 stands for no page at all; with a count of 0 there is no index to hold a request to.
    EXPECT_EQ(pager->CurrentPage(), -1);
    pager->ResetMaxPage(2);
    pager->ToTargetPage(1);
    EXPECT_EQ(pager->CurrentPage(), 1);
}

class TextAreaTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* object = Place("Log", root(), {0, 0}, {300, 200})->gameObject();
        object->SetActive(false);
        area = object->AddComponent<ScrollTextAreaController>();
        area->Link.TextArea = PlaceWith<Text>("Text", object->transform(), {0, 0}, {300, 600});
        area->MaxTextCount = 10;
        object->SetActive(true);
    }
    ScrollTextAreaController* area = nullptr;
};

TEST_F(TextAreaTest, OldLinesGoPastTheLimitAndAnOverlongLineKeepsItsEnd) {
    area->AddLineText("aaaa");
    EXPECT_EQ(area->text(), "aaaa");
    area->AddLineText("bbbb");
    area->AddLineText("cccc");
    // "aaaa", a line break and "bbbb" make 9 characters and fit in 10; a break and "cccc" make 14,
    // so the whole first line goes, leaving 9.
    EXPECT_EQ(area->text(), "bbbb\ncccc");
    EXPECT_EQ(area->Link.TextArea->text(), "bbbb\ncccc");

    area->SetText("");
    area->AddText("0123456789abcdef");  // no line break to cut at
    // Without a line break the cut falls between characters: 16 against a limit of 10 drops the
    // first 6.
    EXPECT_EQ(area->text(), "6789abcdef");
    area->AddText("é€ü");
    // The limit counts characters, not UTF-8 bytes: 10 + 3 = 13, so "678" goes, though the three
    // new characters take 7 bytes.
    EXPECT_EQ(area->text(), "9abcdefé€ü");
}

}  // namespace
