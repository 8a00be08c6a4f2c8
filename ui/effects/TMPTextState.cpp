/*
 * Start looks up the button's and the label's components once, and Update passes them to
 * TextFollowing every frame. Visibility is carried over for any label, the pressed look only with
 * isButton set. Missing references are passed on as null, which the helpers accept.
 */
#include "ui/effects/TMPTextState.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/effects/TextFollowing.h"

using namespace engine;

ENGINE_TYPE(TMPTextState, "TMPTextState") {
    type.Base<Behaviour>()
        .Field("followTextState", &TMPTextState::followTextState)
        .Field("isButton", &TMPTextState::isButton)
        .Field("normalColor", &TMPTextState::normalColor)
        .Field("pressColor", &TMPTextState::pressColor)
        .Field("_normalMat", &TMPTextState::_normalMat)
        .Field("_pressMat", &TMPTextState::_pressMat);
}

void TMPTextState::Start() {
    _theMeshRender = GetComponent<Renderer>();
    // The material is fetched only once, so a press must show as a changed texture offset on this
    // same material.
    if (Renderer* button = _theMeshRender.Get()) _theMat = button->material();
    if (GameObject* label = followTextState.Get()) {
        _textMeshRender = label->GetComponent<Renderer>();
        _tmpText = label->GetComponent<TextMesh>();
    }
}

void TMPTextState::Update() {
    TextFollowing::followShown(_theMeshRender.Get(), _textMeshRender.Get());
    if (isButton)
        TextFollowing::followPressed(_theMat.get(), _tmpText.Get(), _textMeshRender.Get(), {normalColor, _normalMat},
                                     {pressColor, _pressMat});
}
