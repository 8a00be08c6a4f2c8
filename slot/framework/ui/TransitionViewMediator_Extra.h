#pragma once

#include "engine/object/Ref.h"
#include "engine/runtime/OrderedMap.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/TransitionProxy.h"
#include "slot/framework/ui/TransitionView_Extra.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

// Plays the transition animation of the key in the transition model (the base one when the key
// is unset or names no animation) and clears the key once the opening has been played.
class TransitionViewMediator_Extra : public IMediator {
public:
    engine::OrderedMap<std::string, engine::Ref<TransitionView_Extra>> view_FeatureDic;
    engine::Ref<TransitionView_Extra> view_Base;
    std::shared_ptr<TransitionProxy> transitionProxy;  // injected
    std::shared_ptr<CameraProxy> cameraProxy;          // injected

    // An empty key makes the view the base animation (a later one replaces it); a key already
    // taken is reported and keeps its first view.
    void Register(TransitionView_Extra* view, const std::string& key);
    // Drops the view; the mediator leaves the bus once no animation is left.
    void Deregister(IView* view) override;

    void ShowTransition();
    void HideTransition();
    void OnShowComplete();
    void OnHideComplete();
    void RequestScreenShock(int32_t shockIndex);

private:
    TransitionView_Extra* CurrentView() const;
};

}  // namespace Korvane::Slot
