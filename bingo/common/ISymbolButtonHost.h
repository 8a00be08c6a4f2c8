#pragma once

#include <cstdint>

namespace Korvane::Bingo::Common {

// What the mesh buttons ask of their title: the model's bill-validator flag and card count, and
// the auto-play menu that the auto-play and stop buttons drive, and the app's help panel.
class ISymbolButtonHost {
public:
    virtual ~ISymbolButtonHost() = default;
    virtual bool bIsBVInserting() const = 0;
    virtual int32_t iCardCount() const = 0;
    virtual bool AutoState() const = 0;
    virtual void OpenMenu() = 0;
    virtual void ClickStopButton() = 0;
    // Opens the app's help panel for the current title.
    virtual void OpenHelpPanel() = 0;
};

}  // namespace Korvane::Bingo::Common
