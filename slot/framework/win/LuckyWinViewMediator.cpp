/*
 * Turns reel events into calls on the view, reading the current reel and the stop state from
 * reelProxy and the near-win plan from luckyWinProxy. Symbol setup builds masks and effects. After
 * that, a reel that may stop can start its effect, damping hides it, and each stop sets the masks
 * of the reels up to that one. An emergency stop clears the masks once, and isEmgStop remembers
 * this until all reels have stopped.
 */
#include "slot/framework/win/LuckyWinViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/win/LuckyWinView.h"

namespace Korvane::Slot {

namespace {

bool FlagAt(const std::vector<bool>& flags, int32_t index) {
    // The sign test comes first, so a negative index never reaches the conversion. A list shorter
    // than the reel count reads as false for the missing reels.
    return index >= 0 && Index(index) < flags.size() && flags[Index(index)];
}

}  // namespace

void LuckyWinViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    // The cast gives null for a view of another type, and the handlers then do nothing.
    view = dynamic_cast<LuckyWinView*>(registered);
    // A view that first shows in a later scene (a free game's) comes after the reels were set up.
    if (reelProxy && !reelProxy->allSymbols.empty()) {
        // These are the two steps that ON_SYMBOL_SETUP runs. Running them again adds nothing,
        // since the view skips a filled mask pool and reels that have an effect.
        MaskInit();
        OnSymbolPosInit();
    }
}

void LuckyWinViewMediator::Deregister(IView* registered) {
    IMediator::Deregister(registered);
    // Only the view in use is cleared, so an old view that leaves after its successor registered
    // does not drop the successor.
    if (view && view.Get() == dynamic_cast<LuckyWinView*>(registered)) view = nullptr;
}

bool LuckyWinViewMediator::ThirdReelSlowed() const {
    // Index 2 is the third reel, counted from 0. Without a reelDataSource the round counts as not
    // a maximum trigger.
    return reelProxy && FlagAt(reelProxy->reelRollingInfo.needSlowMotion, 2) &&
           !(reelDataSource && reelDataSource->isMaxTrigger());
}

bool LuckyWinViewMediator::EmergencyStopping() const {
    return reelProxy && reelProxy->reelRollingInfo.reelState == ReelState::EmgStop;
}

void LuckyWinViewMediator::MaskInit() {
    if (view && reelProxy) view->InitMaskPool(reelProxy->allSymbols);
}

void LuckyWinViewMediator::OnSymbolPosInit() {
    if (!view || !reelProxy) return;
    const auto& cells = reelProxy->allSymbols;
    for (int32_t reel = 0; reel < static_cast<int32_t>(cells.size()); ++reel) {
        // The empty test must precede front(), which is undefined on an empty column.
        if (!view->HasReelEffectTemplate(reel) || cells[Index(reel)].empty()) continue;
        const engine::Vector2 first = cells[Index(reel)].front().position;
        view->AddReelEffects(reel, engine::Vector3(first.x, first.y, 0));
    }
}

void LuckyWinViewMediator::OnSingleReelStart() {
    if (!view || !reelProxy || EmergencyStopping() || !view->HasReelEffects()) return;
    const int32_t reel = reelProxy->reelRollingInfo.curReelIndex;
    // The previous reel's effect goes even if this reel plays none. For reel 0 the index is -1,
    // which the range check in ReelEffect has to turn into null.
    view->HideReelEffect(reel - 1);
    const bool anticipated = luckyWinProxy && FlagAt(luckyWinProxy->LuckyWinSlowMotion_Reel, reel);
    if ((anticipated || (reel == 2 && ThirdReelSlowed())) && view->HasReelEffectTemplate(reel))
        view->PlayReelEffet(reel);
}

void LuckyWinViewMediator::OnSingleReelDamping() {
    if (view && reelProxy) view->HideReelEffect(reelProxy->reelRollingInfo.curReelIndex);
}

void LuckyWinViewMediator::OnSingleReelStop() {
    if (!view || !reelProxy) return;
    const int32_t reel = reelProxy->reelRollingInfo.curReelIndex;
    if (EmergencyStopping()) {
        if (!isEmgStop) {
            isEmgStop = true;
            // Only the first emergency-stopped reel clears the masks, and it does so for all
            // reels. Later ones return without touching them.
            view->SetReelMask(view->MaskReelCount() - 1, nullptr);
        }
        return;
    }
    if ((luckyWinProxy && FlagAt(luckyWinProxy->needShowLuckyWinReel, reel)) || (reel == 1 && ThirdReelSlowed())) {
        // A stage the check left unplanned has no bright cell: every cell of those reels darkens.
        static const std::vector<std::vector<bool>> kNoneBright;
        // An empty grid is not the same as null here: SetReelMask darkens every cell for the
        // former and removes the masks for the latter.
        const std::vector<std::vector<bool>>* bright = &kNoneBright;
        // The grid is stored under the next reel. When reel 1 stops, entry 2 is used for reels 0
        // and 1; if the list has only 2 entries, kNoneBright stays and both reels go dark.
        if (luckyWinProxy && Index(reel + 1) < luckyWinProxy->needShowLuckySymbol.size())
            bright = &luckyWinProxy->needShowLuckySymbol[Index(reel + 1)];
        view->SetReelMask(reel, bright);
        return;
    }
    view->SetReelMask(reel, nullptr);
}

void LuckyWinViewMediator::OnAllReelStop() {
    // The first emergency-stopped reel has already cleared the masks, so only the flag is reset,
    // ready for the next spin.
    if (isEmgStop) {
        isEmgStop = false;
        return;
    }
    if (view) view->SetReelMask(view->MaskReelCount() - 1, nullptr);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyWinViewMediator, "Korvane.Slot.LuckyWinViewMediator") {
    using Korvane::Slot::LuckyWinViewMediator;
    using Korvane::Slot::ReelEvent;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("luckyWinProxy", &LuckyWinViewMediator::luckyWinProxy, {{"inject"}})
        .Field("reelProxy", &LuckyWinViewMediator::reelProxy, {{"inject"}})
        .Field("reelDataSource", &LuckyWinViewMediator::reelDataSource, {{"inject"}})
        .Method("MaskInit", &LuckyWinViewMediator::MaskInit, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnSymbolPosInit", &LuckyWinViewMediator::OnSymbolPosInit,
                {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("OnSingleReelStart", &LuckyWinViewMediator::OnSingleReelStart, {L(ReelEvent::ON_SINGLE_REEL_CAN_STOP)})
        .Method("OnSingleReelDamping", &LuckyWinViewMediator::OnSingleReelDamping,
                {L(ReelEvent::ON_SINGLE_REEL_DAMPING)})
        .Method("OnSingleReelStop", &LuckyWinViewMediator::OnSingleReelStop, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("OnAllReelStop", &LuckyWinViewMediator::OnAllReelStop, {L(ReelEvent::ON_ALL_REEL_STOP)});
}
