/*
 * Flies a pooled figure from each scatter cell to the next-stage counter and reports the end once.
 * ShowScatter places the figures and plays their clips, the first clip to end starts
 * DoScatterMove, and the first move to end starts a short delay before Report. Two flags keep the
 * other figures' callbacks from repeating a step, and flying_ marks a flight whose end is still
 * owed. The pool must be built by SetScatterSymbol before figures can be seen; without them the
 * same path still runs to its report.
 */
#include "slot/games/Ellowyn/ScatterView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ellowyn/ScatterMediator.h"

namespace Korvane::Slot::Ellowyn {

void ScatterView::Awake() { Injector::Inject(this); }

void ScatterView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ScatterView::OnDisable() {
    // The fades, the shrinking and the delayed report have this view as their target, but the
    // moves belong to the figures' transforms and are killed one by one.
    engine::Tweens::Kill(this);
    for (auto& figure : scatterPool)
        if (figure) engine::Tweens::Kill(figure->transform());
    // The report after this still gets through, because the mediator sends it by its listener and
    // needs no view.
    if (mediator) mediator->Deregister(this);
    // A flight cut short still ends, so the round waiting for it goes on.
    if (flying_) Report();
}

void ScatterView::SetScatterSymbol(int32_t reelLength) {
    // Setup may come more than once; a filled pool is kept, while one left empty for want of a
    // symbolview is tried again.
    if (!scatterPoolInitialized()) InitScatterSymbol(reelLength);
}

void ScatterView::InitScatterSymbol(int32_t reelLength) {
    if (!symbolview) return;
    scatterPool.clear();
    for (int32_t i = 0; i < reelLength; ++i) {
        ScatterSymbolView* figure = engine::Object::Instantiate(*symbolview.Get(), transform());
        figure->gameObject()->SetName("Scatter_" + std::to_string(i));
        figure->Hide();
        figure->SetSymbolID(scatterID);
        // All parts share one sorting layer, and the orders stack them: background 11, foreground
        // 12, text 13 and the particles at 14 on top.
        const std::pair<engine::Ref<engine::SpriteRenderer>*, int32_t> layers[] = {
            {&figure->SymbolBG, 11}, {&figure->SymbolFG, 12}, {&figure->SymbolText, 13}};
        for (const auto& [renderer, order] : layers)
            if (*renderer) {
                (*renderer)->SetSortingLayerName("Game7");
                (*renderer)->SetSortingOrder(order);
            }
        for (auto* particles : {&figure->flyParticle, &figure->starParticle, &figure->shineParticle})
            if (*particles)
                if (auto* renderer = (*particles)->gameObject()->GetComponent<engine::Renderer>()) {
                    renderer->SetSortingLayerName("Game7");
                    renderer->SetSortingOrder(14);
                }
        scatterPool.emplace_back(figure);
    }
}

void ScatterView::ShowScatter(const std::deque<engine::Vector2>& positions, engine::Vector2 target) {
    target_ = target;
    // Set before anything can finish, since Report ignores an end while this is false.
    flying_ = true;
    shown_ = 0;
    // With 6 positions and 5 figures, the first five cells get a figure and the sixth is only
    // logged.
    if (positions.size() > scatterPool.size())
        engine::Log::Error("ScatterView", std::to_string(positions.size()) + " scatters for " +
                                              std::to_string(scatterPool.size()) + " figures; the rest fly unseen");
    for (size_t k = 0; k < positions.size() && k < scatterPool.size(); ++k) {
        ScatterSymbolView* figure = scatterPool[k].Get();
        if (!figure) continue;
        // The last flight left the figure shrunk, faded and with its particles started; scale and
        // particles are reset here, the alpha just before the clip plays.
        if (figure->root) figure->root->SetLocalScale({1, 1, 1});
        if (figure->flyParticle) figure->flyParticle->Stop();
        // Only x and y come from the cell; the figure keeps its own depth, here and during the
        // move.
        const engine::Vector3 at = figure->transform()->position();
        figure->transform()->SetPosition({positions[k].x, positions[k].y, at.z});
        figure->Show();
        ++shown_;
    }
    // Must be cleared before the clips start, or their callbacks would be taken for repeats and
    // the flight would not begin.
    IsScatterAnimationCompletedTriggered = false;
    if (shown_ == 0) {
        DoScatterMove();
        return;
    }
    for (int32_t k = 0; k < shown_; ++k) {
        ScatterSymbolView* figure = scatterPool[static_cast<size_t>(k)].Get();
        if (figure->foreground) figure->foreground->color.a = 1;
        figure->PlayAnimation(SCATTER_ANIMATION_NAME, 0, [this](SymbolView*) { OnScatterAnimationCompleted(); });
    }
}

void ScatterView::OnScatterAnimationCompleted() {
    if (IsScatterAnimationCompletedTriggered) return;
    IsScatterAnimationCompletedTriggered = true;
    DoScatterMove();
}

void ScatterView::DoScatterMove() {
    const engine::Vector2 end = target_ + moveFix;
    IsScatterMoveCompletedTriggered = false;
    if (soundService) soundService->PlayFX(SOUND_SCATTER_FLYING);
    // With no figure there is no move to call back, so the step is ended by hand and the report
    // still follows after delayComplete.
    if (shown_ == 0) {
        OnScatterMoveCompleted();
        return;
    }
    for (int32_t k = 0; k < shown_; ++k) {
        ScatterSymbolView* figure = scatterPool[static_cast<size_t>(k)].Get();
        engine::Ref<ScatterSymbolView> ref(figure);
        // The tweens hold pointers to curves inside this view, which is why they take it as their
        // target and stop when it is disabled.
        const engine::AnimationCurve* fade = &alphaAnimationCurve;
        const engine::AnimationCurve* shrink = &smallAnimationCurve;
        engine::Tweens::Value(0.0f, 1.0f, alphaDuration, [ref, fade](float v) {
            if (ref && ref->foreground) ref->foreground->color.a = 1 - fade->Evaluate(v);
        }).SetTarget(this);
        if (figure->flyParticle) figure->flyParticle->Play();
        engine::Tweens::Value(0.0f, 1.0f, smallerDuration, [ref, shrink](float v) {
            if (!ref || !ref->root) return;
            // The curve gives the part taken away, not the size: a value of 0.5 at the end leaves
            // the figure at half scale.
            const float size = 1 - shrink->Evaluate(v);
            ref->root->SetLocalScale({size, size, ref->root->localScale().z});
        }).SetTarget(this);
        const engine::Vector3 at = figure->transform()->position();
        engine::TweenMove(figure->transform(), {end.x, end.y, at.z}, moveDuration)
            .OnComplete(engine::WeakBind(this, &ScatterView::OnScatterMoveCompleted));
    }
}

void ScatterView::OnScatterMoveCompleted() {
    // Three figures make three calls, but only the first sets up the delay. With the default times
    // the report comes about 0.7 seconds after the move starts.
    if (IsScatterMoveCompletedTriggered) return;
    IsScatterMoveCompletedTriggered = true;
    engine::Tweens::DelayedCall(delayComplete, engine::WeakBind(this, &ScatterView::Report)).SetTarget(this);
}

void ScatterView::Report() {
    if (!flying_) return;
    // Cleared before the mediator is told, so a new flight started from within that call would
    // keep its own flag.
    flying_ = false;
    if (mediator) mediator->OnScatterShowEnd();
}

void ScatterView::HideAll() {
    for (auto& figure : scatterPool)
        if (figure) figure->Hide();
    // flying_ is left alone, so a flight hidden midway still reports its end.
    shown_ = 0;
}

void ScatterView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (flying_) lines.push_back(std::to_string(shown_) + " scatters flying to the next-stage counter");
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ScatterView, "Korvane.Slot.Ellowyn.ScatterView") {
    using Korvane::Slot::Ellowyn::ScatterView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ScatterView::mediator, {{"inject"}})
        .Field("soundService", &ScatterView::soundService, {{"inject"}})
        .Field("symbolview", &ScatterView::symbolview)
        .Field("scatterID", &ScatterView::scatterID)
        .Field("moveDuration", &ScatterView::moveDuration)
        .Field("moveFix", &ScatterView::moveFix)
        .Field("smallerDuration", &ScatterView::smallerDuration)
        .Field("alphaDuration", &ScatterView::alphaDuration)
        .Field("delayComplete", &ScatterView::delayComplete);
}
