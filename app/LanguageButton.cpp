/*
 * Looks up the text of one message id through LanguageController's static lookup and writes it to
 * the Text on the same object; an object without a Text is left alone.
 */
#include "app/LanguageButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

void LanguageButton::SettingLanguage() {
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        text->SetText(LanguageController::GetString(static_cast<int32_t>(LanguageMessage)));
}

void LanguageButton::SettingLanguageNGUI() { SettingLanguage(); }

ENGINE_TYPE(LanguageButton, "LanguageButton") {
    type.Base<engine::Behaviour>().Field("LanguageMessage", &LanguageButton::LanguageMessage);
}
