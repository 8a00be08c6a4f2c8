/*
 * Keeps a feature scene's cameras switched off and registers them with the camera mediator while
 * the view is enabled. Awake injects the mediator and disables cameras and fits before OnEnable
 * uses them.
 */
#include "slot/framework/ui/SubGameCameraView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/GameCameraMediator.h"

namespace Korvane::Slot {

void SubGameCameraView::Awake() {
    Injector::Inject(this);
    for (engine::Camera* camera : {gameCam.Get(), bgCam.Get(), uiCam.Get()})
        if (camera) camera->SetEnabled(false);
    // The fit components are disabled too, so they do no work of their own; OnEnable calls Fit
    // directly, which a disabled component still allows.
    for (CameraFit* fit : {gameCamFit.Get(), bgCamFit.Get(), uiCamFit.Get()})
        if (fit) fit->SetEnabled(false);
}

void SubGameCameraView::OnEnable() {
    // Fitting comes before registering, so the mediator receives cameras that are already
    // adjusted.
    for (CameraFit* fit : {gameCamFit.Get(), bgCamFit.Get(), uiCamFit.Get()})
        if (fit) fit->Fit();
    if (mediator) mediator->Register(this);
}

void SubGameCameraView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SubGameCameraView, "Korvane.Slot.SubGameCameraView") {
    using Korvane::Slot::SubGameCameraView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("gameCam", &SubGameCameraView::gameCam)
        .Field("bgCam", &SubGameCameraView::bgCam)
        .Field("uiCam", &SubGameCameraView::uiCam)
        .Field("gameCamFit", &SubGameCameraView::gameCamFit)
        .Field("bgCamFit", &SubGameCameraView::bgCamFit)
        .Field("uiCamFit", &SubGameCameraView::uiCamFit)
        .Field("mediator", &SubGameCameraView::mediator, {{"inject"}});
}
