#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/games/Quibbert/ReelBoardView.h"

namespace Korvane::Slot::Quibbert {

class ReelBoardViewMediator : public IMediator {
public:
    engine::Ref<ReelBoardView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void SwitchForFreeGame();
    void SwitchForBaseGame();
};

}  // namespace Korvane::Slot::Quibbert
