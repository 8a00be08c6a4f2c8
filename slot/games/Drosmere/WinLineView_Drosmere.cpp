/*
 * Adds the multiplier feature to the framework's cycle of line wins. Each override calls its base
 * first, except TriggerScatterComplete, which does the whole job itself. What the shown win means
 * for the feature is read from its third cell and passed to newmediator, which the view registers
 * with while it is enabled.
 */
#include "slot/games/Drosmere/WinLineView_Drosmere.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

namespace Korvane::Slot::Drosmere {

void WinLineView_Drosmere::OnEnable() {
    WinLineView::OnEnable();
    if (newmediator) newmediator->Register(this);
}

void WinLineView_Drosmere::OnDisable() {
    WinLineView::OnDisable();
    if (newmediator) newmediator->Deregister(this);
}

void WinLineView_Drosmere::DoShowWinRecurring() {
    WinLineView::DoShowWinRecurring();
    if (!newmediator || !winInfos || !InRange(*winInfos, curWinInfoIndex)) return;
    const WinInfo& win = (*winInfos)[Index(curWinInfoIndex)];
    // Decided before the cells are read: a respin trigger may hold a wild in its third cell, which
    // would otherwise show the object again.
    if (win.specialHitInfo.value_or("") == RESPIN_TRIGGER) return newmediator->SetFeatureObjVisble(false);
    // A win of fewer than three cells has no third cell to look at.
    if (win.winSymbolPos.size() < 3) return;
    const int32_t v = win.winSymbolPos[2].id;
    // An id of 18 asks for the x32 effect, a wild id such as 2 shows the feature object, and a
    // plain symbol such as 8 changes nothing.
    if (v >= WILD_WIN_IDS)
        newmediator->Request32XResultEffect();
    else if (FeatureProxy_Drosmere::IsWild(v))
        newmediator->SetFeatureObjVisble(true);
}

void WinLineView_Drosmere::TriggerScatterComplete() {
    if (scatterMask) scatterMask->SetActive(false);
    if (soundService)
        for (const std::string& name : scatterAlarmSound) soundService->StopFX(name, Sound::Channel::Effets);
    if (newmediator) newmediator->OnTriggerScatterComplete();
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WinLineView_Drosmere, "Korvane.Slot.Drosmere.WinLineView_Drosmere") {
    using Korvane::Slot::Drosmere::WinLineView_Drosmere;
    type.Base<Korvane::Slot::WinLineView>().Field("newmediator", &WinLineView_Drosmere::newmediator, {{"inject"}});
}
