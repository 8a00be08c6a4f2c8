/*
 * Drives four jackpot meters from pool values handed in by other code. InitJackpotPool gives the
 * before, current and target arrays the same values and opens the gate that UpdateJP and
 * ResetTargetJPPool test. UpdateJP then copies current into before, lets CheckUpdateJpData move
 * the targets, and starts one tween for each meter still below its target. Every tween step passes
 * through RiseStep, which writes the current value and redraws it with Show.
 */
#include "slot/framework/win/InGameJackpotView.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/win/CountProgress.h"

#include "core/Injector.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkRespinGameResult.h"
#include "slot/framework/win/InGameJackpotMediator.h"

namespace Korvane::Slot {

void InGameJackpotView::Awake() { Injector::Inject(this); }

// Each enabling asks for the values again; the meters never leave the bus.
void InGameJackpotView::OnEnable() {
    if (mediator) mediator->Register(this);
}

// The rises were started with this object as their target, so this one call stops them all.
void InGameJackpotView::OnDestroy() { engine::Tweens::Kill(this); }

// The order fixes the level index used everywhere else: 0 grand, 1 major, 2 minor, 3 mini.
InGameJackpotView::Pools InGameJackpotView::ConvertJackpotInfo(const InGameJackpotPrizeInfo& info) {
    return {info.grand, info.major, info.minor, info.mini};
}

void InGameJackpotView::Show(size_t level) {
    // A scene may have fewer than four labels; the numbers of a level without one still advance,
    // only undrawn.
    if (level >= jackpotNumbers.size()) return;
    if (engine::TextMesh* label = jackpotNumbers[level].Get())
        label->text = CustomStringExtension::ToCredit(jpCurrentNumbers[level]);
}

void InGameJackpotView::InitJackpotPool(const Pools& values) {
    jpBeforeAddNumbers = values;
    jpCurrentNumbers = values;
    jpTargetNumbers = values;
    for (size_t i = 0; i < values.size(); ++i) Show(i);
    alreadyInit = true;
}

bool InGameJackpotView::SetPoolInitData(const lobbyrecord::Json& replaySpinResult) {
    const std::optional<LinkRespinGameResult> link = LinkRespinGameResult::Read(replaySpinResult);
    // Both lists are tested before anything is written, so a false result leaves the meters as
    // they were.
    if (!link || !link->jpPoolInitValue || !link->jpPoolCurrentValue || link->jpPoolInitValue->empty() ||
        link->jpPoolCurrentValue->empty())
        return false;
    const auto four = [](const std::vector<int64_t>& values) {
        Pools pools{};
        // A list shorter than four leaves the remaining levels at 0, and extra entries are
        // ignored.
        for (size_t i = 0; i < pools.size() && i < values.size(); ++i) pools[i] = values[i];
        return pools;
    };
    poolInitData = four(*link->jpPoolInitValue);
    InitJackpotPool(four(*link->jpPoolCurrentValue));
    return true;
}

void InGameJackpotView::CheckUpdateJpData(const Pools& values) {
    for (size_t j = 0; j < values.size(); ++j) {
        if (values[j] == jpCurrentNumbers[j]) continue;
        // The target only moves up here: with 100 shown and a target of 150, a value of 120 leaves
        // the rise heading for 150.
        if (values[j] >= jpTargetNumbers[j]) jpTargetNumbers[j] = values[j];
        // With base 1000 and 5000 shown, a value of 1200 shows 1000 at once and then rises to
        // 1200. A value of 0 never counts as a restart.
        if (values[j] != 0 && values[j] < jpCurrentNumbers[j]) {
            // Won and restarted: drop to the base now, rise to the new pool.
            jpCurrentNumbers[j] = poolInitData[j];
            jpBeforeAddNumbers[j] = poolInitData[j];
            jpTargetNumbers[j] = values[j];
            Show(j);
        }
    }
}

void InGameJackpotView::UpdateJP(const Pools& values, bool) {
    if (!alreadyInit) return;
    // Must precede CheckUpdateJpData, which overwrites the start of a restarted pool with its
    // base.
    jpBeforeAddNumbers = jpCurrentNumbers;
    CheckUpdateJpData(values);
    for (size_t i = 0; i < values.size(); ++i) {
        if (jpCurrentNumbers[i] >= jpTargetNumbers[i]) continue;
        // Two live tweens would both write this meter, so the old rise ends before a new one
        // starts from the value shown.
        jpTweeners[i].Kill();
        const auto rise = [i](InGameJackpotView& view, float done) { view.RiseStep(i, done); };
        jpTweeners[i] = engine::Tweens::Value<float>(0.0f, 1.0f, kRiseSeconds, engine::WeakBind(this, rise))
                            .OnComplete(engine::WeakBind(this, [i](InGameJackpotView& view) { view.RiseStep(i, 1); }))
                            .SetTarget(this);
    }
}

void InGameJackpotView::RiseStep(size_t level, float done) {
    jpCurrentNumbers[level] =
        done >= 1 ? jpTargetNumbers[level]
                  : jpBeforeAddNumbers[level] + CountProgress(jpTargetNumbers[level] - jpBeforeAddNumbers[level], done);
    Show(level);
}

void InGameJackpotView::ResetTargetJPPool(int32_t code) {
    if (!alreadyInit) return;
    // Code 10002 gives level 2, the minor pool; codes outside the four levels are ignored.
    const int32_t level = code - LinkRespinGameResult::kJackpotCode;
    if (level < 0 || level >= 4) return;
    const auto k = static_cast<size_t>(level);
    jpBeforeAddNumbers[k] = poolInitData[k];
    jpCurrentNumbers[k] = poolInitData[k];
    // With the target at the base too, a rise still running also ends there.
    jpTargetNumbers[k] = poolInitData[k];
    Show(k);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InGameJackpotView, "Korvane.Slot.InGameJackpotView") {
    using Korvane::Slot::InGameJackpotView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &InGameJackpotView::mediator, {{"inject"}})
        .Field("jackpotNumbers", &InGameJackpotView::jackpotNumbers);
}
