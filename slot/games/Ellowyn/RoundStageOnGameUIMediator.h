#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"

namespace Korvane::Slot::Ellowyn {

class RoundStageOnGameUIView;

// Raises the bottom bar's stage number at each stage change.
class RoundStageOnGameUIMediator : public IMediator {
public:
    engine::Ref<RoundStageOnGameUIView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ChangeRoundStageOnGameUI();
};

}  // namespace Korvane::Slot::Ellowyn
