/*
 * Declares the free board view whose extra entry point takes a ready-made label along with the win
 * credit.
 */
#pragma once

#include "slot/framework/ui/FreeBoardView.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot::Crullen {

class CrullenFreeBoardView : public FreeBoardView {
public:
    CrullenFreeBoardView() = default;
    CrullenFreeBoardView(const CrullenFreeBoardView&) = default;

    void ShowCompleteBoard_Crullen(const std::string& label, int64_t winCredit);
};

}  // namespace Korvane::Slot::Crullen
