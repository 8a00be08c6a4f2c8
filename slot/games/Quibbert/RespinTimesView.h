#pragma once

#include "slot/framework/link/LinkRespinTimesView.h"

#include <memory>

namespace Korvane::Slot::Quibbert {

class RespinTimesMediator;

// The respin counter: the hold-and-spin counter's panel and states.
class RespinTimesView : public LinkRespinTimesView {
public:
    std::shared_ptr<RespinTimesMediator> respinMediator;  // injected

    // This counter has no collect board behind it: its exit only plays, nothing waits for it.
    void HidePanel();

protected:
    void OnEnable() override;
};

}  // namespace Korvane::Slot::Quibbert
