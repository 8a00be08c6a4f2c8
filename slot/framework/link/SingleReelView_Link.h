#pragma once

#include "engine/render/Sprite.h"
#include "slot/framework/reels/SingleReelView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// A reel of a game with the feature (or, in the Link scene, one cell of its grid): value symbols
// carry a value text. While rolling, those passing by show the shown-value strip; those that will
// come to rest show the spin's own texts. Texts and indexes past what the spin gave are none.
class SingleReelView_Link : public SingleReelView {
public:
    bool isSingleEmgStop = false;                           // the stop request releases one column, it hurries nothing
    std::vector<std::shared_ptr<engine::Sprite>> jpSprite;  // Grand, Major, Minor, Mini
    std::vector<std::string> linkSymboleMultipleStrip;
    std::optional<std::vector<int32_t>> thisRoundRng;      // the spin's stops, counted from 1
    std::vector<std::vector<std::string>> linkSymbolText;  // [reel][row]
    bool inLinkScene = false;
    int32_t currentMultipleRng = 0;

    SingleReelView_Link() = default;
    SingleReelView_Link(const SingleReelView_Link&) = default;

    // Every value symbol shows a placeholder, a whole number from 80 to 799.
    void RefreshSymbolByRng(int32_t stripPos) override;
    void RefreshSymbolByRngWithSymbolText(int32_t stripPos, const std::vector<std::string>& symbolText);
    using SingleReelView::UpdateSymbol;
    void UpdateSymbol(SymbolView* view, int32_t symbolID, const std::string& linkNum);
    // One row of a screen: a jackpot code is drawn as symbol 2 with its name.
    void UpdateSymbol(int32_t index, int32_t symbolID, const std::string& symbolNumber);
    std::shared_ptr<engine::Sprite> GetJpSprite(const std::string& text) const;
    void ShowSymbol();
    void HideLinkSymbol();
    void UpdateSymbolMultipleRNG(int32_t rng) { currentMultipleRng = rng; }
    std::string GetSymbolText(int32_t reelIndex, int32_t symbolPos, bool passJP);
    // The next shown value; with passJP the jackpot names are passed over.
    std::string GetSymbolTextForShow(bool passJP);
    void DoReset() override;
    void DoEmgStop() override;

protected:
    void DrawEnteringSymbol(SymbolView* top, int32_t symbolID) override;

private:
    const SymbolSetting* SettingOf(int32_t symbolID) const;
};

}  // namespace Korvane::Slot
