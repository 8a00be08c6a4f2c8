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

namespace Korvane::Bingo::Client {

// The paged help view in three languages on a user-interface image; the English page count
// bounds every language.
class HelpButtonController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Camera;
    engine::Ref<engine::Image> HelpView;
    std::vector<std::shared_ptr<engine::Sprite>> EnglishHelp, SpanishHelp, PortugueseHelp;
    int32_t CurrentIndex = 0;
    LanguageType CurrentType = LanguageType::ENG;
    engine::Ref<engine::GameObject> UpBarMask;

    HelpButtonController() = default;
    HelpButtonController(const HelpButtonController& other) = default;

    void OpenGameHelpView();
    void ButtonClick(const std::string& ButtonName);
    void ChangeHelpTexture(int32_t index);
};

// A button of the help view; its object's name says what it does.
class HelpButton : public engine::Behaviour {
public:
    void Click();
};

}  // namespace Korvane::Bingo::Client
