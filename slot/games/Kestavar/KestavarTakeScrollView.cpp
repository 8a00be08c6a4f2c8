/*
 * Lays out the scrolls and sends one pooled figure to take each of them. Awake builds the pool,
 * SetScroll places the scrolls and sets the count, and StartTakeScroll staggers the figures. Each
 * figure's end, or its absence, goes through OnTakeScrollComplete, which counts down and tells the
 * mediator after the last one. SetScroll must therefore run before each StartTakeScroll, because
 * the count is used up.
 */
#include "slot/games/Kestavar/KestavarTakeScrollView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/FeatureSound.h"
#include "slot/games/Kestavar/KestavarTakeScrollViewMediator.h"
#include "slot/games/Kestavar/Kestavar_TakeScrollMove.h"

namespace Korvane::Slot::Kestavar {

// Makes one figure per entry in scrolls, including empty entries, so the pool is as long as the
// list. Without a prefab it stays empty.
void KestavarTakeScrollView::Awake() {
    for (const auto& picture : scrolls) {
        if (picture) picture->SetActive(false);
        if (!kestavarPrefab) continue;
        engine::GameObject* made = engine::Object::Instantiate(*kestavarPrefab.Get(), transform());
        auto* move = made->GetComponent<Kestavar_TakeScrollMove>();
        if (move) move->SetData(kestavarToScrollDuration, kestavarOnScrollDelay, kestavarToEndDuration);
        made->SetActive(false);
        // The entry is null if the prefab has no move component; ShowKestavar handles that case.
        kestavarPool.push_back(move);
    }
    Injector::Inject(this);
}

void KestavarTakeScrollView::OnEnable() {
    if (!mediator) return;
    mediator->Register(this);
    // The scrolls are placed as soon as the view is registered, since the mediator works through
    // the view it was just given.
    mediator->SetScroll();
}

void KestavarTakeScrollView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    engine::Tweens::Kill(this);
}

void KestavarTakeScrollView::OnDestroy() { engine::Tweens::Kill(this); }

// A scroll shows only if it is within the count and has a position. With a count of 3, five
// scrolls and two positions, two are shown and kestavarCount becomes 2.
void KestavarTakeScrollView::SetScroll(int32_t count, const std::vector<engine::Vector3>& positions) {
    for (size_t i = 0; i < scrolls.size(); ++i) {
        if (!scrolls[i]) continue;
        const bool shown = static_cast<int32_t>(i) < count && i < positions.size();
        if (shown) scrolls[i]->transform()->SetPosition(positions[i]);
        scrolls[i]->SetActive(shown);
    }
    kestavarCount = std::min(count, static_cast<int32_t>(std::min(scrolls.size(), positions.size())));
}

void KestavarTakeScrollView::StartTakeScroll() {
    // No scroll to take: the take is over at once, so round 2's first spin is not held.
    if (kestavarCount <= 0) {
        if (mediator) mediator->OnTakeScrollComplete();
        return;
    }
    // With a delay of 0.3, three figures set out after 0.3, 0.6 and 0.9 seconds. The loop can use
    // kestavarCount as its limit because it is lowered only later, from the delayed calls.
    for (int32_t i = 0; i < kestavarCount; ++i)
        engine::Tweens::DelayedCall(static_cast<float>(i + 1) * kestavarShowDelay,
                                    engine::WeakBind(this, [i](KestavarTakeScrollView& view) { view.ShowKestavar(i); }))
            .SetTarget(this);
}

void KestavarTakeScrollView::ShowKestavar(int32_t scrollIndex) {
    if (soundService) soundService->PlayFX(FeatureSound::KESTAVAR_TAKE_SCROLL_SOUND, Sound::Channel::Effets);
    engine::Ref<engine::GameObject> picture =
        static_cast<size_t>(scrollIndex) < scrolls.size() ? scrolls[static_cast<size_t>(scrollIndex)] : nullptr;
    // Figures are handed out in turn and the counter wraps at the pool's size, so it remains a
    // valid index from one take to the next.
    Kestavar_TakeScrollMove* move =
        kestavarPool.empty() ? nullptr : kestavarPool[static_cast<size_t>(poolCounter)].Get();
    if (!kestavarPool.empty()) poolCounter = (poolCounter + 1) % static_cast<int32_t>(kestavarPool.size());
    if (!move || !picture) {
        if (picture) picture->SetActive(false);
        // Without a figure or a picture nothing can move, but the take is still counted. Otherwise
        // the count would never reach zero and the mediator would not be told.
        return OnTakeScrollComplete();
    }
    move->gameObject()->SetActive(true);
    // Later figures get a higher sorting order, following the order of the scrolls.
    move->SetSortingOrder(scrollIndex);
    if (kestavarStart) move->transform()->SetPosition(kestavarStart->position());
    // Without an end marker the figure leaves towards the fixed point (0, 8, 0).
    const engine::Vector3 end = kestavarEnd ? kestavarEnd->position() : engine::Vector3{0, 8, 0};
    // The first callback hides the scroll and holds its own reference to it, since it runs after
    // this method has returned. The second counts the figure as done.
    move->StartMove(
        picture->transform()->position(), end,
        [picture] {
            if (picture) picture->SetActive(false);
        },
        engine::WeakBind(this, &KestavarTakeScrollView::OnTakeScrollComplete));
}

// Runs once per figure. With three, the first two calls return at counts 2 and 1, and the third
// starts the closing delay.
void KestavarTakeScrollView::OnTakeScrollComplete() {
    if (--kestavarCount > 0) return;
    kestavarCount = 0;
    engine::Tweens::DelayedCall(takeScrollCompleteDelay, engine::WeakBind(this,
                                                                          [](KestavarTakeScrollView& view) {
                                                                              if (view.mediator)
                                                                                  view.mediator->OnTakeScrollComplete();
                                                                          }))
        .SetTarget(this);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarTakeScrollView, "Korvane.Slot.Kestavar.KestavarTakeScrollView") {
    using Korvane::Slot::Kestavar::KestavarTakeScrollView;
    using V = KestavarTakeScrollView;
    // The pool, its counter and the figure count are built at run time and are not registered.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("scrolls", &V::scrolls)
        .Field("kestavarPrefab", &V::kestavarPrefab)
        .Field("takeScrollCompleteDelay", &V::takeScrollCompleteDelay)
        .Field("kestavarStart", &V::kestavarStart)
        .Field("kestavarEnd", &V::kestavarEnd)
        .Field("kestavarShowDelay", &V::kestavarShowDelay)
        .Field("kestavarToScrollDuration", &V::kestavarToScrollDuration)
        .Field("kestavarOnScrollDelay", &V::kestavarOnScrollDelay)
        .Field("kestavarToEndDuration", &V::kestavarToEndDuration)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}});
}
