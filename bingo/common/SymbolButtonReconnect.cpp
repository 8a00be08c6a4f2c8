/*
 * A simpler button built directly on Behaviour, which shows its state by switching the material's
 * texture offset and reports a release to its controller. Awake must run first, because it fills
 * in the offsets DoChangePic chooses between. It takes no part in the hold timing or the
 * click-once rule of PressHoldButton.
 */
#include "bingo/common/SymbolButtonReconnect.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::SymbolButtonReconnect, "Korvane.Bingo.Common.SymbolButtonReconnect") {
    using C = Korvane::Bingo::Common::SymbolButtonReconnect;
    type.Base<Behaviour>()
        .Field("mouseDownPos", &C::mouseDownPos)
        .Field("mouseDownMat", &C::mouseDownMat)
        .Field("message", &C::message)
        .Field("buttonController", &C::buttonController)
        .Method("OnMouseDown", &C::OnMouseDown)
        .Method("OnMouseExit", &C::OnMouseExit)
        .Method("OnMouseUpAsButton", &C::OnMouseUpAsButton);
}

namespace Korvane::Bingo::Common {

void SymbolButtonReconnect::Awake() {
    if (Renderer* renderer = GetComponent<Renderer>())
        if (std::shared_ptr<Material> shared = renderer->sharedMaterial()) normalPos = shared->mainTextureOffset();
    // A pressed material overrides the scene's mouseDownPos; without one, the scene value stands.
    if (mouseDownMat) mouseDownPos = mouseDownMat->GetTextureOffset("_MainTex");
}

void SymbolButtonReconnect::DoChangePic(bool bisnormalPos) {
    Renderer* renderer = GetComponent<Renderer>();
    std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
    // A missing renderer and a missing material end the same way: a log line and an unchanged
    // look.
    if (!material) {
        Log::Info("SymbolButtonReconnect", "\"" + gameObject()->name() + "\" has no material to change");
        return;
    }
    material->SetMainTextureOffset(bisnormalPos ? normalPos : mouseDownPos);
}

void SymbolButtonReconnect::OnMouseUpAsButton() {
    DoChangePic(true);
    // The parent is looked up at each release and not stored, so a button moved under another
    // parent reports to the new one.
    Transform* controller = buttonController ? buttonController.Get() : transform()->parent();
    if (controller) controller->SendMessage("ButtonClicked", Any(message), SendMessageOptions::DontRequireReceiver);
    // Sounds even when no controller was found; without a source or clip the release is silent.
    if (AudioSource* audio = GetComponent<AudioSource>(); audio && audio->clip())
        AudioSource::PlayClipAtPoint(audio->clip(), Vector3::zero());
}

}  // namespace Korvane::Bingo::Common
