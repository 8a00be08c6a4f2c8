/*
 * Overrides the big-win scrolling settings with the values held in the lobby data. Execute, tagged
 * for the Init state, patches the base game and free game settings separately and completes the
 * job whether or not anything was replaced. SetDummyScrollingSetting fills the same lobby field
 * with fixed rows, so it can affect an Execute only if it runs before it.
 */
#include "slot/framework/win/WinScrollSettingParserCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "ui/widgets/ScrollingDataCollection.h"

namespace Korvane::Slot {

void WinScrollSettingParserCmd::Execute(engine::Behaviour*) {
    const auto& lobby = slotAgentProxy->LobbyToGameData().scrollingData;
    if (lobby) {
        // Patch returns null when the asset or its rows are absent, and the runtime setting then
        // keeps its earlier value.
        if (auto patched = Patch(baseGameWinScrollingSetting, lobby->baseGameScrollingData))
            runtimeBaseGameWinScrollingSetting = std::move(patched);
        if (auto patched = Patch(freeGameWinScrollingSetting, lobby->freeGameScrollingData))
            runtimeFreeGameWinScrollingSetting = std::move(patched);
    }
    SetisJobComplete(true);
}

// Every matching row is applied in turn, so of several rows for one level the last one stands.
std::shared_ptr<WinScrollingSetting> WinScrollSettingParserCmd::Patch(
    const std::shared_ptr<WinScrollingSetting>& asset, const std::optional<std::vector<ScrollingData>>& rows) {
    if (!asset || !rows) return nullptr;
    std::shared_ptr<WinScrollingSetting> shared = asset->GetInstance<WinScrollingSetting>(true);
    for (WinScrollingSetting::ScrollingSetting& level : shared->settings) {
        // Without this skip, a row whose scroll type is None would match every level of type None
        // and overwrite it.
        if (level.winEffectType == WinScrollType::None) continue;
        for (const ScrollingData& row : *rows) {
            // A level that no row names keeps the values the instance came with.
            if (row.winScrollType != level.winEffectType) continue;
            level.multiple = row.multiple;
            level.saveToHonorWall = row.saveToHonorWall;
        }
    }
    return shared;
}

void WinScrollSettingParserCmd::SetDummyScrollingSetting() {
    ScrollingDataCollection rows;
    // Run through Patch, the second row gives a BigWin level a multiple of 2 and turns its
    // honour-wall flag on.
    rows.baseGameScrollingData = std::vector<ScrollingData>{
        {1, false, WinScrollType::Amazing, WinEmitterType::None},
        {2, true, WinScrollType::BigWin, WinEmitterType::None},
        {3, true, WinScrollType::MegaWin, WinEmitterType::None},
        {4, true, WinScrollType::SuperWin, WinEmitterType::None},
        {5, true, WinScrollType::KorvaneWin, WinEmitterType::None},
    };
    rows.freeGameScrollingData = std::vector<ScrollingData>{
        {1, true, WinScrollType::None, WinEmitterType::Level_1},
        {2, true, WinScrollType::None, WinEmitterType::Level_2},
        {3, true, WinScrollType::None, WinEmitterType::Level_3},
        {4, true, WinScrollType::None, WinEmitterType::Level_4},
    };
    // Replaces whatever scrolling data was there, both row lists at once.
    slotAgentProxy->LobbyToGameData().scrollingData = std::move(rows);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinScrollSettingParserCmd, "Korvane.Slot.WinScrollSettingParserCmd") {
    using Korvane::Slot::WinScrollSettingParserCmd;
    type.Base<Korvane::ICommand>()
        .Field("baseGameWinScrollingSetting", &WinScrollSettingParserCmd::baseGameWinScrollingSetting)
        .Field("freeGameWinScrollingSetting", &WinScrollSettingParserCmd::freeGameWinScrollingSetting)
        .Field("slotAgentProxy", &WinScrollSettingParserCmd::slotAgentProxy, {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<WinScrollSettingParserCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Init));
}
