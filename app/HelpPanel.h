#pragma once

#include "data/tables/LanguageType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The lobby panel that pages through the open bingo title's help.
class HelpPanel : public engine::Behaviour {
public:
    HelpPanel() = default;
    HelpPanel(const HelpPanel& other) = default;

    engine::Ref<engine::Image> HelpView;
    std::vector<std::shared_ptr<engine::Sprite>> HelpImgs;
    engine::Ref<engine::Image> ButtonClose;
    int32_t CurrentIndex = 0;
    LanguageType CurrentType = LanguageType::ENG;
    engine::Ref<engine::GameObject> UpBarMask;

    // obj[0] the help pages (HelpImages*), obj[1] the close button's sprite or none.
    void InitHelpPane(const engine::ObjectArray& obj);
    void OpenPanel();
    void OnBackHome();
    void ChangeHelpTexture(int32_t index);
    // "ButtonLeft" and "ButtonRight" page within the pages, "ButtonClose" closes.
    void ButtonClick(const std::string& ButtonName);

protected:
    void Awake() override;
};
