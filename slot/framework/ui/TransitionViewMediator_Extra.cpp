/*
 * Chooses one of several registered transition animations and plays it on request. Views register
 * under a key, or as the base with an empty one; CurrentView looks up the key held in
 * transitionProxy each time a show or hide is asked for. The chosen view reports its end back
 * here, and the report is broadcast to the listener.
 */
#include "slot/framework/ui/TransitionViewMediator_Extra.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/ui/CameraEvent.h"

namespace Korvane::Slot {

void TransitionViewMediator_Extra::Register(TransitionView_Extra* registered, const std::string& key) {
    IMediator::Register(registered);
    if (key.empty()) {
        view_Base = registered;
        return;
    }
    auto found = view_FeatureDic.find(key);
    // Only a different, still existing view blocks the key. An entry whose view has gone is
    // overwritten, and the same view may register twice.
    if (found != view_FeatureDic.end() && found->second && found->second.Get() != registered) {
        engine::Log::Error("TransitionViewMediator_Extra",
                           "a second transition is registered under the key \"" + key + "\"");
        return;
    }
    view_FeatureDic.Set(key, registered);
}

void TransitionViewMediator_Extra::Deregister(IView* leaving) {
    auto* view = dynamic_cast<TransitionView_Extra*>(leaving);
    // A view of another type was never stored here, so there is nothing to drop.
    if (!view) return;
    if (view_Base.Get() == view) view_Base = nullptr;
    for (auto it = view_FeatureDic.begin(); it != view_FeatureDic.end();) {
        // Entries whose view has already gone are swept out along with the leaving one; left in
        // place, they would keep the dictionary from becoming empty. Erasing yields the next
        // iterator, so the loop advances only in the other branch.
        if (!it->second || it->second.Get() == view)
            it = view_FeatureDic.erase(it);
        else
            ++it;
    }
    if (!view_Base && view_FeatureDic.empty()) IMediator::Deregister(leaving);
}

// Falls back to the base view step by step: no proxy, no key, an empty key, an unknown key or a
// vanished view all end there. With only "bonus" registered, the key "bonus" picks that view and
// "link" picks the base. The result is null when no base is set.
TransitionView_Extra* TransitionViewMediator_Extra::CurrentView() const {
    if (transitionProxy) {
        const auto& key = transitionProxy->nextTransitionKey();
        if (key && !key->empty()) {
            auto found = view_FeatureDic.find(*key);
            if (found != view_FeatureDic.end() && found->second) return found->second;
        }
    }
    return view_Base;
}

void TransitionViewMediator_Extra::ShowTransition() {
    if (TransitionView_Extra* view = CurrentView()) view->Show();
}

void TransitionViewMediator_Extra::HideTransition() {
    if (TransitionView_Extra* view = CurrentView()) view->Hide();
    // Cleared only after Hide has started, so that closing and opening use the same animation.
    // Clearing it after Show would make the opening play on the base view.
    if (transitionProxy) transitionProxy->CleanNextTransition();
}

void TransitionViewMediator_Extra::OnShowComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_SHOW_COMPLETE);
}

void TransitionViewMediator_Extra::OnHideComplete() {
    if (listener) listener->Broadcast(TransitionEvent::ON_HIDE_COMPLETE);
}

void TransitionViewMediator_Extra::RequestScreenShock(int32_t shockIndex) {
    // The shake type is stored before the broadcast, so a listener that reads it on REQUEST_SHAKE
    // finds the new value.
    if (cameraProxy) cameraProxy->SetShakeType(shockIndex);
    if (listener) listener->Broadcast(CameraEvent::REQUEST_SHAKE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TransitionViewMediator_Extra, "Korvane.Slot.TransitionViewMediator_Extra") {
    using Korvane::Slot::TransitionEvent;
    using Korvane::Slot::TransitionViewMediator_Extra;
    type.Base<Korvane::IMediator>()
        .Field("transitionProxy", &TransitionViewMediator_Extra::transitionProxy, {{"inject"}})
        .Field("cameraProxy", &TransitionViewMediator_Extra::cameraProxy, {{"inject"}})
        .Method("ShowTransition", &TransitionViewMediator_Extra::ShowTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_SHOW)})
        .Method("HideTransition", &TransitionViewMediator_Extra::HideTransition,
                {MessageListenerAttribute(TransitionEvent::REQUEST_HIDE)});
}
