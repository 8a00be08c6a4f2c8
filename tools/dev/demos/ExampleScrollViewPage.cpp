/*
 * Ties a pager, found by name in the scene, to labels and buttons. Start subscribes OnScrollEvent,
 * through which the pager reports page changes; that handler relabels panels and keeps
 * CurrentPage, which the button handlers log. The four setting handlers write straight into the
 * pager's fields and then call ShowSettings to refresh the two labels. A missing pager or label is
 * skipped without an error.
 */
#include "tools/dev/demos/ExampleScrollViewPage.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// Start and OnDestroy both build their listener here, so that removal names the same page and
// method as registration did.
ScrollViewPage_SomeItem::Listener Listener(ExampleScrollViewPage* page) {
    return ScrollViewPage_SomeItem::Listener::Bind(page, &ExampleScrollViewPage::OnScrollEvent);
}

// Null when there is no object of that name or it carries no Text.
engine::Text* LabelOf(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

// The panel's "num" label shows the panel's page.
void Label(const ScrollItemStruct& item) {
    // Each step of the lookup may fail: a missing panel, "num" child or Text leaves the display as
    // it was.
    engine::GameObject* panel = item.Panel.Get();
    engine::Transform* num = panel ? panel->transform()->Find("num") : nullptr;
    if (engine::Text* text = num ? num->gameObject()->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(item.Index));
}

}  // namespace

void ExampleScrollViewPage::Start() {
    // An object found by name replaces what script held; when none is found, a reference set
    // beforehand stays in use.
    if (engine::GameObject* view = engine::GameObject::Find("ScrollViewPage_SomeItem"))
        script = view->GetComponent<ScrollViewPage_SomeItem>();
    if (ScrollViewPage_SomeItem* view = script.Get()) view->AddCallback(Listener(this));
    _timeFrequency = LabelOf("TimeFrequency");
    _deltaSide = LabelOf("Delta");
    ShowSettings();
}

void ExampleScrollViewPage::OnDestroy() {
    // The pager may outlive its control page.
    if (ScrollViewPage_SomeItem* view = script.Get()) view->RemoveCallback(Listener(this));
}

// Reads the values from the pager itself, so the labels show its current state, including after a
// change made elsewhere once this runs again.
void ExampleScrollViewPage::ShowSettings() {
    ScrollViewPage_SomeItem* view = script.Get();
    if (!view) return;
    if (engine::Text* text = _timeFrequency.Get()) text->SetText(std::to_string(view->deltaTimeFrequency));
    if (engine::Text* text = _deltaSide.Get()) text->SetText(std::to_string(view->deltaSide));
}

void ExampleScrollViewPage::UpDeltaTimeFrequency() {
    // Changes the pager's own field, not a copy held here. The three handlers below work the same
    // way.
    if (ScrollViewPage_SomeItem* view = script.Get()) ++view->deltaTimeFrequency;
    ShowSettings();
}
void ExampleScrollViewPage::DownDeltaTimeFrequency() {
    if (ScrollViewPage_SomeItem* view = script.Get()) --view->deltaTimeFrequency;
    ShowSettings();
}
void ExampleScrollViewPage::UpDeltaSide() {
    if (ScrollViewPage_SomeItem* view = script.Get()) ++view->deltaSide;
    ShowSettings();
}
void ExampleScrollViewPage::DownDeltaSide() {
    if (ScrollViewPage_SomeItem* view = script.Get()) --view->deltaSide;
    ShowSettings();
}

void ExampleScrollViewPage::OnScrollEvent(const ScrollViewPageEvent& evt) {
    // An event without items changes neither the labels nor CurrentPage.
    if (!evt.ScrollItems) return;
    const ScrollItemArray& items = *evt.ScrollItems;
    switch (evt.State) {
        case ScrollViewPageState::GoAssignPage:
            // Jumping to a page can change the number of every panel, so all are relabelled; the
            // single steps below relabel just one.
            for (const ScrollItemStruct& item : items) Label(item);
            CurrentPage = evt.CurrentPage;
            DebugEx::Log("設定頁面資訊, 目前頁面 : " + std::to_string(CurrentPage));
            break;
        case ScrollViewPageState::GoLastPage:
            // A step back rewrites only the first entry of the array; the other labels keep their
            // text.
            Label(items[0]);
            CurrentPage = evt.CurrentPage;
            DebugEx::Log("前往上一頁, 目前頁面 : " + std::to_string(CurrentPage));
            break;
        case ScrollViewPageState::GoNextPage:
            // A step forward rewrites only the entry at index 2, so the event has to carry at
            // least three items.
            Label(items[2]);
            CurrentPage = evt.CurrentPage;
            DebugEx::Log("前往下一頁, 目前頁面 : " + std::to_string(CurrentPage));
            break;
        // Stopping changes no page, so nothing is updated or logged.
        case ScrollViewPageState::STOP: break;
    }
}

// The page logged by these three handlers is the one the last handled scroll event stored.
void ExampleScrollViewPage::OnClickBtn0() { DebugEx::Log("按下Btn 0, 目前頁面 : " + std::to_string(CurrentPage)); }
void ExampleScrollViewPage::OnClickBtn1() { DebugEx::Log("按下Btn 1, 目前頁面 : " + std::to_string(CurrentPage)); }
void ExampleScrollViewPage::OnClickBtn2() { DebugEx::Log("按下Btn 2, 目前頁面 : " + std::to_string(CurrentPage)); }

// The pager and label references are not registered as fields; Start looks them up by name.
ENGINE_TYPE(ExampleScrollViewPage, "ExampleScrollViewPage") {
    type.Base<engine::Behaviour>()
        .Field("CurrentPage", &ExampleScrollViewPage::CurrentPage)
        .Method("UpDeltaTimeFrequency", &ExampleScrollViewPage::UpDeltaTimeFrequency)
        .Method("DownDeltaTimeFrequency", &ExampleScrollViewPage::DownDeltaTimeFrequency)
        .Method("UpDeltaSide", &ExampleScrollViewPage::UpDeltaSide)
        .Method("DownDeltaSide", &ExampleScrollViewPage::DownDeltaSide)
        .Method("OnClickBtn0", &ExampleScrollViewPage::OnClickBtn0)
        .Method("OnClickBtn1", &ExampleScrollViewPage::OnClickBtn1)
        .Method("OnClickBtn2", &ExampleScrollViewPage::OnClickBtn2);
}
