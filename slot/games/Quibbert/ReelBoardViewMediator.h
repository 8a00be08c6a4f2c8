/*
 * Declares the mediator that relays free-game and base-game switches to the reel board, whose view
 * pointer comes from its base.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Quibbert/ReelBoardView.h"

namespace Korvane::Slot::Quibbert {

class ReelBoardViewMediator : public KeptViewMediator<IMediator, ReelBoardView> {
public:
    void SwitchForFreeGame();
    void SwitchForBaseGame();
};

}  // namespace Korvane::Slot::Quibbert
