#pragma once

#include "bingo/common/PopupButtonBase.h"
#include "bingo/common/PopupSubButtonBase.h"

namespace Korvane::Bingo::Common {

// The denomination button: opens and closes its menu of denomination entries ("Root" for three
// choices, "Root2" for five) and shows the current denomination's face.
class PopupButtonForDenomUse : public PopupButtonBase {
public:
    engine::Ref<engine::Animation> sunButtonsRoot2;
    // The click sound is handed up to the panel ("PlayAudio") rather than played on the button.
    bool clickSoundUpwards = false;
    std::shared_ptr<engine::Texture2D> m_Denom01;
    std::shared_ptr<engine::Texture2D> m_Denom025;
    std::shared_ptr<engine::Texture2D> m_Denom050;
    std::shared_ptr<engine::Texture2D> m_Denom1;
    std::shared_ptr<engine::Texture2D> m_Denom2;
    std::shared_ptr<engine::Texture2D> m_Denom5;
    std::shared_ptr<engine::Texture2D> m_Denom10;

    PopupButtonForDenomUse() = default;
    PopupButtonForDenomUse(const PopupButtonForDenomUse& other) = default;

    void OnMouseUpAsButton() override;
    void Click() override;
    void ButtonClicked(ButtonMessage m);
    void SettingDenom();
    void Test();
    // The face of the denomination table's entry r_iIndex (0 to 6), and of a denomination value.
    std::shared_ptr<engine::Texture2D> SelectMaterial(int32_t r_iIndex) const;
    std::shared_ptr<engine::Texture2D> SelectForCurrentMaterial(int32_t r_iDenom) const;

protected:
    void Start() override;

private:
    // The host's denomination layout: 0 a single denomination, 1 three choices, 2 five.
    int32_t Preset() const;
    static void ShowEntries(const engine::Animation& root, bool shown);
};

// An entry of the denomination menu, carrying its denomination.
class SymbolPopupSubButtonForDenom : public PopupSubButtonBase {
public:
    float m_fDenomValue = 0.0f;

    SymbolPopupSubButtonForDenom() = default;
    SymbolPopupSubButtonForDenom(const SymbolPopupSubButtonForDenom& other) = default;

    float SetDenomValue() const { return m_fDenomValue; }
    void SetSetDenomValue(float value) { m_fDenomValue = value; }
    void Click() override;
};

}  // namespace Korvane::Bingo::Common
