#pragma once

namespace Korvane::Bingo::Client {

// A pop-up button of the lower panel (info, denomination): open while its menu opens or shows. A
// "Click" message toggles it.
class IPopupButton {
public:
    virtual ~IPopupButton() = default;
    virtual bool bIsOpen() const = 0;
};

}  // namespace Korvane::Bingo::Client
