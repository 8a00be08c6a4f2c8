/*
 * Spreads the spin's link data over the single reels and draws screens at rest with their texts.
 * Awake builds singleReelView_Link, and the other methods walk that list, so they reach no reel
 * before it has run. The two setup calls store data in each reel, which reads it later while
 * rolling; the UpdateSymbol overloads draw at once.
 */
#include "slot/framework/link/ReelView_Link.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/ReelViewMediator_Link.h"

namespace Korvane::Slot {

namespace {

// Returns a reference, so a reel without texts gets a static empty list that outlives the call.
const std::vector<std::string>& Row(const std::vector<std::vector<std::string>>& texts, size_t reel) {
    static const std::vector<std::string> none;
    return reel < texts.size() ? texts[reel] : none;
}

}  // namespace

void ReelView_Link::Awake() {
    ReelView::Awake();
    // The framework's reports (stops, damping, all stopped, touches) reach the link mediator.
    if (mediator_Link) mediator = mediator_Link;
    // Cleared first so that a repeated Awake does not append a second set. A plain reel still gets
    // a null entry, which keeps index i the same reel in both lists.
    singleReelView_Link.clear();
    for (const auto& reel : singleReelViews)
        singleReelView_Link.emplace_back(dynamic_cast<SingleReelView_Link*>(reel.Get()));
}

// Each reel gets the whole text table, not just its own row: in the Link scene a cell works out
// its column and row from its index.
void ReelView_Link::SetLinkData(const std::vector<int32_t>& rngInfo,
                                const std::vector<std::vector<std::string>>& linkSymbolText, bool inLinkScene) {
    for (const auto& reel : singleReelView_Link) {
        if (!reel) continue;
        reel->inLinkScene = inLinkScene;
        reel->thisRoundRng = rngInfo;
        reel->linkSymbolText = linkSymbolText;
    }
}

void ReelView_Link::SetLinkShowData(const std::vector<std::string>& symbolMultipleStrip,
                                    const std::vector<int32_t>& thisRoundMutipleRngForShow) {
    for (size_t i = 0; i < singleReelView_Link.size(); ++i) {
        const auto& reel = singleReelView_Link[i];
        if (!reel) continue;
        reel->linkSymboleMultipleStrip = symbolMultipleStrip;
        // The start index is not checked here, because GetSymbolTextForShow wraps it: 12 on a
        // strip of 10 entries begins at entry 2.
        reel->UpdateSymbolMultipleRNG(i < thisRoundMutipleRngForShow.size() ? thisRoundMutipleRngForShow[i] : 0);
    }
}

// Stops count from 1 and strip positions from 0, so stop 5 draws from position 4.
void ReelView_Link::UpdateSymbol(const std::vector<int32_t>& refreshStripPos,
                                 const std::vector<std::vector<std::string>>& screenSymbolNumber) {
    for (size_t i = 0; i < singleReelView_Link.size() && i < refreshStripPos.size(); ++i)
        if (const auto& reel = singleReelView_Link[i])
            reel->RefreshSymbolByRngWithSymbolText(refreshStripPos[i] - 1, Row(screenSymbolNumber, i));
}

void ReelView_Link::UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol,
                                 const std::vector<std::vector<std::string>>& screenSymbolNumber) {
    for (size_t i = 0; i < screenSymbol.size() && i < singleReelView_Link.size(); ++i) {
        const auto& reel = singleReelView_Link[i];
        if (!reel) continue;
        const std::vector<std::string>& texts = Row(screenSymbolNumber, i);
        for (size_t j = 0; j < screenSymbol[i].size(); ++j) {
            const int32_t code = screenSymbol[i][j];
            // Only the two value symbols (C2, C3) carry a text.
            const std::string text = (code == 2 || code == 3) && j < texts.size() ? texts[j] : std::string();
            // A jackpot code arrives here with an empty text; the reel's UpdateSymbol puts the
            // jackpot's name in.
            reel->UpdateSymbol(static_cast<int32_t>(j), code, text);
        }
    }
}

// The flag guards this route alone; a direct DoEmgStop does not look at it.
void ReelView_Link::DoEmgStopLink() {
    if (canEmgStopByTouch) DoEmgStop();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelView_Link, "Korvane.Slot.ReelView_Link") {
    using Korvane::Slot::ReelView_Link;
    type.Base<Korvane::Slot::ReelView>()
        .Field("mediator_Link", &ReelView_Link::mediator_Link, {{"inject"}})
        .Field("canEmgStopByTouch", &ReelView_Link::canEmgStopByTouch);
}
