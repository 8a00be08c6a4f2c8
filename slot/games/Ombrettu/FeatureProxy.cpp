/*
 * Answers questions about the current spin and keeps the feature state that the game's commands
 * and views share. The screen, rounds and wins are read live from the injected proxies; the extend
 * info and the pending kind are held here. SetCurrentRoundInfo has to run before
 * ResetWinInfoSymbolID, which takes its replacement id from the stored record.
 */
#include "slot/games/Ombrettu/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/winmodel/WinProxy.h"

namespace Korvane::Slot::Ombrettu {

// A hit has x = 2, the wild reel, so the fallback (0, 0) can't be mistaken for one. A screen with
// two reels or fewer gives the fallback too.
engine::Vector2 FeatureProxy::wildHitPos() const {
    const auto& screen = spinProxy->screenSymbol;
    if (screen.size() > static_cast<size_t>(WILD_REEL)) {
        const auto& reel = screen[static_cast<size_t>(WILD_REEL)];
        for (size_t row = 0; row < reel.size(); ++row)
            if (reel[row] == Id(SymbolID::Wild)) return {static_cast<float>(WILD_REEL), static_cast<float>(row)};
    }
    return {0, 0};
}

// Without round info the answer is false; with it, round 8 of 8 is the last.
bool FeatureProxy::IsLastRound() const {
    return spinProxy->roundInfo && spinProxy->roundInfo->totalRound == spinProxy->roundInfo->roundNumber;
}

// Tests the symbol each win names, not its cells; no parsed wins counts as no M win.
bool FeatureProxy::NoSymbolWinWithM() const {
    if (!winProxy->winParseData) return true;
    for (const WinInfo& info : winProxy->winParseData->winInfos)
        if (IsMSymbol(info.winSymbol)) return false;
    return true;
}

void FeatureProxy::SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) {
    currentFreeExtendInfo = record;
    currentFreeExtendInfo.specialFeatureIndex = 0;
}

// Rewrites id 13 in the win cells alone; the screen and each win's winSymbol stay as they are.
void FeatureProxy::ResetWinInfoSymbolID() {
    if (!winProxy->winParseData) return;
    for (WinInfo& info : winProxy->winParseData->winInfos)
        for (WinSymbolInfo& cell : info.winSymbolPos)
            if (cell.id == Id(SymbolID::Mystry)) cell.id = ChangeID();
}

// The extend info and respinAndBaseTotalWin survive the reset.
void FeatureProxy::ResetProxy() {
    freeGameType = NO_FEATURE;
    respinWinInfo.reset();
}

const std::vector<std::vector<int32_t>>& FeatureProxy::GetSymboleViewsID() const { return spinProxy->screenSymbol; }

// The match is exact, so "01" or an empty text gives none.
std::optional<int32_t> FeatureProxy::ParseKind(const std::string& extraInfo) {
    if (extraInfo == "0") return Kind(FreeGameType::respin);
    if (extraInfo == "1") return Kind(FreeGameType::freeGame);
    return std::nullopt;
}

void ReplaceSymbol(std::vector<std::vector<int32_t>>& screen, int32_t from, int32_t to) {
    for (auto& reel : screen)
        for (int32_t& id : reel)
            if (id == from) id = to;
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::FeatureProxy, "Korvane.Slot.Ombrettu.FeatureProxy") {
    using Korvane::Slot::Ombrettu::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("winProxy", &FeatureProxy::winProxy, {{"inject"}})
        .Field("reelProxy", &FeatureProxy::reelProxy, {{"inject"}});
}
