/*
 * Turns the win view's requests into messages on the bus, so the view needs no link to the
 * feature's own view. It also keeps the registered win view.
 */
#include "slot/games/Drosmere/WinViewMediator_Drosmere.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/win/WinView.h"
#include "slot/games/Drosmere/FeatureEvent.h"

namespace Korvane::Slot::Drosmere {

void WinViewMediator_Drosmere::Register(IView* registered) { view = dynamic_cast<WinView*>(registered); }

void WinViewMediator_Drosmere::Deregister(IView* registered) {
    // Only the view that is kept now is let go, so a late call from an older view does not drop
    // its successor.
    if (view && view.Get() == dynamic_cast<WinView*>(registered)) view = nullptr;
}

void WinViewMediator_Drosmere::SetFeatureObjVisble(bool visible) {
    if (listener)
        listener->Broadcast(visible ? FeatureEvent::FREEGAME_OPEN_FEATUREOBJ
                                    : FeatureEvent::FREEGAME_RESPIN_CLOSE_FEATUREOBJ);
}

void WinViewMediator_Drosmere::Request32XResultEffect() {
    // In any other scene the request is dropped without a message.
    if (gameStateProxy && gameStateProxy->curScene == GameScene::Free && listener)
        listener->Broadcast(FeatureEvent::FREEGAME_REQUEST_32X_EFFECT);
}

}  // namespace Korvane::Slot::Drosmere

ENGINE_TYPE(Korvane::Slot::Drosmere::WinViewMediator_Drosmere, "Korvane.Slot.Drosmere.WinViewMediator_Drosmere") {
    type.Base<Korvane::Slot::WinViewMediator>();
}
