#pragma once

#include "app/LanguageController.h"
#include "engine/object/Behaviour.h"

// One label of a LanguageController: its message id. A 3-D text and a UI text keep the same state
// here, so both settings write the Text on its object.
class LanguageButton : public engine::Behaviour {
public:
    LanguageController::LanguageMessage LanguageMessage = LanguageController::LanguageMessage::automaticgames;

    void SettingLanguage();
    void SettingLanguageNGUI();
};
