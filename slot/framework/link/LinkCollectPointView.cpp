/*
 * Pays out the locked cells one after another: a single flying symbol is moved to each cell in
 * turn, sent to the board and hidden again while the total grows. CollectPoint sets the starting
 * total and starts StartCollectPoint, which walks the grid and runs ShowCollectSymbol for each
 * cell with a value. The isCollecting flag joins the two coroutines: it is raised before a flight
 * and lowered by OnArrived. The mediator hears of each arrival and of the end.
 */
#include "slot/framework/link/LinkCollectPointView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkCollectPointViewMediator.h"
#include "slot/framework/link/LinkRespinGameResult.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Korvane::Slot {

namespace {

// Value of the music channel while cells are collected; StartCollectPoint sets it to 0 afterwards.
constexpr float kMusicDuringCollect = -5;

}  // namespace

// One copy is enough because flights never overlap. Without a prefab the reference stays empty,
// and ShowCollectSymbol then adds the values without a flight.
void LinkCollectPointView::Awake() {
    Injector::Inject(this);
    if (!symbolPrefab) return;
    LinkCollectSymbolView* flying = engine::Object::Instantiate(*symbolPrefab.Get(), transform());
    flying->transform()->SetPosition(transform()->position());
    flying->SetLayer("Game10");
    flying->Hide();
    linkCollectSymbolView = flying;
}

void LinkCollectPointView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LinkCollectPointView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Ends the tweens that name this view through SetTarget, so they do not run on after it is
// destroyed.
void LinkCollectPointView::OnDestroy() { engine::Tweens::Kill(this); }

void LinkCollectPointView::ShowTotal() {
    if (TMP_totalPoint) TMP_totalPoint->SetText(CustomStringExtension::ToCredit(currentPoint_));
}

void LinkCollectPointView::CollectPoint(const Cells& resultPoint, const Grid* screenLockState, int64_t grandPoint) {
    if (soundService) soundService->SetChannelValue(Sound::Channel::BGM, kMusicDuringCollect);
    const engine::Vector3 board = collectBoard ? collectBoard->transform()->position() : transform()->position();
    const engine::Vector2 size = reelSetting ? reelSetting->symbolSize : engine::Vector2{};
    // The target lies half a symbol left of and above the board's position: a board at (0, 3) with
    // symbols of 2 by 1 gives (-1, 3.5).
    collectBoardPos = {board.x - size.x * 0.5f, board.y + size.y * 0.5f, board.z};
    currentPoint_ = grandPoint;
    ShowTotal();
    // No lock state becomes an empty grid, so the cells are still paid, each with the code -1.
    StartCoroutine(StartCollectPoint(resultPoint, screenLockState ? *screenLockState : Grid{}));
}

// Both grids are taken by value because the coroutine runs on for many frames after CollectPoint
// has returned.
engine::Coroutine LinkCollectPointView::StartCollectPoint(Cells resultPoint, Grid screenLockState) {
    for (size_t reel = 0; reel < resultPoint.size(); ++reel)
        for (size_t row = 0; row < resultPoint[reel].size(); ++row) {
            const int64_t value = resultPoint[reel][row];
            if (value <= 0) continue;
            const int32_t code =
                reel < screenLockState.size() && row < screenLockState[reel].size() ? screenLockState[reel][row] : -1;
            // Raised before the start: without a flying symbol OnArrived may lower it within the
            // call, and raising it afterwards would then leave the loop waiting for good.
            isCollecting = true;
            StartCoroutine(ShowCollectSymbol(static_cast<int32_t>(reel), static_cast<int32_t>(row), code, value));
            while (isCollecting) co_yield nullptr;
        }
    if (soundService) soundService->SetChannelValue(Sound::Channel::BGM, 0);
    if (mediator) mediator->OnCollectPointComplete();
}

engine::Coroutine LinkCollectPointView::ShowCollectSymbol(int32_t reel, int32_t row, int32_t code, int64_t value) {
    if (soundService) soundService->PlayFX(Sound_LinkCollectEnd, Sound::Channel::Effets);
    LinkLockSymbolView* cell = static_cast<size_t>(reel) < symbolViews.size() &&
                                       static_cast<size_t>(row) < symbolViews[static_cast<size_t>(reel)].size()
                                   ? symbolViews[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get()
                                   : nullptr;
    // With no symbol to fly, the amount still has to reach the total and the wait in
    // StartCollectPoint still has to end.
    LinkCollectSymbolView* flying = linkCollectSymbolView.Get();
    if (!flying) {
        OnArrived(code, value);
        co_return;
    }
    if (cell) flying->transform()->SetPosition(cell->transform()->position());
    // Codes above 9999 are jackpots and show a jackpot picture: 10002 does, while 12 shows its
    // amount as text.
    if (code > 9999) {
        flying->SetJackpotSprite(code);
        if (cell) cell->SetJPResultSprite(code);
    } else {
        std::string text = CustomStringExtension::ToShorter(value, true, 2);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        flying->SetLinkNum(code, text);
    }
    flying->Show();
    // The delayed call checks this reference instead of holding a bare pointer, so a cell that was
    // not found or has since gone is passed over.
    engine::Ref<LinkLockSymbolView> kept(cell);
    changeSymbolColor = engine::Tweens::DelayedCall(changeSymbolColorTime, [kept, code] {
        if (!kept) return;
        kept->StopAnimation();
        kept->SetTextResultMaterial(code);
    });
    changeSymbolColor.SetTarget(this);
    flying->PlayAnimation(Link_SymbolC3CollectEnd, 0, 0);
    // With the default times the cell changes its look after 0.2 s, before the symbol leaves at
    // 0.5 s.
    co_yield Waiter::WaitForSeconds(delayBeforeFlyDuration);
    const engine::Vector3 from = flying->transform()->position();
    const float dx = collectBoardPos.x - from.x, dy = collectBoardPos.y - from.y, dz = collectBoardPos.z - from.z;
    // The speed is constant, so the time follows the distance: an offset of (3, 4, 0) is 5 long
    // and takes 0.5 s at a speed of 10. A speed of 0 or less gives a time of 0 and avoids the
    // division.
    const float duration = flySpeed > 0 ? std::sqrt(dx * dx + dy * dy + dz * dz) / flySpeed : 0;
    engine::Sequence flight = engine::Tweens::Sequence();
    flight.Append(engine::TweenMove(flying->transform(), collectBoardPos, duration))
        .AppendCallback(
            engine::WeakBind(this, [code, value](LinkCollectPointView& view) { view.OnArrived(code, value); }));
    flight.SetTarget(this);
}

void LinkCollectPointView::OnArrived(int32_t code, int64_t value) {
    if (linkCollectSymbolView) linkCollectSymbolView->Hide();
    // The label's jump is not waited for, so the next cell may start during it. The default 0.5 s
    // is split into 0.25 s up to 1.2 and 0.25 s back to 1.
    if (TMP_totalPoint) {
        engine::Transform* label = TMP_totalPoint->transform();
        engine::Sequence jump = engine::Tweens::Sequence();
        jump.Append(engine::TweenScale(label, 1.2f, pointJumpTime / 2))
            .Append(engine::TweenScale(label, 1.0f, pointJumpTime / 2));
        jump.SetTarget(this);
    }
    currentPoint_ += value;
    ShowTotal();
    // Releases the loop in StartCollectPoint; the total already holds this cell's value.
    isCollecting = false;
    if (mediator) mediator->ShowLinkCollectEffect();
    if (mediator) mediator->CheckUpdateJPPool(code);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCollectPointView, "Korvane.Slot.LinkCollectPointView") {
    using Korvane::Slot::LinkCollectPointView;
    // The state of a running collect is not registered; the cells in symbolViews come in through
    // ParseLockSymbolView.
    type.Base<engine::Behaviour>()
        .Field("mediator", &LinkCollectPointView::mediator, {{"inject"}})
        .Field("soundService", &LinkCollectPointView::soundService, {{"inject"}})
        .Field("reelSetting", &LinkCollectPointView::reelSetting)
        .Field("symbolPrefab", &LinkCollectPointView::symbolPrefab)
        .Field("collectBoard", &LinkCollectPointView::collectBoard)
        .Field("TMP_totalPoint", &LinkCollectPointView::TMP_totalPoint)
        .Field("delayBeforeFlyDuration", &LinkCollectPointView::delayBeforeFlyDuration)
        .Field("flySpeed", &LinkCollectPointView::flySpeed)
        .Field("pointJumpTime", &LinkCollectPointView::pointJumpTime)
        .Field("changeSymbolColorTime", &LinkCollectPointView::changeSymbolColorTime)
        .Field("Sound_LinkCollectEnd", &LinkCollectPointView::Sound_LinkCollectEnd)
        .Field("Link_SymbolC3CollectEnd", &LinkCollectPointView::Link_SymbolC3CollectEnd);
}
