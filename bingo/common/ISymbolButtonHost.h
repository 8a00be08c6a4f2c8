#pragma once

#include <cstdint>
#include <vector>

namespace Korvane::Bingo::Common {

// What the mesh buttons ask of their title: the model's bill-validator flag and card count, and
// the auto-play menu that the auto-play and stop buttons drive, and the app's help panel.
class ISymbolButtonHost {
public:
    virtual ~ISymbolButtonHost() = default;
    virtual bool bIsBVInserting() const = 0;
    virtual int32_t iCardCount() const = 0;
    // The cards of the title's whole set, of which iCardCount are in play.
    virtual int32_t CardSet() const = 0;
    virtual bool AutoState() const = 0;
    virtual void OpenMenu() = 0;
    virtual void ClickStopButton() = 0;
    // Opens the app's help panel for the current title.
    virtual void OpenHelpPanel() = 0;
    // The denomination layout: 0 one denomination and no menu, 1 three choices, 2 five.
    virtual int32_t eumSettingDenom() const = 0;
    // One switch per denomination index 0 to 6.
    virtual std::vector<bool> ary_bSettingDenom() const = 0;
    // In hundredths (10 is 0.10).
    virtual float fCurrentDenom() const = 0;
    virtual std::vector<float> ary_fDenomSet() const = 0;
    // Whether the game takes a set-up request (bet, card count, card numbers) now: the buttons
    // that ask the model themselves ask nothing while a round runs.
    virtual bool TakesSetUpRequests() const { return true; }
    // Whether a machine lock holds the buttons' frame step too: no hardware key is read, not even
    // its release, and a buy-extra-ball button waits to re-arm until the lock goes.
    virtual bool LockHoldsButtonFrame() const { return false; }
};

}  // namespace Korvane::Bingo::Common
