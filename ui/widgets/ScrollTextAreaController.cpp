/*
 * Collects text in one string, trims it to a limit and hands the whole string to a label; two
 * frames later it either scrolls to the bottom or shows the new text in a preview box. AddText and
 * AddLineText share the trimming step and then start FollowOrPreview, while SetText clears first
 * and passes an empty preview, so replacing the text does not open the box. The preview box runs
 * one fade and one hide timer at a time, each new request replacing the old.
 */
#include "ui/widgets/ScrollTextAreaController.h"
#include "ui/widgets/ScrollTextAreaPreviewController.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Utf16.h"

using namespace engine;

using STA = ScrollTextAreaController;

ENGINE_TYPE(STA::InstanceLink, "ScrollTextAreaController.InstanceLink") {
    using L = STA::InstanceLink;
    type.Field("ScrollPanel", &L::ScrollPanel)
        .Field("TextAreaPanel", &L::TextAreaPanel)
        .Field("TextArea", &L::TextArea)
        .Field("TextPreview", &L::TextPreview)
        .Field("TextPreviewController", &L::TextPreviewController)
        .Field("TextPreviewPanel", &L::TextPreviewPanel);
}
ENGINE_TYPE(ScrollTextAreaController, "ScrollTextAreaController") {
    type.Base<Behaviour>()
        .Field("Link", &STA::Link)
        .Field("MaxTextCount", &STA::MaxTextCount)
        .Field("AutoScrollToBottom", &STA::AutoScrollToBottom)
        .Field("ShowPreview", &STA::ShowPreview);
}
ENGINE_TYPE(ScrollTextAreaPreviewController, "ScrollTextAreaPreviewController") {
    using P = ScrollTextAreaPreviewController;
    type.Base<Behaviour>()
        .Field("CanvasGroup", &P::CanvasGroup)
        .Field("PreviewText", &P::PreviewText)
        .Field("PreivewTime", &P::PreivewTime);
}

namespace {

// Static initialisation runs the lambda once, so the converter is registered without anyone
// calling for it. The bool exists to give the lambda something to initialise.
[[maybe_unused]] const bool kRecords = [] {
    ValueConverters::RegisterRecord<STA::InstanceLink>();
    return true;
}();

}  // namespace

// A Ref added to InstanceLink must be added here and in the type registration above, or code that
// walks the references will miss it.
void STA::InstanceLink::VisitRefs(const std::function<void(RefBase&)>& visit) {
    visit(ScrollPanel);
    visit(TextAreaPanel);
    visit(TextArea);
    visit(TextPreview);
    visit(TextPreviewController);
    visit(TextPreviewPanel);
}

// Copies the settings only. The copy starts with empty text and a preview height of 0 until its
// own Awake measures it.
ScrollTextAreaController::ScrollTextAreaController(const ScrollTextAreaController& other)
    : Behaviour(other),
      Link(other.Link),
      MaxTextCount(other.MaxTextCount),
      AutoScrollToBottom(other.AutoScrollToBottom),
      ShowPreview(other.ShowPreview) {}

void ScrollTextAreaController::Awake() {
    // Measured once and later used by FollowOrPreview as the tolerance for being at the bottom;
    // without a preview label it stays 0.
    if (Text* preview = Link.TextPreview.Get()) _previewHeight = preview->preferredHeight();
    if (CanvasGroup* panel = Link.TextPreviewPanel.Get()) panel->SetAlpha(0);
}

void ScrollTextAreaController::OnDestroy() { StopAllCoroutines(); }

void ScrollTextAreaController::ShowText() {
    if (Text* label = Link.TextArea.Get()) label->SetText(_stringBuilder);
}

void ScrollTextAreaController::ClearText() {
    if (Text* label = Link.TextArea.Get()) {
        label->SetText(" ");
        label->SetText("");
    }
    _stringBuilder.clear();
    // 1 is the top of the scroll range; FollowOrPreview uses 0 for the bottom.
    if (ScrollRect* scroll = Link.ScrollPanel.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// Does not trim, so a text over the limit stays whole until the next append.
void ScrollTextAreaController::SetText(const std::string& text) {
    ClearText();
    _stringBuilder += text;
    ShowText();
    StartCoroutine(FollowOrPreview(std::string()));
}

void ScrollTextAreaController::AddTextAndCheckTextCount(const std::string& text) {
    _stringBuilder += text;
    if (MaxTextCount > 0) {
        // The cast must follow the test above, since a negative count would turn into a huge
        // limit.
        const size_t limit = static_cast<size_t>(MaxTextCount);
        // Drops whole lines from the front: with a limit of 10, "abcd\nefgh\nij" has 12
        // characters, loses its first 5 and ends as "efgh\nij" with 7.
        while (utf16::Length(_stringBuilder) > limit) {
            size_t lineBreak = _stringBuilder.find('\n');
            if (lineBreak == std::string::npos) {
                // One line longer than the limit: whole lines cannot shorten it, so keep its end.
                _stringBuilder = utf16::Substring(_stringBuilder, utf16::Length(_stringBuilder) - limit);
                break;
            }
            _stringBuilder.erase(0, lineBreak + 1);
        }
    }
    ShowText();
}

void ScrollTextAreaController::AddText(const std::string& text) {
    AddTextAndCheckTextCount(text);
    StartCoroutine(FollowOrPreview(text));
}

void ScrollTextAreaController::AddLineText(const std::string& text) {
    // The break goes before the new line, so the text has no empty last line. The preview gets the
    // text without it.
    AddTextAndCheckTextCount(_stringBuilder.empty() ? text : "\n" + text);
    StartCoroutine(FollowOrPreview(text));
}

// Takes the text by value because the coroutine outlives the caller's string.
Coroutine ScrollTextAreaController::FollowOrPreview(std::string preview) {
    ScrollRect* scroll = Link.ScrollPanel.Get();
    // Read before the waits, while the position still reflects the layout without the new text.
    const float before = scroll ? scroll->verticalNormalizedPosition() : 0;
    co_yield nullptr;
    co_yield nullptr;
    RectTransform* area = Link.TextAreaPanel.Get();
    const float height = area ? area->sizeDelta().y : 0;
    // Preview height 40 in an area of 800 gives 0.05: a reader at 0.03 follows, one at 0.2 gets
    // the preview. A height of 0 skips the division.
    const float share = height > 0 ? _previewHeight / height : 0;
    if (AutoScrollToBottom && share > before) {
        if (ScrollRect* live = Link.ScrollPanel.Get()) live->SetVerticalNormalizedPosition(0);
    } else if (ShowPreview && !preview.empty()) {
        if (ScrollTextAreaPreviewController* box = Link.TextPreviewController.Get()) box->ShowPreview(preview);
    }
}

void ScrollTextAreaPreviewController::FadeTo(float alpha) {
    engine::CanvasGroup* group = CanvasGroup.Get();
    if (!group) return;
    // Two live tweens would both write the alpha, so the old one goes first.
    if (fade_) fade_.Kill(false);
    // The tween may outlast the group, so both callbacks hold a Ref and test it.
    Ref<engine::CanvasGroup> target(group);
    fade_ = Tweens::To([target] { return target ? target->alpha() : 0.0f; },
                       [target](float value) {
                           if (engine::CanvasGroup* live = target.Get()) live->SetAlpha(value);
                       },
                       alpha, 0.25f);
}

void ScrollTextAreaPreviewController::ShowPreview(const std::string& text) {
    if (Text* label = PreviewText.Get()) label->SetText(text);
    FadeTo(1);
    // Restarts the wait: texts at 0 s and 1 s with a 1.5 s wait hide at 2.5 s, not 1.5 s.
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

Coroutine ScrollTextAreaPreviewController::HideLater() {
    co_yield WaitForSeconds(PreivewTime);
    FadeTo(0);
}

void ScrollTextAreaPreviewController::HidePreview() {
    // Otherwise a waiting HideLater would start a second fade later.
    StopAllCoroutines();
    FadeTo(0);
}

void ScrollTextAreaPreviewController::OnPointerClick(PointerEventData&) { HidePreview(); }

void ScrollTextAreaPreviewController::OnDestroy() {
    if (fade_) fade_.Kill(false);
    StopAllCoroutines();
}
