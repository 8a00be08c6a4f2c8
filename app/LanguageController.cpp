#include "app/LanguageController.h"

#include "app/LanguageButton.h"
#include "data/LobbyShellHooks.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

engine::MulticastDelegate<void(int32_t)>& LanguageController::OnLanguageChange() {
    static engine::MulticastDelegate<void(int32_t)> list;
    return list;
}

void LanguageController::Awake() {
    OnLanguageChange().Add(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
    _GameLanguageType = LanguageType::ENG;
    ChangeLanguage(static_cast<int32_t>(CurrentType));
}

void LanguageController::OnDestroy() {
    OnLanguageChange().Remove(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
}

// An object destroyed without its hooks (an engine reset) leaves the language list too.
LanguageController::~LanguageController() {
    OnLanguageChange().Remove(engine::Delegate<void(int32_t)>::Bind(this, &LanguageController::ChangeLanguage));
}

void LanguageController::ChangeLanguage(int32_t type) {
    CurrentType = static_cast<LanguageType>(type);
    if (_GameLanguageType == CurrentType) return;
    _GameLanguageType = CurrentType;
    for (const auto& object : LanguageButton)
        if (object)
            if (auto* button = object->GetComponent<::LanguageButton>()) button->SettingLanguage();
    for (const auto& object : LanguageButtonNGUI)
        if (object)
            if (auto* button = object->GetComponent<::LanguageButton>()) button->SettingLanguageNGUI();
}

void LanguageController::BindHooks() {
    auto& hooks = LobbyShellHooks::Instance();
    hooks.setLanguageControllerType = [](int32_t language) { CurrentType = static_cast<LanguageType>(language); };
    hooks.languageControllerOnChange = [](int32_t language) {
        // A copy: a controller destroyed by a listener leaves this dispatch intact.
        engine::MulticastDelegate<void(int32_t)> list = OnLanguageChange();
        list.Invoke(language);
    };
    hooks.setGetStringDelegate = [](std::function<std::string(int32_t)> getString) {
        GetStringDelegate = std::move(getString);
    };
}

ENGINE_TYPE(LanguageController, "LanguageController") {
    type.Base<engine::Behaviour>()
        .Field("LanguageButton", &LanguageController::LanguageButton)
        .Field("LanguageButtonNGUI", &LanguageController::LanguageButtonNGUI);
}
