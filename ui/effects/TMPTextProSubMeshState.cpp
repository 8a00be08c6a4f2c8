/*
 * Compares the label's visibility and text with the values remembered from earlier frames, and
 * switches the child mesh renderers only when one of them differs. Awake sets both visibility
 * flags alike, so the first Update sees a change only if the label was switched in between.
 */
#include "ui/effects/TMPTextProSubMeshState.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

ENGINE_TYPE(TMPTextProSubMeshState, "TMPTextProSubMeshState") {
    type.Base<Behaviour>()
        .Field("currentMeshRenderer", &TMPTextProSubMeshState::currentMeshRenderer)
        .Field("_isMeshRenderer", &TMPTextProSubMeshState::_isMeshRenderer)
        .Field("CurrentTMPString", &TMPTextProSubMeshState::CurrentTMPString)
        .Field("_TMPString", &TMPTextProSubMeshState::_TMPString);
}

bool TMPTextProSubMeshState::labelShown() const {
    // A label without a mesh renderer counts as hidden.
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    return renderer && renderer->enabled();
}

void TMPTextProSubMeshState::switchMeshes(bool shown) {
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
}

void TMPTextProSubMeshState::Awake() {
    currentMeshRenderer = labelShown();
    _isMeshRenderer = currentMeshRenderer;
}

void TMPTextProSubMeshState::Update() {
    currentMeshRenderer = labelShown();
    // This test comes before the new text is read below: a change from "A" to "B" is stored in one
    // frame and acted on in the next. Reading the text first would lose that one-frame wait.
    if (CurrentTMPString != _TMPString) {
        switchMeshes(currentMeshRenderer);
        _TMPString = CurrentTMPString;
    }
    if (const TextMesh* label = GetComponent<TextMesh>()) CurrentTMPString = label->text;
    if (currentMeshRenderer != _isMeshRenderer) {
        switchMeshes(currentMeshRenderer);
        _isMeshRenderer = currentMeshRenderer;
    }
}
