/*
 * Drives two labels on one button by the name of the button's current texture. Start caches the
 * renderers, text meshes and button material. Update carries the button's visibility to the first
 * label and, with isButton set, asks CheckButtonType which label applies, activates it,
 * deactivates the other and lets TextFollowing style the active one.
 */
#include "ui/effects/TMPTextStateForAutoStop.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/effects/TextFollowing.h"

using namespace engine;

ENGINE_TYPE(TMPTextStateForAutoStop, "TMPTextStateForAutoStop") {
    using T = TMPTextStateForAutoStop;
    type.Base<Behaviour>()
        .Field("followTextState1", &T::followTextState1)
        .Field("followTextState2", &T::followTextState2)
        .Field("isButton", &T::isButton)
        .Field("normalColor1", &T::normalColor1)
        .Field("pressColor1", &T::pressColor1)
        .Field("_normalMat1", &T::_normalMat1)
        .Field("_pressMat1", &T::_pressMat1)
        .Field("normalColor2", &T::normalColor2)
        .Field("pressColor2", &T::pressColor2)
        .Field("_normalMat2", &T::_normalMat2)
        .Field("_pressMat2", &T::_pressMat2);
}

// Copies the configured references, colours and materials only. The cached components and
// buttonType_ start empty, so that the copy's own Start finds its own renderer and material rather
// than keeping those of the source.
TMPTextStateForAutoStop::TMPTextStateForAutoStop(const TMPTextStateForAutoStop& other)
    : Behaviour(other),
      followTextState1(other.followTextState1),
      followTextState2(other.followTextState2),
      isButton(other.isButton),
      normalColor1(other.normalColor1),
      pressColor1(other.pressColor1),
      _normalMat1(other._normalMat1),
      _pressMat1(other._pressMat1),
      normalColor2(other.normalColor2),
      pressColor2(other.pressColor2),
      _normalMat2(other._normalMat2),
      _pressMat2(other._pressMat2) {}

void TMPTextStateForAutoStop::Start() {
    _theMeshRender = GetComponent<Renderer>();
    if (Renderer* button = _theMeshRender.Get()) _theMat = button->material();
    if (GameObject* label = followTextState1.Get()) {
        _textMeshRender1 = label->GetComponent<Renderer>();
        _tmpText1 = label->GetComponent<TextMesh>();
    }
    // Either label may be left unset; its cached references then stay empty, and Update skips it.
    if (GameObject* label = followTextState2.Get()) {
        _textMeshRender2 = label->GetComponent<Renderer>();
        _tmpText2 = label->GetComponent<TextMesh>();
    }
}

int32_t TMPTextStateForAutoStop::CheckButtonType() const {
    // A missing material or texture yields an empty name, which matches neither button and ends in
    // the logged 0. The match is exact and case-sensitive, so renaming a texture asset means
    // changing the name here as well.
    const std::shared_ptr<Texture2D> texture = _theMat ? _theMat->mainTexture() : nullptr;
    const std::string name = texture ? texture->name : std::string();
    if (name == "Button_Auto") return 1;
    if (name == "Button_Stop") return 2;
    DebugEx::LogError("找不到Button_Auto或Button_Stop圖檔");
    return 0;
}

void TMPTextStateForAutoStop::Update() {
    TextFollowing::followShown(_theMeshRender.Get(), _textMeshRender1.Get());
    if (!isButton) return;
    buttonType_ = CheckButtonType();
    // An unrecognised texture leaves both labels as they were. Without this return, 0 would make
    // autoShown false and bring up the stop label.
    if (buttonType_ == 0) return;
    const bool autoShown = buttonType_ == 1;
    if (GameObject* label = followTextState1.Get()) label->SetActive(autoShown);
    if (GameObject* label = followTextState2.Get()) label->SetActive(!autoShown);
    // For "Button_Stop" the type is 2 and autoShown is false: label 1 goes off, label 2 comes on
    // and takes normalColor2 or pressColor2. The inactive label keeps its old look until its turn
    // comes, when it is styled in the same Update that activates it.
    if (autoShown)
        TextFollowing::followPressed(_theMat.get(), _tmpText1.Get(), _textMeshRender1.Get(),
                                     {normalColor1, _normalMat1}, {pressColor1, _pressMat1});
    else
        TextFollowing::followPressed(_theMat.get(), _tmpText2.Get(), _textMeshRender2.Get(),
                                     {normalColor2, _normalMat2}, {pressColor2, _pressMat2});
}
