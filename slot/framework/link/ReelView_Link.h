#pragma once

#include "slot/framework/link/SingleReelView_Link.h"
#include "slot/framework/reels/ReelView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class ReelViewMediator_Link;

// The reels of a game with the feature: hands each value-capable reel the spin's stops and texts
// and the shown-value strip, and draws screens with their value texts.
class ReelView_Link : public ReelView {
public:
    std::shared_ptr<ReelViewMediator_Link> mediator_Link;               // injected; reports go to it
    std::vector<engine::Ref<SingleReelView_Link>> singleReelView_Link;  // per single reel; none for a plain one
    bool canEmgStopByTouch = true;

    ReelView_Link() = default;
    ReelView_Link(const ReelView_Link&) = default;

    virtual void SetLinkData(const std::vector<int32_t>& rngInfo,
                             const std::vector<std::vector<std::string>>& linkSymbolText, bool inLinkScene);
    // Reel i starts its shown values at entry i of the start indices; a reel without one at 0.
    virtual void SetLinkShowData(const std::vector<std::string>& symbolMultipleStrip,
                                 const std::vector<int32_t>& thisRoundMutipleRngForShow);
    using ReelView::UpdateSymbol;
    void UpdateSymbol(const std::vector<int32_t>& refreshStripPos,
                      const std::vector<std::vector<std::string>>& screenSymbolNumber);
    void UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol,
                      const std::vector<std::vector<std::string>>& screenSymbolNumber);
    void SetEmgStopByTouch(bool on) { canEmgStopByTouch = on; }
    void DoEmgStopLink();
    void OnLinkReelTouch() { OnTouch(); }

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot
