#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Yestrin/FreeBoardReelHandler.h"

namespace Korvane::Slot::Yestrin {

// Turns the free-game boards' messages, and the transition's, into the reel handler's requests.
class FreeBoardReelHandlerMediator : public KeptViewMediator<IMediator, FreeBoardReelHandler> {
public:
    void OnRequestStartBoard();
    void OnRequestRetriggerBoard();
    void OnRequestCompleteBoard();
    void OnStartBoardComplete();
    void OnRetriggerBoardComplete();
    void OnCompleteBoardComplete();
    void OnTransitionShowComplete();
};

}  // namespace Korvane::Slot::Yestrin
