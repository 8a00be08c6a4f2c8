/*
 * Puts the base game back in view after a free game, in a single call that reports itself complete
 * at the end. It requests the last screen of the base chain on the reels, cuts the win list down
 * to one scatter win, closes the base round, and sets the total win together with the count-up
 * sound. All its state lives in the shared proxies, and the chain is read before FinishBaseRound
 * is called.
 */
#include "slot/games/Ellowyn/ResetBaseGameScreenCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Wrapping.h"
#include "slot/games/Ellowyn/FeatureSound.h"

namespace Korvane::Slot::Ellowyn {

void ResetBaseGameScreenCmd::Execute(engine::Behaviour*) {
    const CascadeChain& chain = featureProxy->ChainOf(GameScene::Base);
    // An empty chain requests no symbol changes. Otherwise the last entry counts: with three
    // entries that is index 2.
    if (chain.Length() > 0) {
        // The chain's screens are shaped like the round's: the parse refuses any other.
        const FeatureProxy::Grid& last = chain.At(chain.Length() - 1).screenSymbol;
        for (size_t reel = 0; reel < spinProxy->screenSymbol.size() && reel < last.size(); ++reel)
            for (size_t row = 0; row < spinProxy->screenSymbol[reel].size() && row < last[reel].size(); ++row) {
                ChangeSymbolInfo info;
                // Positions are (reel, row), in the order the grids are indexed.
                info.position = {static_cast<float>(reel), static_cast<float>(row)};
                info.symbolID = last[reel][row];
                info.visible = true;
                reelProxy->RequestChangeSymbol(info);
            }
    }
    // Collected apart, because the list being read is the one replaced below.
    std::vector<WinInfo> kept;
    if (winProxy->winParseData)
        for (const WinInfo& win : winProxy->winParseData->winInfos)
            if (win.winSymbol == FeatureProxy::kScatterID) {
                // The copy is changed, not the source. The combo becomes the number of scatter
                // positions, so three positions give 3, and only the first scatter win is kept.
                kept.push_back(win);
                kept.back().winCredit = spinProxy->afterAccumulateWinWithBaseGameWin;
                kept.back().winCombo = static_cast<int32_t>(win.winSymbolPos.size());
                break;
            }
    // Without parsed data an empty set is created, so the assignment below has a target and the
    // list ends up empty.
    if (!winProxy->winParseData) winProxy->winParseData.emplace();
    winProxy->winParseData->winInfos = std::move(kept);
    // Dropped before the table is fetched below, where the scene's own one is wanted.
    scrollingProxy->SetCustomScrollingSetting(nullptr);
    featureProxy->FinishBaseRound();
    const int64_t totalBet = balanceProxy->TotalBet();
    // The multiple is widened to 64 bits before the multiplication, and an overflow wraps around.
    // A win of 1200 with multiple 3 gives 3600.
    const int64_t total =
        engine::wrapping::Mul(spinProxy->afterAccumulateWinWithBaseGameWin, int64_t{featureProxy->cardMultiple});
    // The count-up that follows shows the whole win, the free game's and the base round's.
    balanceProxy->SetWin(total);
    // The division is done on integers, so the fraction is gone before the cast: 3650 over a bet
    // of 1000 looks up 3. A bet of zero looks up 0.
    const float multiple = totalBet > 0 ? static_cast<float>(total / totalBet) : 0.0f;
    // The scene's own table: its entry is changed where it stands.
    const std::shared_ptr<WinScrollingSetting> table = scrollingProxy->scrollingSetting();
    FeatureProxy::ScrollingSetting* entry = table ? FeatureProxy::GetScrollingSetting(*table, multiple) : nullptr;
    // Entries from BigWin upwards keep the sound they have.
    if (entry && entry->winEffectType < WinScrollType::BigWin) entry->scrollingSoundName = FeatureSound::GAME_SCORING;
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ResetBaseGameScreenCmd, "Korvane.Slot.Ellowyn.ResetBaseGameScreenCmd") {
    using Korvane::Slot::Ellowyn::ResetBaseGameScreenCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &ResetBaseGameScreenCmd::spinProxy, {{"inject"}})
        .Field("reelProxy", &ResetBaseGameScreenCmd::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &ResetBaseGameScreenCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &ResetBaseGameScreenCmd::featureProxy, {{"inject"}})
        .Field("winProxy", &ResetBaseGameScreenCmd::winProxy, {{"inject"}})
        .Field("scrollingProxy", &ResetBaseGameScreenCmd::scrollingProxy, {{"inject"}})
        .Field("balanceProxy", &ResetBaseGameScreenCmd::balanceProxy, {{"inject"}});
}
