#pragma once

#include "slot/framework/win/SpinBGMViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// The spin music also plays while the cells shatter and the wins cycle, and fades when a
// clearing ends; it stays silent while the round's first win is the scatter trigger's.
class SpinBGMMediator_Ellowyn : public SpinBGMViewMediator {
public:
    std::shared_ptr<WinProxy> winProxy;  // injected

    void OnStepStart() { RequestPlayBGM(); }
    void OnStepEnd() { RequestFadeOutBGM(); }

protected:
    bool CanPlayBGM() const override;
};

}  // namespace Korvane::Slot::Ellowyn
