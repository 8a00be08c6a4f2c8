#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Wexalon/SymbolPositions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Slot::Wexalon {

class WildMultiplierViewMediator;

// The base game's wild multiplier: one symbol moved onto the first wild of the screen, playing the
// multiplier's clip.
class WildMultiplierView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<WildMultiplierViewMediator> mediator;  // injected
    SymbolPositions symbolPosition;                        // [reel][row]
    engine::Ref<SymbolView> symbol;

    void SetUpSymbolPosition(const SymbolPositions& table) { symbolPosition = table; }
    // Shows the clip at that cell and reports to the mediator when it ends.
    void ShowMultiplier(std::pair<int32_t, int32_t> cell, const std::string& clip);
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string shownClip_;  // the clip playing, for the console
};

}  // namespace Korvane::Slot::Wexalon
