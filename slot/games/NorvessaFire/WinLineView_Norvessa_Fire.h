#pragma once

#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"

#include <string>
#include <vector>

namespace Korvane::Slot::Norvessa_Fire {

class WinViewMediator_Norvessa_Fire;

// The game's line-win view: a multiplier wild's winning cells are drawn with the picture of its
// multiplier, and the badges go as the wins show. The console names the wins a multiplier raised.
class WinLineView_Norvessa_Fire : public WinLineView, public IConsoleLines {
public:
    static constexpr int32_t kMultiplierPictureBase = 12;  // x1 is drawn as 13, x2 as 14, x3 as 15

    WinLineView_Norvessa_Fire() = default;
    WinLineView_Norvessa_Fire(const WinLineView_Norvessa_Fire&) = default;

    void ShowWin(const WinParseData& winParseData) override;
    // Every winning cell of a multiplier wild takes the picture of its multiplier.
    static void DrawMultiplierWilds(WinParseData& data, const std::vector<WildFeature>& wilds);
    // "wild multiplier: x2 raises line 2, line 6": the line wins through a wild whose multiplier
    // is above 1, for each multiplier.
    static std::vector<std::string> RaisedWins(const std::vector<WinInfo>& wins, const std::vector<WildFeature>& wilds);
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

private:
    // The mediator the game's scene binds in the framework's place.
    WinViewMediator_Norvessa_Fire* FireMediator() const;
};

}  // namespace Korvane::Slot::Norvessa_Fire
