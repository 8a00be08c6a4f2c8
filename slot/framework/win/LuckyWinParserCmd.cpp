/*
 * Works out, once per spin, which reels should tease a near win. OnSpinDataSetup fetches the
 * settings and stores the screen in the proxy, whose broadcast leads to OnDataSetUp. That method
 * resets the working state, prepares per-reel counts (ways) or surviving lines (lines), and tests
 * each stage through OneReelCheck. The checks share the member round, the number of reels taken as
 * stopped, so it must be set before they run. Results gather in member arrays and are copied to
 * the proxy, then sounds are chosen and completion is broadcast.
 */
#include "slot/framework/win/LuckyWinParserCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/win/LuckyWinEvent.h"

namespace Korvane::Slot {

namespace {

constexpr const char* SPIN_ON_SPIN_DATA_SETUP = SpinProxyEvent::ON_SPIN_DATA_SETUP;

// Writes list[index] when it exists: designer arrays and the rolling record may be short.
template <class T, class V>
void SetAt(std::vector<T>& list, int32_t index, V value) {
    if (InRange(list, index)) list[Index(index)] = value;
}

}  // namespace

// Empty because the work is started by the two messages bound at the end, not by execution.
void LuckyWinParserCmd::Execute(engine::Behaviour*) {}

int32_t LuckyWinParserCmd::At(int32_t reel, int32_t row) const {
    if (!InRange(reelScreen, reel) || !InRange(reelScreen[Index(reel)], row)) return -1;
    return reelScreen[Index(reel)][Index(row)];
}

int32_t LuckyWinParserCmd::OnLine(int32_t line, int32_t reel) const {
    if (!InRange(lineTable, line) || !InRange(lineTable[Index(line)], reel)) return -1;
    return At(reel, lineTable[Index(line)][Index(reel)]);
}

bool LuckyWinParserCmd::IsWatched(const LuckyWinSetting& setting, int32_t symbol) const {
    return symbol == setting.symbolID || symbol == setting.wildSymboID;
}

// Applies only to the setting whose symbol is C1SymbolID; without a data source nothing is vetoed.
bool LuckyWinParserCmd::MaxTriggerVeto(const LuckyWinSetting& setting) const {
    return setting.symbolID == C1SymbolID && reelDataSource && reelDataSource->isMaxTrigger();
}

// The stage is also the index of the next reel to stop. Stage 3 means reels 0 to 2 have stopped:
// reel 3 slows down and the mask belongs to reel 2. The rolling record is written directly, while
// the other two arrays reach the proxy at the end of OnDataSetUp.
void LuckyWinParserCmd::SlowDown(int32_t stage) {
    if (reelProxy) SetAt(reelProxy->reelRollingInfo.needSlowMotion, stage, true);
    SetAt(needShowSlowMoation, stage, true);
    SetAt(needShowMaskReel, stage - 1, true);
}

void LuckyWinParserCmd::OnSpinDataSetup() {
    // Comes before the screen is stored, because storing it broadcasts the message that starts the
    // check, and DataReset reads these settings.
    if (luckyWinSettingCollection)
        runTimeLuckyWinSettingCollection = luckyWinSettingCollection->GetInstance<LuckyWinSettingCollection>(true);
    if (!luckyWinProxy) {
        // Without a proxy no check will be requested, so the job is closed here instead of in
        // OnDataSetUp.
        SetisJobComplete(true);
        return;
    }
    // When this is off, the check waits until other code calls SetLuckyWinScreenSymbol.
    if (useDefaultScreenSymbol)
        luckyWinProxy->SetLuckyWinScreenSymbol(reelDataSource ? reelDataSource->screenSymbol()
                                                              : std::vector<std::vector<int32_t>>());
}

void LuckyWinParserCmd::OnDataSetUp() {
    // Must run first: it loads the game type read on the next line and sizes the arrays that the
    // checks index.
    DataReset();
    const bool ways = gameType == GameType::WayGame;
    ways ? InitData_WayGame() : InitData_LineGame();
    const int32_t n = ReelCount();
    // Five reels give stages 1 to 4, with 1 + 2 + 3 + 4 = 10 calls of OneReelCheck. The last reel
    // has its own check, since nothing is left to slow down after it.
    for (int32_t r = 1; r < n; ++r) {
        round = r;
        for (int32_t i = 0; i < r; ++i) OneReelCheck(i);
    }
    round = n;
    ways ? LastReelCheck_WayGame() : LastReelCheck_LineGame();
    // Published before the completion broadcast, so listeners find the whole plan in the proxy.
    if (luckyWinProxy) {
        luckyWinProxy->LuckyWinSlowMotion_Reel = needShowSlowMoation;
        luckyWinProxy->needShowLuckyWinReel = needShowMaskReel;
        luckyWinProxy->needShowLuckySymbol = needShowLuckySymbol;
    }
    // Needs the slow-motion flags and the special hit, so it follows the last-reel check.
    SetLuckyWinSound();
    SetisJobComplete(true);
    if (listener) listener->Broadcast(LuckyWinEvent::ON_PARSER_COMPLETE);
}

void LuckyWinParserCmd::DataReset() {
    const std::shared_ptr<LuckyWinSettingCollection>& collection = runTimeLuckyWinSettingCollection;
    if (collection) {
        gameType = collection->gameType;
        luckyWinType = collection->luckyWinType;
        luckyWinSetting = collection->luckyWinSetting;
    } else {
        // With no settings every loop over them is empty, so no reel slows down; the game and win
        // types keep their previous values.
        luckyWinSetting.clear();
        if (logger) logger->LogWarning("OnDataSetUp: no near-win settings; nothing is anticipated");
    }
    reelScreen = luckyWinProxy ? luckyWinProxy->luckyWinScreenSymbol : std::vector<std::vector<int32_t>>();
    const size_t n = reelScreen.size();
    needShowLuckySymbol.assign(n, {});
    // Each stage gets a full copy of the screen's shape, and reels may differ in height. Five
    // reels of three rows make 5 x 5 x 3 flags. Stage 0 stays false because the checks begin at
    // stage 1.
    for (auto& stage : needShowLuckySymbol) {
        stage.resize(n);
        for (size_t k = 0; k < n; ++k) stage[k].assign(reelScreen[k].size(), false);
    }
    hasSpecialSymbol.assign(luckyWinSetting.size(), false);
    needShowMaskReel.assign(n, false);
    needShowSlowMoation.assign(n, false);
    round = 0;
    if (luckyWinProxy) {
        luckyWinProxy->needShowLuckySymbol.clear();
        luckyWinProxy->needShowLuckyWinReel.clear();
        // The symbol id beside this flag is not reset, so it has meaning only while the flag is
        // true.
        luckyWinProxy->Reel5SpeciaHit = false;
    }
    lineTable.clear();
    hasline.clear();
}

void LuckyWinParserCmd::OneReelCheck(int32_t reelIndex) {
    for (int32_t s = 0; s < static_cast<int32_t>(luckyWinSetting.size()); ++s) {
        const std::vector<int32_t>& gates = luckyWinSetting[Index(s)].luckyWin_Reel;
        // The gate for reel 2 is entry 3. A list too short to hold the entry closes the gate just
        // as -1 does.
        if (!InRange(gates, reelIndex + 1) || gates[Index(reelIndex + 1)] == -1) continue;
        gameType == GameType::WayGame ? OneSymbolCheck_WayGame(reelIndex, s) : OneSymbolCheck_LineGame(reelIndex, s);
    }
}

// Counts once per spin what every later stage sums or multiplies. For symbol 3 with wild 0, a reel
// showing 3, 0, 5 counts 2.
void LuckyWinParserCmd::InitData_WayGame() {
    hasSymbol.assign(luckyWinSetting.size(), std::vector<int32_t>(reelScreen.size(), 0));
    for (size_t s = 0; s < luckyWinSetting.size(); ++s)
        for (size_t k = 0; k < reelScreen.size(); ++k)
            for (int32_t symbol : reelScreen[k])
                if (IsWatched(luckyWinSetting[s], symbol)) ++hasSymbol[s][k];
}

// Looks at reels 0 to reelIndex and remembers success for later stages, which is valid because a
// longer run of reels cannot hold fewer such cells. The count is compared only on a match, so even
// a specialCount of 0 needs one cell.
bool LuckyWinParserCmd::CheckSpecialSymbol_WayGame(int32_t setting, int32_t reelIndex) {
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    int32_t count = 0;
    for (int32_t k = 0; k <= reelIndex && k < ReelCount(); ++k)
        for (int32_t symbol : reelScreen[Index(k)])
            if (symbol == s.specialSymbolID && ++count >= s.specialCount) {
                hasSpecialSymbol[Index(setting)] = true;
                return true;
            }
    return false;
}

// Adds the cells of the stopped reels: 2, 2, 3 gives 7. With needContinuous a reel without the
// symbol gives -1, so 2, 0, 3 is -1 rather than 5.
int32_t LuckyWinParserCmd::GetSymbolCount_WayGame(int32_t setting, bool needContinuous) {
    int32_t sum = 0;
    for (int32_t k = 0; k < round && k < ReelCount(); ++k) {
        const int32_t cells = hasSymbol[Index(setting)][Index(k)];
        if (cells == 0 && needContinuous) return -1;
        sum += cells;
    }
    return sum;
}

// Multiplies instead, giving the number of ways: 2, 2, 3 gives 12. With needContinuous an empty
// reel makes the product 0; otherwise it is skipped as a factor of 1, so 2, 0, 3 gives 6.
int32_t LuckyWinParserCmd::GetSymbolOdds_WayGame(int32_t setting, bool needContinuous) {
    int32_t odds = 1;
    for (int32_t k = 0; k < round && k < ReelCount(); ++k) {
        const int32_t cells = hasSymbol[Index(setting)][Index(k)];
        odds *= (cells == 0 && !needContinuous) ? 1 : cells;
    }
    return odds;
}

void LuckyWinParserCmd::OneSymbolCheck_WayGame(int32_t reelIndex, int32_t setting) {
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    if (s.SpecialSymbol && !hasSpecialSymbol[Index(setting)] && !CheckSpecialSymbol_WayGame(setting, reelIndex)) return;
    int32_t value = 0;
    if (luckyWinType == LuckyWinType::Count)
        value = GetSymbolCount_WayGame(setting, true);
    else if (luckyWinType == LuckyWinType::Odds)
        value = GetSymbolOdds_WayGame(setting, true);
    else
        return;
    if (InRange(s.luckyWin_Reel, round) && value < s.luckyWin_Reel[Index(round)]) return;
    // Tested before the cells are marked, so a vetoed ways setting neither brightens nor slows
    // anything.
    if (MaxTriggerVeto(s)) return;
    SetNeedShowLuckySymbol_WayGame(setting);
    SlowDown(round);
}

// Only turns flags on, so settings that pass at the same stage add their cells together. Reels
// still spinning are left unmarked.
void LuckyWinParserCmd::SetNeedShowLuckySymbol_WayGame(int32_t setting) {
    if (!InRange(needShowLuckySymbol, round)) return;
    auto& stage = needShowLuckySymbol[Index(round)];
    for (int32_t k = 0; k < round && k < ReelCount(); ++k)
        for (size_t y = 0; y < reelScreen[Index(k)].size(); ++y)
            if (IsWatched(luckyWinSetting[Index(setting)], reelScreen[Index(k)][y])) stage[Index(k)][y] = true;
}

// Uses the final reel whatever the reel count, and the first passing setting ends the search, so
// list order decides which symbol is reported.
void LuckyWinParserCmd::LastReelCheck_WayGame() {
    round = ReelCount();
    const int32_t last = ReelCount() - 1;
    if (last < 0) return;
    for (int32_t s = 0; s < static_cast<int32_t>(luckyWinSetting.size()); ++s) {
        const LuckyWinSetting& setting = luckyWinSetting[Index(s)];
        if (setting.Reel5SpeciaHit == -1) continue;
        const std::vector<int32_t>& cells = hasSymbol[Index(s)];
        bool pass = false;
        // The cell test matters for a threshold of 0, which a product of 0 would otherwise meet.
        if (luckyWinType == LuckyWinType::Odds)
            pass = cells[Index(last)] > 0 && GetSymbolOdds_WayGame(s, true) >= setting.Reel5SpeciaHit;
        else if (luckyWinType == LuckyWinType::Count)
            pass = last >= 1 && cells[Index(last)] > 0 && cells[Index(last - 1)] > 0 &&
                   GetSymbolCount_WayGame(s, true) >= setting.Reel5SpeciaHit;
        if (pass && luckyWinProxy) {
            luckyWinProxy->Reel5SpeciaHit = true;
            luckyWinProxy->Reel5SpeciaHitSymbolID = setting.symbolID;
            return;
        }
    }
}

void LuckyWinParserCmd::InitData_LineGame() {
    lineTable = reelDataSource ? reelDataSource->lineTable() : std::vector<std::vector<int32_t>>();
    if (lineTable.empty() && logger)
        logger->LogWarning("OnDataSetUp: this scene has no line table; no line is watched");
    UpdateNeedShowLine();
}

void LuckyWinParserCmd::UpdateNeedShowLine() {
    // Sized in full up front, because the loop holds a reference to one list while reading that of
    // the reel before.
    hasline.assign(reelScreen.size(), std::vector<std::vector<int32_t>>(luckyWinSetting.size()));
    for (int32_t k = 0; k < ReelCount(); ++k) {
        for (size_t s = 0; s < luckyWinSetting.size(); ++s) {
            const LuckyWinSetting& setting = luckyWinSetting[s];
            // A line reading 3, 0, 7 for symbol 3 with wild 0 survives reels 0 and 1 and drops out
            // at reel 2. A required special symbol keeps a line alive as well.
            auto alive = [&](int32_t line) {
                const int32_t symbol = OnLine(line, k);
                return IsWatched(setting, symbol) || (setting.SpecialSymbol && symbol == setting.specialSymbolID);
            };
            std::vector<int32_t>& lines = hasline[Index(k)][s];
            if (k == 0) {
                for (int32_t line = 0; line < static_cast<int32_t>(lineTable.size()); ++line)
                    if (alive(line)) lines.push_back(line);
            } else {
                // Only survivors of the previous reel are tested, so reels must be handled from
                // left to right.
                for (int32_t line : hasline[Index(k - 1)][s])
                    if (alive(line)) lines.push_back(line);
            }
        }
    }
}

// Counts along one line over the first reels only. Unlike the ways version, a specialCount of 0
// passes with no such symbol.
bool LuckyWinParserCmd::CheckSpecialSymbol_LineGame(int32_t setting, int32_t line, int32_t stage) {
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    int32_t count = 0;
    for (int32_t k = 0; k < stage; ++k)
        if (OnLine(line, k) == s.specialSymbolID) ++count;
    return count >= s.specialCount;
}

bool LuckyWinParserCmd::CheckSymbolOdds_LineGame(int32_t setting, int32_t reelIndex) {
    // The list for reel round - 1 holds the lines alive on every stopped reel, so calls for
    // earlier reels have nothing to add.
    if (reelIndex != round - 1 || !InRange(hasline, reelIndex)) return false;
    const LuckyWinSetting& s = luckyWinSetting[Index(setting)];
    std::vector<std::vector<bool>> marks(reelScreen.size());
    for (size_t k = 0; k < reelScreen.size(); ++k) marks[k].assign(reelScreen[k].size(), false);
    int32_t count = 0;
    for (int32_t line : hasline[Index(reelIndex)][Index(setting)]) {
        if (s.SpecialSymbol && !CheckSpecialSymbol_LineGame(setting, line, round)) continue;
        ++count;
        // Marks the line's cell on every reel, including those not yet stopped.
        for (int32_t k = 0; k < ReelCount(); ++k) {
            const int32_t row = InRange(lineTable[Index(line)], k) ? lineTable[Index(line)][Index(k)] : -1;
            if (InRange(marks[Index(k)], row)) marks[Index(k)][Index(row)] = true;
        }
    }
    if (!InRange(s.luckyWin_Reel, round) || count < s.luckyWin_Reel[Index(round)]) return false;
    // Stored only once enough lines are found, and it replaces the stage's marks, so the last
    // passing setting decides them.
    if (InRange(needShowLuckySymbol, round)) needShowLuckySymbol[Index(round)] = marks;
    return true;
}

void LuckyWinParserCmd::OneSymbolCheck_LineGame(int32_t reelIndex, int32_t setting) {
    // The figure compared is the number of surviving lines; under Count a line game slows no reel.
    if (luckyWinType != LuckyWinType::Odds) return;
    if (!CheckSymbolOdds_LineGame(setting, reelIndex)) return;
    // The bright cells stay marked even when a maximum-trigger round vetoes the slow-down.
    if (MaxTriggerVeto(luckyWinSetting[Index(setting)])) return;
    SlowDown(round);
}

void LuckyWinParserCmd::LastReelCheck_LineGame() {
    round = ReelCount();
    const int32_t last = ReelCount() - 1;
    // Also ends the check for an empty screen, where the last index is -1.
    if (!InRange(hasline, last)) return;
    for (int32_t s = 0; s < static_cast<int32_t>(luckyWinSetting.size()); ++s) {
        const LuckyWinSetting& setting = luckyWinSetting[Index(s)];
        if (setting.Reel5SpeciaHit == -1) continue;
        int32_t count = 0;
        for (int32_t line : hasline[Index(last)][Index(s)])
            if (!setting.SpecialSymbol || CheckSpecialSymbol_LineGame(s, line, round)) ++count;
        // Every passing setting writes, so the last one in the list wins.
        if (count >= setting.Reel5SpeciaHit && luckyWinProxy) {
            luckyWinProxy->Reel5SpeciaHit = true;
            luckyWinProxy->Reel5SpeciaHitSymbolID = setting.symbolID;
        }
    }
}

// Picks clips per reel from the finished plan. If reels 2, 3 and 4 of five are slow, reels 2 and 3
// get their hit sound when they show a watched symbol, while reel 4 also needs the special hit.
void LuckyWinParserCmd::SetLuckyWinSound() {
    if (!reelProxy) return;
    ReelRollingInfo& info = reelProxy->reelRollingInfo;
    const std::shared_ptr<LuckyWinSettingCollection>& collection = runTimeLuckyWinSettingCollection;
    const int32_t n = ReelCount();
    auto isSlow = [&](int32_t reel) { return InRange(needShowSlowMoation, reel) && needShowSlowMoation[Index(reel)]; };
    auto hitSound = [&](int32_t reel) {
        return collection && InRange(collection->hitSound, reel) ? collection->hitSound[Index(reel)] : std::string();
    };
    for (int32_t i = 0; i < n; ++i) {
        if (isSlow(i) && collection && InRange(collection->slowMotionSound, i) &&
            !collection->slowMotionSound[Index(i)].empty())
            SetAt(info.slowMotionSounds, i, collection->slowMotionSound[Index(i)]);
        bool shows = false;
        for (const LuckyWinSetting& setting : luckyWinSetting)
            for (int32_t symbol : reelScreen[Index(i)]) shows = shows || IsWatched(setting, symbol);
        if (!shows) continue;
        // The next reel must be slow too, so the hit sound marks a tease that goes on.
        if (i < n - 1 && isSlow(i) && isSlow(i + 1)) {
            if (!hitSound(i).empty()) SetAt(info.dampingSounds, i, hitSound(i));
        } else if (i == n - 1 && luckyWinProxy && luckyWinProxy->Reel5SpeciaHit && isSlow(i)) {
            SetAt(info.dampingSounds, i, hitSound(i));
        }
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyWinParserCmd, "Korvane.Slot.LuckyWinParserCmd") {
    using Korvane::Slot::LuckyWinParserCmd;
    using L = MessageListenerAttribute;
    // The injected members are tagged here, and the two handlers are tied to their messages; the
    // check depends on both bindings.
    type.Base<Korvane::ICommand>()
        .Field("luckyWinProxy", &LuckyWinParserCmd::luckyWinProxy, {{"inject"}})
        .Field("reelProxy", &LuckyWinParserCmd::reelProxy, {{"inject"}})
        .Field("reelDataSource", &LuckyWinParserCmd::reelDataSource, {{"inject"}})
        .Field("luckyWinSettingCollection", &LuckyWinParserCmd::luckyWinSettingCollection)
        .Field("useDefaultScreenSymbol", &LuckyWinParserCmd::useDefaultScreenSymbol)
        .Field("C1SymbolID", &LuckyWinParserCmd::C1SymbolID)
        .Method("OnSpinDataSetup", &LuckyWinParserCmd::OnSpinDataSetup, {L(Korvane::Slot::SPIN_ON_SPIN_DATA_SETUP)})
        .Method("OnDataSetUp", &LuckyWinParserCmd::OnDataSetUp, {L(Korvane::Slot::LuckyWinEvent::ON_DATA_SETUP)});
}
