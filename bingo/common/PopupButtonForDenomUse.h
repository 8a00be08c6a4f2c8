#pragma once

#include "bingo/common/SymbolButton.h"
#include "engine/anim/Animation.h"

namespace Korvane::Bingo::Common {

// The denomination button: opens and closes its menu of denomination entries ("Root" for three
// choices, "Root2" for five) and shows the current denomination's face.
class PopupButtonForDenomUse : public SymbolButton {
public:
    engine::Ref<engine::Animation> subButtonsRoot;
    engine::Ref<engine::Animation> sunButtonsRoot2;
    bool open = false;
    bool m_bIsOpen = false;
    bool mouseEnter = false;
    ButtonMessage lastSubButton = ButtonMessage::SubButton1;
    std::shared_ptr<engine::Texture2D> m_Denom01;
    std::shared_ptr<engine::Texture2D> m_Denom025;
    std::shared_ptr<engine::Texture2D> m_Denom050;
    std::shared_ptr<engine::Texture2D> m_Denom1;
    std::shared_ptr<engine::Texture2D> m_Denom2;
    std::shared_ptr<engine::Texture2D> m_Denom5;
    std::shared_ptr<engine::Texture2D> m_Denom10;

    PopupButtonForDenomUse() = default;
    PopupButtonForDenomUse(const PopupButtonForDenomUse& other) = default;

    bool bIsOpen() const { return m_bIsOpen; }
    void OnMouseUpAsButton() override;
    void Click() override;
    void ButtonClicked(ButtonMessage m);
    void SettingDenom();
    void Test();
    void ChildEnter(bool entered) { mouseEnter = entered; }
    void Opened() { open = true; }
    void Closed() { open = false; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Texture2D> FaceOfIndex(int32_t index) const;
};

// An entry of the denomination menu, carrying its denomination.
class SymbolPopupSubButtonForDenom : public SymbolButton {
public:
    engine::Ref<engine::Transform> buttonParent;
    float m_fDenomValue = 0.0f;

    SymbolPopupSubButtonForDenom() = default;
    SymbolPopupSubButtonForDenom(const SymbolPopupSubButtonForDenom& other) = default;

    float SetDenomValue() const { return m_fDenomValue; }
    void SetSetDenomValue(float value) { m_fDenomValue = value; }
    void OnMouseUpAsButton() override;
    void Click() override;
    void OnMouseEnter();
    void OnMouseExit() override;

protected:
    void Update() override {}
};

}  // namespace Korvane::Bingo::Common
