/*
 * Animates the menu with two tweens side by side: one resizes the background over the whole
 * duration, the other moves the items through a list of stages, each started by the completion of
 * the one before. Showing and hiding build their own stage lists and share the code that runs
 * them. Both clear the running tweens before starting new ones, and items set off from where they
 * stand. The tween callbacks hold Refs, so a view or item destroyed midway is skipped.
 */
#include "ui/core/UIPopView.h"

#include "core/DebugEx.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_ENUM(UIPopView::Direction, "UIPopView.Direction", {{0, "Vertical"}, {1, "Horizontal"}});
ENGINE_TYPE(UIPopView, "UIPopView") {
    type.Base<Behaviour>()
        .Field("direction", &UIPopView::direction)
        .Field("backGround", &UIPopView::backGround)
        .Field("menuItems", &UIPopView::menuItems)
        .Field("backgroundStartSize", &UIPopView::backgroundStartSize)
        .Field("firstItemOffset", &UIPopView::firstItemOffset)
        .Field("itemStep", &UIPopView::itemStep)
        .Field("itemStartPosition", &UIPopView::itemStartPosition);
}

namespace {

// Returns a reference, so callers can write the chosen component: axis 0 is x, anything else y.
float& On(Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void UIPopView::ClearTween() {
    if (bgTween) bgTween.Kill(false);
    if (itemTween) itemTween.Kill(false);
    bgTween = Tween();
    itemTween = Tween();
}

void UIPopView::TweenBackground(float from, float to, float duration) {
    Image* bg = backGround.Get();
    if (!bg) return;
    Ref<Image> target(bg);
    const int axis = Axis();
    bgTween = Tweens::Value(0.0f, 1.0f, duration, [target, from, to, axis](float t) {
        Image* live = target.Get();
        if (!live) return;
        // Read again on each step, so the other dimension keeps whatever value it has by then.
        Vector2 size = live->rectTransform()->sizeDelta();
        On(size, axis) = from + (to - from) * t;
        live->rectTransform()->SetSizeDelta(size);
    });
}

// Stage k moves the items from index `first` on, together, from where item `first` stands to `target`.
void UIPopView::RunStages(std::vector<std::pair<int32_t, float>> stages, size_t at, float stageTime,
                          std::function<void()> onComplete, bool showing) {
    if (at >= stages.size()) {
        if (onComplete) onComplete();
        return;
    }
    const auto [first, target] = stages[at];
    const int axis = Axis();
    std::vector<Ref<RectTransform>> moving;
    std::vector<Vector3> starts;
    for (size_t i = static_cast<size_t>(std::max(0, first)); i < menuItems.size(); ++i) {
        moving.push_back(menuItems[i]);
        // A missing item still takes a place, which keeps `moving` and `starts` matched by index.
        starts.push_back(menuItems[i] ? menuItems[i]->localPosition() : Vector3());
    }
    const float from = starts.empty() ? 0.0f : On(starts.front(), axis);
    Ref<UIPopView> self(this);
    itemTween = Tweens::Value(0.0f, 1.0f, stageTime, [moving, starts, from, target, axis](float t) {
        for (size_t i = 0; i < moving.size(); ++i) {
            RectTransform* item = moving[i].Get();
            if (!item) continue;
            Vector3 p = starts[i];
            // All moving items share one value on the axis, taken from the first; their other
            // components come from their own start.
            On(p, axis) = from + (target - from) * t;
            item->SetLocalPosition(p);
        }
    });
    itemTween.OnComplete(
        [self, stages = std::move(stages), at, stageTime, onComplete = std::move(onComplete), showing]() mutable {
            // When the view is gone the chain ends here, and the remaining stages and `onComplete`
            // do not run.
            if (UIPopView* live = self.Get())
                live->RunStages(std::move(stages), at + 1, stageTime, std::move(onComplete), showing);
        });
}

void UIPopView::PlayShowItemTween(float duration, std::function<void()> onComplete) {
    const int32_t n = static_cast<int32_t>(menuItems.size());
    if (n == 0) {
        DebugEx::LogWarning("No Item To Show.");
        if (onComplete) onComplete();
        return;
    }
    ClearTween();
    // A negative step makes the background grow: with a start size of 100, a step of -80 and 3
    // items it goes from 100 to 340.
    TweenBackground(backgroundStartSize, backgroundStartSize - static_cast<float>(n) * itemStep, duration);
    std::vector<std::pair<int32_t, float>> stages;
    // Stage k takes item k and all after it to slot k, where item k then stays. With 3 items,
    // stage 0 moves 0, 1 and 2, stage 1 moves 1 and 2, and stage 2 moves 2 alone.
    for (int32_t k = 0; k < n; ++k) stages.emplace_back(k, Slot(k));
    RunStages(std::move(stages), 0, duration / static_cast<float>(n), std::move(onComplete), true);
}

void UIPopView::PlayHideitemTween(float duration, std::function<void()> onComplete) {
    const int32_t n = static_cast<int32_t>(menuItems.size());
    if (n == 0) return;
    ClearTween();
    if (Image* bg = backGround.Get()) {
        // Starts from the present size, so hiding in the middle of a show does not make the
        // background jump.
        Vector2 size = bg->rectTransform()->sizeDelta();
        TweenBackground(On(size, Axis()), backgroundStartSize, duration);
    }
    std::vector<std::pair<int32_t, float>> stages;
    // The last item folds onto its neighbour's slot and the two go on together. With 3 items the
    // stages are item 2 to slot 1, items 1 and 2 to slot 0, then all to the start position: again
    // n stages that fill the duration.
    for (int32_t i = n - 1; i >= 1; --i) stages.emplace_back(i, Slot(i - 1));
    Vector3 start = itemStartPosition;
    stages.emplace_back(0, On(start, Axis()));
    RunStages(std::move(stages), 0, duration / static_cast<float>(n), std::move(onComplete), false);
}
