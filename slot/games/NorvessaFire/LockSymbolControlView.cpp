#include "slot/games/NorvessaFire/LockSymbolControlView.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

#include <algorithm>

namespace Korvane::Slot::Norvessa_Fire {

namespace {

constexpr int32_t kC2 = static_cast<int32_t>(SymbolID::C2);
constexpr int32_t kC3 = static_cast<int32_t>(SymbolID::C3);

int32_t CodeOf(const LinkLockSymbolControlView::Grid* grid, size_t reel, size_t row) {
    if (!grid || reel >= grid->size() || row >= (*grid)[reel].size()) return -1;
    return (*grid)[reel][row];
}

bool Contains(const std::vector<LockSymbolControlView::Cell>& cells, LockSymbolControlView::Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void LockSymbolView::DoWave() {
    if (!canWave || !isShowing) return;
    if (foreground) foreground->color = closeColor;
    if (linkGameSymbol) {
        engine::Transform* ball = linkGameSymbol->transform();
        const engine::Vector3 at = ball->localPosition();
        const engine::Vector2 size = reelSetting ? reelSetting->symbolSize : engine::Vector2();
        const float grow = (waveBallSize - 1) * 0.5f;
        engine::TweenLocalMove(ball, engine::Vector3(at.x - grow * size.x, at.y + grow * size.y, 0),
                               waveBallGrowDuration);
        const auto shrinkBallLater = engine::WeakBind(this, [](LockSymbolView& view) {
            if (!view.linkGameSymbol) return;
            const auto shrink = engine::WeakBind(&view, [](LockSymbolView& grown) {
                if (!grown.linkGameSymbol) return;
                engine::Transform* shrinking = grown.linkGameSymbol->transform();
                engine::TweenScale(shrinking, 1.0f, grown.waveBallShrinkDuration);
                engine::TweenLocalMove(shrinking, engine::Vector3(0, 0, 0), grown.waveBallShrinkDuration);
            });
            engine::Tweens::DelayedCall(view.waveBallBiggestDuration, shrink).SetTarget(&view);
        });
        engine::TweenScale(ball, waveBallSize, waveBallGrowDuration).OnComplete(shrinkBallLater);
    }
    const auto doubled =
        engine::WeakBind(this, [](LockSymbolView& view) { view.SetLinkNum(view.currentNumber() * 2); });
    if (!linkNum) return doubled();
    // The doubling and the shrink each reach the symbol only while it lives.
    const auto shrinkNumberLater = engine::WeakBind(this, [](LockSymbolView& view) {
        if (!view.linkNum) return;
        const auto shrink = engine::WeakBind(&view, [](LockSymbolView& grown) {
            if (grown.linkNum) engine::TweenScale(grown.linkNum->transform(), 1.0f, grown.waveNumberShrinkDuration);
        });
        engine::Tweens::DelayedCall(view.waveNumberBiggestDuration, shrink).SetTarget(&view);
    });
    engine::TweenScale(linkNum->transform(), waveNumberSize, waveNumberGrowDuration)
        .OnComplete([doubled, shrinkNumberLater] {
            doubled();
            shrinkNumberLater();
        });
}

LockSymbolControlView::LockSymbolControlView() = default;
LockSymbolControlView::LockSymbolControlView(const LockSymbolControlView&) = default;
LockSymbolControlView::~LockSymbolControlView() = default;

void LockSymbolControlView::Awake() {
    LinkLockSymbolControlView::Awake();
    if (fireMediator) mediator = fireMediator;
    // Fifteen cells at most: the waves' lists never grow while they play.
    for (auto* cells : {&waveCenters, &alreadyWave, &ring, &lastC3Pos, &currentC3Pos, &shouldWaveC3Pos})
        cells->reserve(16);
}

LockSymbolView* LockSymbolControlView::At(Cell cell) const {
    const auto& views = symbolViews();
    const auto reel = static_cast<size_t>(cell.first), row = static_cast<size_t>(cell.second);
    if (cell.first < 0 || cell.second < 0 || reel >= views.size() || row >= views[reel].size()) return nullptr;
    return dynamic_cast<LockSymbolView*>(views[reel][row].Get());
}

void LockSymbolControlView::ResetView() {
    LinkLockSymbolControlView::ResetView();
    for (const auto& reel : symbolViews())
        for (const auto& cell : reel)
            if (auto* fire = dynamic_cast<LockSymbolView*>(cell.Get())) fire->canWave = false;
}

void LockSymbolControlView::MarkNewlyLocked(const std::vector<std::vector<bool>>& before, const Grid* state,
                                            size_t reel) {
    const auto& locked = symbolHasLocked();
    if (reel >= locked.size() || reel >= before.size()) return;
    for (size_t row = 0; row < locked[reel].size(); ++row) {
        if (before[reel][row] || !locked[reel][row]) continue;
        LockSymbolView* cell = At({static_cast<int32_t>(reel), static_cast<int32_t>(row)});
        if (!cell) continue;
        const int32_t code = CodeOf(state, reel, row);
        if (code == kC2) cell->canWave = true;
        // A new C3 shows its value only once its own wave has gone off.
        if (code == kC3) cell->HideNumber();
    }
}

void LockSymbolControlView::ShowLockSymbolWhenStop(const Grid* state, int32_t reel) {
    lockedBefore = symbolHasLocked();
    LinkLockSymbolControlView::ShowLockSymbolWhenStop(state, reel);
    if (reel >= 0) MarkNewlyLocked(lockedBefore, state, static_cast<size_t>(reel));
}

void LockSymbolControlView::ShowLockSymbolWhenStopOutsideLink(const Grid* state, int32_t reel) {
    lockedBefore = symbolHasLocked();
    LinkLockSymbolControlView::ShowLockSymbolWhenStopOutsideLink(state, reel);
    if (reel >= 0) MarkNewlyLocked(lockedBefore, state, static_cast<size_t>(reel));
}

void LockSymbolControlView::MarkWaveCells(const Grid& screen) {
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (LockSymbolView* cell = At({static_cast<int32_t>(reel), static_cast<int32_t>(row)});
                cell && screen[reel][row] == kC2)
                cell->canWave = true;
}

void LockSymbolControlView::ParseLockSymbol(const Grid* state, const std::array<std::array<int64_t, 3>, 5>& values) {
    currentC3Pos.clear();
    const auto& views = symbolViews();
    for (size_t reel = 0; reel < views.size(); ++reel)
        for (size_t row = 0; row < views[reel].size(); ++row) {
            const int32_t code = CodeOf(state, reel, row);
            const Cell cell{static_cast<int32_t>(reel), static_cast<int32_t>(row)};
            if (code == kC3) currentC3Pos.push_back(cell);
            if (code >= 10000)
                if (LockSymbolView* view = At(cell)) ChangeSymbol(*view, code);
        }
    shouldWaveC3Pos.clear();
    for (const Cell& cell : currentC3Pos)
        if (!Contains(lastC3Pos, cell)) shouldWaveC3Pos.push_back(cell);
    const int32_t n = static_cast<int32_t>(shouldWaveC3Pos.size());
    int32_t waiting = n;  // the new C3 cells not yet met, in grid order
    for (size_t reel = 0; reel < views.size() && reel < values.size(); ++reel)
        for (size_t row = 0; row < views[reel].size() && row < values[reel].size(); ++row) {
            const Cell at{static_cast<int32_t>(reel), static_cast<int32_t>(row)};
            LockSymbolView* cell = At(at);
            const int32_t code = CodeOf(state, reel, row);
            if (!cell || (code != kC2 && code != kC3)) continue;
            const int64_t v = values[reel][row];
            ChangeSymbol(*cell, code);
            cell->SetTextMaterial(code);
            if (code == kC2) {
                cell->SetLinkNum(v >> n);
                continue;
            }
            // The k-th new C3 of n waits for the n - k waves after its own; the others for all n.
            if (Contains(shouldWaveC3Pos, at)) {
                cell->SetLinkNum(waiting > 1 ? v >> (waiting - 1) : v);
                --waiting;
            } else {
                cell->SetLinkNum(v >> n);
            }
            if (!cell->canWave) cell->HideNumber();
        }
    lastC3Pos = currentC3Pos;
}

void LockSymbolControlView::CheckShouldWave(std::function<void()> done) {
    allWaveComplete = false;
    wavesDone = std::move(done);
    if (shouldWaveC3Pos.empty()) {
        allWaveComplete = true;
        if (auto finished = std::move(wavesDone)) finished();
        return;
    }
    const auto start = engine::WeakBind(this, [](LockSymbolControlView& view) { view.StartWave(0); });
    engine::Tweens::DelayedCall(waitBeforeShake, start).SetTarget(this);
}

void LockSymbolControlView::StartWave(size_t index) {
    waveIndex = index;
    allWaveComplete = index + 1 == shouldWaveC3Pos.size();
    singleWaveComplete = false;
    startPos = shouldWaveC3Pos[index];
    for (const auto& reel : symbolViews())
        for (const auto& cell : reel)
            if (cell && cell->id() == kC2) cell->StopAnimation();
    waveCenters.clear();
    alreadyWave.clear();
    waveCenters.push_back(startPos);
    alreadyWave.push_back(startPos);
    if (LockSymbolView* origin = At(startPos)) {
        origin->SetlinkGameSymbolLayer("Game5");
        origin->PlayAnimation(Link_SymbolC3Start, 0, 0);
        origin->PlayAnimation(Link_SymbolC3Explode, 1, 0);
    }
    if (soundService && !c3Start.empty()) soundService->PlayFX(c3Start, Sound::Channel::Effets);
    const auto explodeSound = engine::WeakBind(this, [](LockSymbolControlView& view) {
        if (view.soundService && !view.c3Explode.empty())
            view.soundService->PlayFX(view.c3Explode, Sound::Channel::Effets);
    });
    engine::Tweens::DelayedCall(waitExplodeTime, explodeSound).SetTarget(this);
    const auto explode = engine::WeakBind(this, [](LockSymbolControlView& view) {
        if (view.fireMediator) view.fireMediator->C3ShakeCamera();
        if (LockSymbolView* origin = view.At(view.startPos)) origin->ShowNumber();
        view.DoSymbolWave();
    });
    engine::Tweens::DelayedCall(kExplodeAt, explode).SetTarget(this);
}

void LockSymbolControlView::DoSymbolWave() {
    ring.swap(waveCenters);
    waveCenters.clear();
    const int32_t reels = static_cast<int32_t>(symbolViews().size());
    const int32_t rows = reels > 0 ? static_cast<int32_t>(symbolViews().front().size()) : 0;
    for (const Cell& c : ring)
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell p{c.first + step.first, c.second + step.second};
            if (p.first < 0 || p.first >= reels || p.second < 0 || p.second >= rows || Contains(alreadyWave, p))
                continue;
            if (LockSymbolView* cell = At(p)) cell->DoWave();
            waveCenters.push_back(p);
            alreadyWave.push_back(p);
        }
    if (!waveCenters.empty()) {
        engine::Tweens::DelayedCall(delayTime, engine::WeakBind(this, &LockSymbolControlView::DoSymbolWave))
            .SetTarget(this);
        return;
    }
    if (LockSymbolView* origin = At(startPos)) {
        engine::Ref<LockSymbolView> cell(origin);
        origin->PlayAnimation(Link_SymbolC3End, 0.0f, SymbolView::CallBack([cell](SymbolView*) {
                                  if (cell) cell->SetlinkGameSymbolLayer("Game4");
                              }));
    }
    engine::Tweens::DelayedCall(afterSymbolWaveDelay, engine::WeakBind(this, &LockSymbolControlView::EndWave))
        .SetTarget(this);
}

void LockSymbolControlView::EndWave() {
    if (LockSymbolView* origin = At(startPos)) {
        origin->StopAnimation();
        origin->canWave = true;
    }
    singleWaveComplete = true;
    if (waveIndex + 1 < shouldWaveC3Pos.size()) return StartWave(waveIndex + 1);
    if (auto finished = std::move(wavesDone)) finished();
}

void LockSymbolControlMediator::FirstLockComplete() {
    const float delay = view ? dynamic_cast<LockSymbolControlView*>(view.Get())->afterFirstLockDelay : 0;
    std::weak_ptr<IListener> bus = listener;
    engine::Tweens::DelayedCall(delay, [bus] {
        if (const auto held = bus.lock()) held->Broadcast(FeatureEvent::ON_FIRST_LOCK_COMPLETED);
    });
}

void LockSymbolControlMediator::FirstLockFire() {
    auto* fire = dynamic_cast<LockSymbolControlView*>(view.Get());
    if (!fire || !featureProxy) return;
    fire->FirstTimeLockSymbol(spinProxy->screenSymbol, featureProxy->GetOriginalSymbolNumber(),
                              gameStateProxy->curScene);
    fire->MarkWaveCells(spinProxy->screenSymbol);
}

void LockSymbolControlMediator::ParseLockSymbolFire() {
    if (view && featureProxy)
        view->ParseLockSymbol(linkProxy->GetScreenLockState(-1), featureProxy->GetOriginalSymbolNumber());
}

void LockSymbolControlMediator::OnLinkDataSetupFire() {
    const GameScene scene = gameStateProxy->curScene;
    if (scene == GameScene::Base || scene == GameScene::Free) ParseLockSymbolFire();
}

void LockSymbolControlMediator::OnWaveSymbol() {
    auto* fire = dynamic_cast<LockSymbolControlView*>(view.Get());
    std::weak_ptr<IListener> bus = listener;
    const auto done = [bus] {
        if (const auto held = bus.lock()) held->Broadcast(FeatureEvent::ON_WAVE_SYMBOL_COMPLETE);
    };
    // Without a grid the round still goes on.
    if (!fire) return done();
    fire->CheckShouldWave(done);
}

void LockSymbolControlMediator::C3ShakeCamera() {
    if (cameraProxy) cameraProxy->SetShakeType(static_cast<int32_t>(ShakeTypes::C3Explosion));
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
using L = MessageListenerAttribute;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolView, "Korvane.Slot.Norvessa_Fire.LockSymbolView") {
    using V = Fire::LockSymbolView;
    type.Base<Korvane::Slot::LinkLockSymbolView>()
        .Field("waveBallGrowDuration", &V::waveBallGrowDuration)
        .Field("waveBallShrinkDuration", &V::waveBallShrinkDuration)
        .Field("waveBallBiggestDuration", &V::waveBallBiggestDuration)
        .Field("waveNumberGrowDuration", &V::waveNumberGrowDuration)
        .Field("waveNumberShrinkDuration", &V::waveNumberShrinkDuration)
        .Field("waveNumberBiggestDuration", &V::waveNumberBiggestDuration)
        .Field("waveBallSize", &V::waveBallSize)
        .Field("waveNumberSize", &V::waveNumberSize);
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolControlView, "Korvane.Slot.Norvessa_Fire.LockSymbolControlView") {
    using V = Fire::LockSymbolControlView;
    type.Base<Korvane::Slot::LinkLockSymbolControlView>()
        .Field("fireMediator", &V::fireMediator, {{"inject"}})
        .Field("afterFirstLockDelay", &V::afterFirstLockDelay)
        .Field("waitBeforeShake", &V::waitBeforeShake)
        .Field("waitExplodeTime", &V::waitExplodeTime)
        .Field("afterSymbolWaveDelay", &V::afterSymbolWaveDelay)
        .Field("delayTime", &V::delayTime)
        .Field("c3Start", &V::c3Start)
        .Field("c3Explode", &V::c3Explode);
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::LockSymbolControlMediator,
            "Korvane.Slot.Norvessa_Fire.LockSymbolControlMediator") {
    using M = Fire::LockSymbolControlMediator;
    using Korvane::Slot::LinkEvent;
    type.Base<Korvane::Slot::LinkLockSymbolControlMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        // Registered again under the framework's names: the game's messages replace its own.
        .Method("FirstLock", &M::FirstLockFire, {L(Fire::FeatureEvent::REQUEST_FIRST_LOCK)})
        .Method("ParseLockSymbol", &M::ParseLockSymbolFire, {L(Fire::FeatureEvent::REQUEST_PARSE_LOCK_SYMBOL)})
        .Method("OnLinkDataSetup", &M::OnLinkDataSetupFire, {L(LinkEvent::ON_LINK_DATA_SETUP)})
        .Method("ResetLockState", static_cast<void (M::*)()>(&M::ResetLockState),
                {L(Fire::FeatureEvent::RESET_SYMBOL_LOCK_STATE), L(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("OnRequestSpin", &M::Ignore)
        .Method("OnWaveSymbol", &M::OnWaveSymbol, {L(Fire::FeatureEvent::REQUEST_WAVE_SYMBOL)});
}
