/*
 * Plans one spin's symbol landings in a single pass when the spin data arrives. Settings are taken
 * in list order, and for each one the examined reels are walked from left to right while the
 * matches are counted. The marks go to the reel proxy's dictionaries and the sounds and
 * slow-motion flags to its rolling record. The three counters belong to one setting at a time, and
 * once failToMatch is set, the later examined reels get only a cancel mark.
 */
#include "slot/framework/win/SymbolHitParseCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"

namespace Korvane::Slot {

namespace {

constexpr const char* SPIN_ON_SPIN_DATA_SETUP = SpinProxyEvent::ON_SPIN_DATA_SETUP;

}  // namespace

// Empty because the planning runs from the message handler OnSpinDataSetup instead.
void SymbolHitParseCmd::Execute(engine::Behaviour*) {}

void SymbolHitParseCmd::ResetVariable() {
    failToMatch = false;
    symbolMatchCount = 0;
    hitSoundSetCount = 0;
}

// Counts the examined reels strictly after currentReel: {true, true, false, true, true} with
// currentReel 1 gives 2.
int32_t SymbolHitParseCmd::ReelLeft(const std::vector<bool>& checkReel, int32_t currentReel) {
    int32_t left = 0;
    for (int32_t i = currentReel + 1; i < static_cast<int32_t>(checkReel.size()); ++i)
        if (checkReel[Index(i)]) ++left;
    return left;
}

void SymbolHitParseCmd::OnSpinDataSetup() {
    if (!reelProxy) {
        SetisJobComplete(true);
        return;
    }
    reelProxy->ClearHitDictionary();
    std::shared_ptr<SymbolHitSettingCollection> collection =
        symbolHitSettingCollection ? symbolHitSettingCollection->GetInstance<SymbolHitSettingCollection>(true)
                                   : nullptr;
    // Kept as a member because the hit-sound override reads its row count. Without a data source
    // it is empty, so no reel is visited.
    screenSymbol_ = reelDataSource ? reelDataSource->screenSymbol() : std::vector<std::vector<int32_t>>();
    if (!collection) {
        if (logger) logger->LogWarning("OnSpinDataSetup: no landing settings; nothing lands");
        SetisJobComplete(true);
        return;
    }
    const bool maxTrigger = reelDataSource && reelDataSource->isMaxTrigger();
    for (const SymbolHitSetting& setting : collection->symbolHitSettings) {
        // Must run for each setting: a failToMatch left over from the previous one would cancel
        // every examined reel of this one.
        ResetVariable();
        if (setting.dontHitWhenMaxTrigger && maxTrigger) continue;
        const int32_t id = setting.symbolID;
        for (int32_t x = 0; x < static_cast<int32_t>(screenSymbol_.size()); ++x) {
            // Reels beyond the end of CheckReels count as not examined.
            if (!InRange(setting.CheckReels, x) || !setting.CheckReels[Index(x)]) continue;
            if (failToMatch) {
                reelProxy->SetHitCancelDictionary(id, x, true);
                continue;
            }
            bool matchSymbolInReel = false;
            // Runs before this reel's cells are counted, so only hits on earlier reels matter:
            // with a threshold of 2 and one hit each on reels 0 and 1, reel 2 is the first to slow
            // down.
            ParseSlowMotion(setting, x);
            for (int32_t y = 0; y < static_cast<int32_t>(screenSymbol_[Index(x)].size()); ++y)
                if (ParseSymbolHit(setting, screenSymbol_, x, y, matchSymbolInReel)) ParseHitSound(setting, x, y);
            // Runs after the cells, so the count includes this reel's own hits.
            ParseExtraSetting(setting, x);
            if (!matchSymbolInReel && setting.isSequence) {
                reelProxy->SetHitCancelDictionary(id, x, true);
                failToMatch = true;
            }
        }
    }
    SetisJobComplete(true);
}

// A wild that matches is recorded under the setting's symbolID, not under its own id.
bool SymbolHitParseCmd::ParseSymbolHit(const SymbolHitSetting& setting,
                                       const std::vector<std::vector<int32_t>>& screenSymbol, int32_t x, int32_t y,
                                       bool& matchSymbolInReel) {
    if (setting.NumberOfMaxTrigger != -1 && symbolMatchCount > setting.NumberOfMaxTrigger) return false;
    const int32_t cell = screenSymbol[Index(x)][Index(y)];
    if (cell != setting.symbolID && !(cell == setting.wildID && setting.canMatchWithWild)) return false;
    matchSymbolInReel = true;
    ++symbolMatchCount;
    // With extraSetting and NumberToPlayHitAnimation 3, the first two matches only enter the hit
    // dictionary, and the third puts the start mark on its reel.
    if (!setting.extraSetting || symbolMatchCount >= setting.NumberToPlayHitAnimation)
        reelProxy->SetHitStartDictionary(setting.symbolID, x, true);
    reelProxy->SetHitDictionary(setting.symbolID, x, y, true);
    return true;
}

void SymbolHitParseCmd::ChooseHitSound(const SymbolHitSetting& setting, int32_t x, std::string& sound,
                                       bool& overrideDamping) {
    if (setting.SamePlayIDOnAllReel) {
        sound = setting.hitPlaySound;
        overrideDamping = setting.overRideDampingSound;
        return;
    }
    // Counting from the first, hits on reels 1 and 3 take entries 0 and 1 instead of 1 and 3. An
    // index outside the list gives an empty sound.
    const int32_t from = setting.hitSoundStartFromFirst ? hitSoundSetCount : x;
    sound = InRange(setting.hitPlayIDOnReel, from) ? setting.hitPlayIDOnReel[Index(from)].hitPlaySound : std::string();
    overrideDamping = InRange(setting.hitPlayIDOnReel, x) && setting.hitPlayIDOnReel[Index(x)].overRideDampingSound;
    ++hitSoundSetCount;
}

// The index is a reel here but a cell in the per-cell subclass; one outside the chosen list is
// ignored.
void SymbolHitParseCmd::StoreHitSound(int32_t index, bool overrideDamping, const std::string& sound) {
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    std::vector<std::string>& sounds = overrideDamping ? info.dampingSounds : info.hitSounds;
    if (InRange(sounds, index)) sounds[Index(index)] = sound;
}

void SymbolHitParseCmd::ParseHitSound(const SymbolHitSetting& setting, int32_t x, int32_t) {
    std::string sound;
    bool overrideDamping = false;
    ChooseHitSound(setting, x, sound, overrideDamping);
    // A later hit on the same reel overwrites the sound.
    StoreHitSound(x, overrideDamping, sound);
}

// Flags are only ever raised here, so one qualifying setting is enough to slow a reel, and a later
// qualifying setting can replace its sound.
void SymbolHitParseCmd::ParseSlowMotion(const SymbolHitSetting& setting, int32_t x) {
    if (!setting.doSlowMotion || symbolMatchCount < setting.numberToTriggerSlowMotion) return;
    if (setting.NumberOfMaxTrigger != -1 && symbolMatchCount > setting.NumberOfMaxTrigger) return;
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    if (InRange(info.needSlowMotion, x)) info.needSlowMotion[Index(x)] = true;
    if (!InRange(info.slowMotionSounds, x)) return;
    if (setting.sameSlowMotionSoundOnAllReel)
        info.slowMotionSounds[Index(x)] = setting.slowMotionSound;
    else if (InRange(setting.slowMotionSounds, x))
        info.slowMotionSounds[Index(x)] = setting.slowMotionSounds[Index(x)];
}

void SymbolHitParseCmd::ParseExtraSetting(const SymbolHitSetting& setting, int32_t x) {
    if (!setting.extraSetting) return;
    // Each remaining reel counts as one possible match. With five examined reels and a threshold
    // of 3, no hit up to reel 2 gives 0 + 2 and cancels, while one hit gives 1 + 2 and goes on.
    if (symbolMatchCount + ReelLeft(setting.CheckReels, x) < setting.NumberToCancelAnimation) {
        reelProxy->SetHitCancelDictionary(setting.symbolID, x, true);
        failToMatch = true;
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SymbolHitParseCmd, "Korvane.Slot.SymbolHitParseCmd") {
    using Korvane::Slot::SymbolHitParseCmd;
    type.Base<Korvane::ICommand>()
        .Field("reelProxy", &SymbolHitParseCmd::reelProxy, {{"inject"}})
        .Field("reelDataSource", &SymbolHitParseCmd::reelDataSource, {{"inject"}})
        .Field("symbolHitSettingCollection", &SymbolHitParseCmd::symbolHitSettingCollection)
        .Method("OnSpinDataSetup", &SymbolHitParseCmd::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SPIN_ON_SPIN_DATA_SETUP)});
}
