/*
 * Looks up landing settings by symbol id and registers the setting types and their fields with the
 * engine's reflection. Both lookups prefer a setting that owns the symbol and turn to wild ids
 * only when there is none. They return pointers into symbolHitSettings, which stay valid only
 * while that vector is neither changed nor destroyed.
 */
#include "slot/framework/win/SymbolHitSettingCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <string>

namespace Korvane::Slot {

// Two passes are needed so that an owner late in the list still beats an earlier wild match: with
// symbol 5 and wild 9 first, then symbol 9, id 9 gives the second setting.
const SymbolHitSetting* SymbolHitSettingCollection::GetSymbolSettingBySymbolID(int32_t id) const {
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.symbolID == id) return &setting;
    // canMatchWithWild is not consulted here. As wildID defaults to 0, an id of 0 that no setting
    // owns also finds a setting whose wild was left at the default.
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.wildID == id) return &setting;
    engine::Log::Warning("Korvane.Slot.SymbolHitSettingCollection",
                         "<color=red>Can not find any hit setting : " + std::to_string(id) + "</color>");
    return nullptr;
}

// Unlike the single lookup, this one logs nothing when the id is unknown; the caller gets an empty
// list.
std::vector<const SymbolHitSetting*> SymbolHitSettingCollection::GetSymbolSettingsBySymbolID(int32_t id) const {
    // Stops at the first owner, so a second setting with the same symbolID is not returned.
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.symbolID == id) return {&setting};
    std::vector<const SymbolHitSetting*> wilds;
    // Several symbols can share one wild, so all of their settings are collected, in list order.
    for (const SymbolHitSetting& setting : symbolHitSettings)
        if (setting.wildID == id) wilds.push_back(&setting);
    return wilds;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HitPlayIDs, "Korvane.Slot.HitPlayIDs") {
    using Korvane::Slot::HitPlayIDs;
    type.Field("clipName", &HitPlayIDs::clipName)
        .Field("wildClipName", &HitPlayIDs::wildClipName)
        .Field("endClipName", &HitPlayIDs::endClipName)
        .Field("wildEndClipName", &HitPlayIDs::wildEndClipName)
        .Field("overRideDampingSound", &HitPlayIDs::overRideDampingSound)
        .Field("hitPlaySound", &HitPlayIDs::hitPlaySound);
}

// The registered names are strings separate from the member pointers, so renaming a member does
// not change them. The editor-only fold is not registered.
ENGINE_TYPE(Korvane::Slot::SymbolHitSetting, "Korvane.Slot.SymbolHitSetting") {
    using Korvane::Slot::SymbolHitSetting;
    type.Field("symbolID", &SymbolHitSetting::symbolID)
        .Field("wildID", &SymbolHitSetting::wildID)
        .Field("isSequence", &SymbolHitSetting::isSequence)
        .Field("isLinkSymbol", &SymbolHitSetting::isLinkSymbol)
        .Field("canMatchWithWild", &SymbolHitSetting::canMatchWithWild)
        .Field("dontHitWhenMaxTrigger", &SymbolHitSetting::dontHitWhenMaxTrigger)
        .Field("doSlowMotion", &SymbolHitSetting::doSlowMotion)
        .Field("numberToTriggerSlowMotion", &SymbolHitSetting::numberToTriggerSlowMotion)
        .Field("sameSlowMotionSoundOnAllReel", &SymbolHitSetting::sameSlowMotionSoundOnAllReel)
        .Field("slowMotionSound", &SymbolHitSetting::slowMotionSound)
        .Field("slowMotionSounds", &SymbolHitSetting::slowMotionSounds)
        .Field("CheckReels", &SymbolHitSetting::CheckReels)
        .Field("SamePlayIDOnAllReel", &SymbolHitSetting::SamePlayIDOnAllReel)
        .Field("clipName", &SymbolHitSetting::clipName)
        .Field("wildClipName", &SymbolHitSetting::wildClipName)
        .Field("endClipName", &SymbolHitSetting::endClipName)
        .Field("wildEndClipName", &SymbolHitSetting::wildEndClipName)
        .Field("overRideDampingSound", &SymbolHitSetting::overRideDampingSound)
        .Field("hitPlaySound", &SymbolHitSetting::hitPlaySound)
        .Field("endPlaySound", &SymbolHitSetting::endPlaySound)
        .Field("hitPlayIDOnReel", &SymbolHitSetting::hitPlayIDOnReel)
        .Field("extraSetting", &SymbolHitSetting::extraSetting)
        .Field("NumberToPlayHitAnimation", &SymbolHitSetting::NumberToPlayHitAnimation)
        .Field("NumberToCancelAnimation", &SymbolHitSetting::NumberToCancelAnimation)
        .Field("NumberOfMaxTrigger", &SymbolHitSetting::NumberOfMaxTrigger)
        .Field("showWhileScatterTrigger", &SymbolHitSetting::showWhileScatterTrigger)
        .Field("sameFrameWithPrevious", &SymbolHitSetting::sameFrameWithPrevious)
        .Field("hitSoundStartFromFirst", &SymbolHitSetting::hitSoundStartFromFirst)
        .Field("dontCancelPlayingAnimation", &SymbolHitSetting::dontCancelPlayingAnimation);
}

ENGINE_TYPE(Korvane::Slot::SymbolHitSettingCollection, "Korvane.Slot.SymbolHitSettingCollection") {
    using Korvane::Slot::SymbolHitSettingCollection;
    type.Base<ISetting>()
        .Field("animatorController", &SymbolHitSettingCollection::animatorController)
        .Field("ReelCount", &SymbolHitSettingCollection::ReelCount)
        .Field("symbolHitSettings", &SymbolHitSettingCollection::symbolHitSettings);
}
