/*
 * Plays pooled effects over the reel cells: a mask sweep on C2 cells, and animated, then shaken,
 * copies of the M symbol turning gold. SetReelPosition has to run first, since both effects are
 * placed from the positions it stores and skip cells without one. An object leaves its idle pool
 * when an effect needs it, is later listed as in use, and returns through the Recover methods.
 */
#include "slot/games/Quastel/FeatureSymbolShineControlView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quastel/FeatureSymbolShineControlMediator.h"
#include "slot/games/Quastel/PositionShake.h"
#include "slot/games/Quastel/SymbolID.h"

namespace Korvane::Slot::Quastel {

namespace {

constexpr const char* kC2Layer = "Game3";

}  // namespace

// M symbol IDs start at 3, so ID 3 gives SwapSymbol_M1 and ID 7 gives SwapSymbol_M5.
std::string FullSetting::GetMSymbolAnimationName(int32_t id) { return "SwapSymbol_M" + std::to_string(id - 2); }

void FullSetting::setSymbolIDAndClipName(int32_t id) {
    symbolID = id;
    clipName = GetMSymbolAnimationName(id);
}

// Fills both pools ahead of play, so that effects seldom have to build objects while the reels are
// in view. A missing template leaves its pool empty, and that effect is then skipped.
void FeatureSymbolShineControlView::Awake() {
    Injector::Inject(this);
    for (int32_t i = 0; i < c2AwakeSize; ++i)
        if (engine::Ref<FeatureSymbolShineView> shine = MakeC2Shine(true)) shineC2SymbolPool.push_back(shine);
    if (shineSymbolTemplate)
        for (int32_t i = 0; i < shineSymbolAwakeSize; ++i) {
            WinSymbolView* copy = engine::Object::Instantiate(*shineSymbolTemplate.Get(), transform());
            copy->Hide();
            shineSymbolPool.push_back(copy);
        }
}

void FeatureSymbolShineControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FeatureSymbolShineControlView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The mask sweeps name this view as their target, so one call ends those still running.
void FeatureSymbolShineControlView::OnDestroy() { engine::Tweens::Kill(this); }

// Returns null without a template. The new shine comes back hidden, so the caller has to place and
// show it.
engine::Ref<FeatureSymbolShineView> FeatureSymbolShineControlView::MakeC2Shine(bool ownPictures) {
    if (!shineC2Template) return nullptr;
    FeatureSymbolShineView* shine = engine::Object::Instantiate(*shineC2Template.Get(), transform());
    shine->Hide();
    if (ownPictures) {
        // Each shine sweeps its own mask: the first read of a renderer's material makes its own copy.
        for (engine::SpriteRenderer* picture : {shine->mainPic.Get(), shine->lightPic.Get()})
            if (picture) picture->material();
        shine->SetPicture(c2Pic, c2LightPic);
    }
    return shine;
}

// Drops refs whose object is gone until it finds a live one. When the pool runs dry it builds
// another shine, which joins the pool after its first use, so the pool grows to the largest number
// needed.
engine::Ref<FeatureSymbolShineView> FeatureSymbolShineControlView::GetC2ShineSymbol() {
    while (!shineC2SymbolPool.empty()) {
        engine::Ref<FeatureSymbolShineView> shine = shineC2SymbolPool.front();
        shineC2SymbolPool.pop_front();
        if (shine) return shine;
    }
    return MakeC2Shine(false);
}

// Works like GetC2ShineSymbol, but a copy built here is not hidden first: SetMSymbol places it and
// shows it straight away.
engine::Ref<WinSymbolView> FeatureSymbolShineControlView::GetShineSymbol() {
    while (!shineSymbolPool.empty()) {
        engine::Ref<WinSymbolView> copy = shineSymbolPool.front();
        shineSymbolPool.pop_front();
        if (copy) return copy;
    }
    if (!shineSymbolTemplate) return nullptr;
    return engine::Object::Instantiate(*shineSymbolTemplate.Get(), transform());
}

void FeatureSymbolShineControlView::SetReelPosition(const std::vector<std::vector<SymbolViewInfo>>& cells) {
    // Positions are taken once. Later symbol setups change nothing, so the first layout that has
    // any reels stays in force.
    if (!ReelPosition.empty()) return;
    for (const std::vector<SymbolViewInfo>& reel : cells) {
        std::vector<engine::Vector3>& column = ReelPosition.emplace_back();
        for (const SymbolViewInfo& cell : reel) column.push_back({cell.position.x, cell.position.y, 0});
    }
}

void FeatureSymbolShineControlView::SetMask(const engine::Ref<engine::SpriteRenderer>& picture, float offset) {
    // Only the horizontal offset moves the sweep; the vertical one stays at 0.1.
    if (picture) picture->material()->SetTextureOffset(MASK_TEX, {offset, 0.1f});
}

engine::Coroutine FeatureSymbolShineControlView::DoC2SymbolShine(std::deque<int32_t> rows, int32_t featureSymbolCount,
                                                                 int32_t addFeatureSymbolCount) {
    int32_t addedBall = 0;
    while (!rows.empty()) {
        const int32_t row = rows.front();
        rows.pop_front();
        // A row without a stored position shows no shine but still counts as a ball and still
        // takes its pause, which keeps the timing of the rows after it.
        const bool onReel = static_cast<size_t>(kLastReel) < ReelPosition.size() && row >= 0 &&
                            static_cast<size_t>(row) < ReelPosition[kLastReel].size();
        engine::Ref<FeatureSymbolShineView> shine = onReel ? GetC2ShineSymbol() : nullptr;
        if (shine) {
            shine->SetLayer(kC2Layer);
            shine->transform()->SetPosition(ReelPosition[kLastReel][static_cast<size_t>(row)]);
            shine->Show();
            // The tween holds the renderer's ref, and SetMask tests it at each step, so a renderer
            // that goes away during the sweep is skipped.
            const engine::Ref<engine::SpriteRenderer> main = shine->mainPic;
            engine::Tweens::Value(1.0f, -1.0f, shineTime, [main](const float& value) { SetMask(main, value); })
                .SetUpdate(true)
                .SetTarget(this);
            // The light sweep follows the main one while the next cell's shine may already start.
            StartCoroutine(LightSweep(shine));
        }
        // Say the last ball is reached with 2 added and three C2 rows showing: the first row waits
        // as usual, the second makes addedBall 2 and skips the pause, and the third starts along
        // with it.
        ++addedBall;
        // In the spin that reaches the last ball the C2 cells past it shine together.
        if (featureSymbolCount == kMostBalls && addedBall >= addFeatureSymbolCount) continue;
        if (!rows.empty()) co_yield engine::WaitForSecondsRealtime(delayBetweenBalls);
    }
}

engine::Coroutine FeatureSymbolShineControlView::LightSweep(engine::Ref<FeatureSymbolShineView> shine) {
    co_yield engine::WaitForSecondsRealtime(lightDelayTime);
    // The shine may have gone during the wait, so it is tested again before use.
    if (!shine) co_return;
    const engine::Ref<engine::SpriteRenderer> light = shine->lightPic;
    // With the defaults the main sweep ends at 0.5 seconds and this one at 0.1 + 0.5 = 0.6, so its
    // completion marks the end of the whole shine. Only then does the shine enter the in-use pool,
    // where RecoverC2ShineSymbol finds it.
    engine::Tweens::Value(1.0f, -1.0f, shineTime, [light](const float& value) { SetMask(light, value); })
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete(engine::WeakBind(this, [shine](FeatureSymbolShineControlView& view) {
            if (!shine) return;
            shine->SetLayer(kC2Layer);
            view.shineC2SymbolBeingUsedPool.push_back(shine);
        }));
}

// Puts a copy over each cell showing the symbol. The loops stop at the shorter of the symbol grid
// and the stored positions, so an index is valid in both.
void FeatureSymbolShineControlView::CheckSymbolShine(const std::vector<std::vector<int32_t>>& nowSymbol,
                                                     int32_t symbolID) {
    // The first reel never turns gold, so it is never searched.
    for (size_t reel = 1; reel < nowSymbol.size() && reel < ReelPosition.size(); ++reel)
        for (size_t row = 0; row < nowSymbol[reel].size() && row < ReelPosition[reel].size(); ++row)
            if (nowSymbol[reel][row] == symbolID) SetMSymbol(ReelPosition[reel][row], symbolID);
    // Started after all the copies are placed, so their animations begin in one pass and run in
    // step.
    DoSymbolShine();
}

void FeatureSymbolShineControlView::SetMSymbol(const engine::Vector3& position, int32_t symbolID) {
    engine::Ref<WinSymbolView> copy = GetShineSymbol();
    if (!copy) return;
    copy->transform()->SetPosition(position);
    // There is one clip name for all copies on show, which works because a call to
    // CheckSymbolShine places copies of a single symbol.
    fullsetting.setSymbolIDAndClipName(symbolID);
    copy->SetSymbolID(symbolID);
    copy->Show();
    shineSymbolBeingUsedPool.push_back(copy);
}

void FeatureSymbolShineControlView::DoSymbolShine() {
    for (const engine::Ref<WinSymbolView>& copy : shineSymbolBeingUsedPool)
        if (copy) copy->PlayAnimation(fullsetting.clipName, 0);
}

// Runs over the in-use copies, so it has to come after CheckSymbolShine and before
// RecoverShineSymbol. The shake moves x and y and leaves depth alone.
void FeatureSymbolShineControlView::DoShake() {
    for (const engine::Ref<WinSymbolView>& copy : shineSymbolBeingUsedPool) {
        if (!copy) continue;
        // The copy keeps the picture it shows once it has shaken.
        ShakePosition(copy->transform(), shakeTime, {shakeStr.x, shakeStr.y, 0}, shakeVibrato, [copy] {
            if (copy) copy->StopAnimation();
        });
    }
}

void FeatureSymbolShineControlView::RecoverC2ShineSymbol() {
    while (!shineC2SymbolBeingUsedPool.empty()) {
        engine::Ref<FeatureSymbolShineView> shine = shineC2SymbolBeingUsedPool.front();
        shineC2SymbolBeingUsedPool.pop_front();
        if (!shine) continue;
        shine->Hide();
        // An offset of 1 is where a sweep starts, so a reused shine does not appear with its mask
        // at the end of the last sweep.
        SetMask(shine->mainPic, 1);
        SetMask(shine->lightPic, 1);
        shineC2SymbolPool.push_back(shine);
    }
}

// Hides the copies and returns them to the idle pool. Position and symbol are left as they are,
// since SetMSymbol sets both on the next use.
void FeatureSymbolShineControlView::RecoverShineSymbol() {
    while (!shineSymbolBeingUsedPool.empty()) {
        engine::Ref<WinSymbolView> copy = shineSymbolBeingUsedPool.front();
        shineSymbolBeingUsedPool.pop_front();
        if (!copy) continue;
        copy->Hide();
        shineSymbolPool.push_back(copy);
    }
}

}  // namespace Korvane::Slot::Quastel

// The pools, ReelPosition and fullsetting are not registered, as they are filled at run time.
ENGINE_TYPE(Korvane::Slot::Quastel::FeatureSymbolShineControlView,
            "Korvane.Slot.Quastel.FeatureSymbolShineControlView") {
    using Korvane::Slot::Quastel::FeatureSymbolShineControlView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &FeatureSymbolShineControlView::mediator, {{"inject"}})
        .Field("soundService", &FeatureSymbolShineControlView::soundService, {{"inject"}})
        .Field("shineC2Template", &FeatureSymbolShineControlView::shineC2Template)
        .Field("shineSymbolTemplate", &FeatureSymbolShineControlView::shineSymbolTemplate)
        .Field("c2AwakeSize", &FeatureSymbolShineControlView::c2AwakeSize)
        .Field("shineSymbolAwakeSize", &FeatureSymbolShineControlView::shineSymbolAwakeSize)
        .Field("c2Pic", &FeatureSymbolShineControlView::c2Pic)
        .Field("c2LightPic", &FeatureSymbolShineControlView::c2LightPic)
        .Field("shineTime", &FeatureSymbolShineControlView::shineTime)
        .Field("lightDelayTime", &FeatureSymbolShineControlView::lightDelayTime)
        .Field("delayBetweenBalls", &FeatureSymbolShineControlView::delayBetweenBalls)
        .Field("shakeTime", &FeatureSymbolShineControlView::shakeTime)
        .Field("shakeStr", &FeatureSymbolShineControlView::shakeStr)
        .Field("shakeVibrato", &FeatureSymbolShineControlView::shakeVibrato);
}
