/*
 * Handles the base scene's part of a respin at both ends. On the trigger it holds back the
 * complete notice for a pause if the spin has a win, and when the scene is entered again after a
 * winning respin it shows the looping wild. The next roll of the reels hides that wild.
 */
#include "slot/games/Ombrettu/Slot82_RespinBaseViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ombrettu/Slot82_RespinView.h"

namespace {

using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;
using Korvane::Slot::ReelEvent;

}  // namespace

namespace Korvane::Slot::Ombrettu {

void Slot82_RespinBaseViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    // All conditions must hold: the player comes from the free scene, the feature was a respin and
    // its total is not 0. The result may be null, so it is tested before its total is read.
    if (view && view->extendWild && gameStateProxy->preScene == GameScene::Free &&
        featureProxy->freeGameType == Kind(FreeGameType::respin) && free && free->freeGameTotalWin != 0) {
        view->extendWild->gameObject()->SetActive(true);
        view->extendWild->PlayAnimation(ClipName(RespinClipName::Base_SymbolWWEXLoop), 0);
    }
}

void Slot82_RespinBaseViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    // The pause would otherwise still send its notice after the view has left.
    if (wait_) wait_.Kill();
    ForgetView(view, leaving);
}

void Slot82_RespinBaseViewMediator::OnRespinTrigger() {
    const auto complete = [this] {
        if (listener) listener->Broadcast(FeatureEvent::ON_RESPIN_TRIGGER_COMPLETE);
    };
    // Without a win or a view there is nothing to wait for, so the notice goes out within this
    // call.
    if (!winProxy->haveWin || !view) return complete();
    wait_ = engine::Tweens::DelayedCall(view->respinWaitforScene, complete);
}

void Slot82_RespinBaseViewMediator::HideWildExtend() {
    if (!view || !view->extendWild) return;
    // Stopped while the object is still active, then hidden. This runs on every roll, including
    // those where the wild was not shown.
    view->extendWild->StopAnimation();
    view->extendWild->gameObject()->SetActive(false);
}

}  // namespace Korvane::Slot::Ombrettu

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinBaseViewMediator,
            "Korvane.Slot.Ombrettu.Slot82_RespinBaseViewMediator") {
    using M = O::Slot82_RespinBaseViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnRespinTrigger", &M::OnRespinTrigger, {L(O::FeatureEvent::ON_RESPIN_TRIGGER)})
        .Method("HideWildExtend", &M::HideWildExtend, {L(ReelEvent::ON_REEL_START_ROLLING)});
}
