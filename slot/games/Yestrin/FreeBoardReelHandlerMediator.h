#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Yestrin/FreeBoardReelHandler.h"

namespace Korvane::Slot::Yestrin {

// Turns the free-game boards' messages, and the transition's, into the reel handler's requests.
class FreeBoardReelHandlerMediator : public IMediator {
public:
    engine::Ref<FreeBoardReelHandler> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void OnRequestStartBoard();
    void OnRequestRetriggerBoard();
    void OnRequestCompleteBoard();
    void OnStartBoardComplete();
    void OnRetriggerBoardComplete();
    void OnCompleteBoardComplete();
    void OnTransitionShowComplete();
};

}  // namespace Korvane::Slot::Yestrin
