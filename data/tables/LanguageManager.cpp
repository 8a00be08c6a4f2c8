/*
 * Keeps the current language in step between a static field, the stored preference and the lobby's
 * hooks. Initialize picks the start language and SetLanguage switches it; both pass the number to
 * the controller hook, and SetLanguage also notifies the event channel and the change hooks.
 * GetString reads the Ui sheet, whose rows choose their column by the static field, so a switch
 * takes effect on the next lookup.
 */
#include "data/tables/LanguageManager.h"

#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/LobbyShellHooks.h"
#include "engine/device/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

constexpr const char* kPlayerLanguageKey = "PlayerLanguage";

// Mirrors the numbers of LanguageType, 1 (ENG) to 5 (TCH); a language added there must widen this
// range, or its stored choice is dropped at the next start.
bool IsLanguage(int32_t value) { return value >= 1 && value <= 5; }

}  // namespace

int32_t LanguageManager::PlayerLanguage() { return engine::PlayerPrefs::GetInt(kPlayerLanguageKey, 0); }

void LanguageManager::SetPlayerLanguage(int32_t value) { engine::PlayerPrefs::SetInt(kPlayerLanguageKey, value); }

// PLI is not among the results, so no device starts in it by default.
LanguageType LanguageManager::SwitchSystemLanguage() {
    switch (engine::DeviceInfo::systemLanguage()) {
        case engine::SystemLanguage::ChineseTraditional: return LanguageType::TCH;
        case engine::SystemLanguage::Portuguese: return LanguageType::POR;
        case engine::SystemLanguage::Spanish: return LanguageType::SPA;
        default: return LanguageType::ENG;  // English, unidentified and every other language
    }
}

void LanguageManager::Initialize() {
    auto& hooks = LobbyShellHooks::Instance();
    if (!_getString) _getString = [](int32_t id) { return GetString(id); };
    if (hooks.setGetStringDelegate) hooks.setGetStringDelegate(_getString);
    const int32_t stored = PlayerLanguage();
    // A stored 9 is treated like a missing value: the device language is used and written back.
    // From then on it counts as the stored choice, and later changes of the device language are
    // not followed.
    if (stored != 0 && IsLanguage(stored)) {
        _languageType = static_cast<LanguageType>(stored);
    } else {
        _languageType = SwitchSystemLanguage();
        SetPlayerLanguage(static_cast<int32_t>(_languageType));
    }
    if (hooks.setLanguageControllerType) hooks.setLanguageControllerType(static_cast<int32_t>(_languageType));
    DebugEx::Log("[LanguageManager]:UserLanguage" + LanguageTypeName(_languageType) +
                 ",SystemLanguage:" + std::string(engine::SystemLanguageName(engine::DeviceInfo::systemLanguage())));
}

void LanguageManager::SetLanguage(LanguageType type) {
    auto& hooks = LobbyShellHooks::Instance();
    const int32_t language = static_cast<int32_t>(type);
    // Field and preference change before anyone is told, so a listener that fetches text during
    // the callback already gets the new language.
    _languageType = type;
    SetPlayerLanguage(language);
    if (auto* channel = Common::Event::EventManager::LobbyEvent())
        channel->DispatchCallback(Common::Event::EventTable::LobbyUpdate::ChangeLanguage,
                                  engine::ObjectArray{engine::Any(language)});
    if (hooks.languageControllerOnChange) hooks.languageControllerOnChange(language);
    if (hooks.setLanguageControllerType) hooks.setLanguageControllerType(language);
    if (hooks.bridgeOnLanguageChange) hooks.bridgeOnLanguageChange(language);
    DebugEx::Log("[LanguageManager]:On Change Language" + LanguageTypeName(type));
}

std::string LanguageManager::GetString(int32_t id) {
    // Games may ask before the tables load or for an id the sheet lacks: both give empty text.
    if (!TableManager::ContainsTable("#gamelang#Ui")) return {};
    const auto* row = CSSettingsV3::Gamelang()->Ui()->Item(id);
    return row ? row->Msg() : std::string();
}

// A scene file names a language by its code (a game's language tables).
ENGINE_ENUM(::LanguageType, "LanguageType", {{1, "ENG"}, {2, "SPA"}, {3, "POR"}, {4, "PLI"}, {5, "TCH"}});
