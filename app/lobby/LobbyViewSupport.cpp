/*
 * Looks up texts, switches objects and spells the language name for the lobby's views, treating
 * missing tables, rows and labels as empty or nothing to do.
 */
#include "app/lobby/LobbyViewSupport.h"

#include "core/extensions/ArrayExtension.h"
#include "data/CSSettingsV3.h"
#include "data/tables/LanguageManager.h"
#include "engine/ui/Text.h"

#include <cctype>

std::string LobbyViewSupport::Msg(int32_t id) {
    if (!TableManager::ContainsTable("#string")) return {};
    const auto* row = CSSettingsV3::String()->Item(id);
    return row ? row->Msg() : std::string();
}

void LobbyViewSupport::SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void LobbyViewSupport::ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index) {
    int32_t at = 0;
    // `at` counts along with the loop: for index 1 of three objects the flags are false, true,
    // false. An index of -1 matches none, so all are hidden.
    ArrayExtension::ForEach(
        list, [&at, index](const engine::Ref<engine::GameObject>& object) { SetActive(object, at++ == index); });
}

engine::GameObject* LobbyViewSupport::NowCanvas() { return engine::GameObject::FindWithTag("MainCanvas"); }

std::string LobbyViewSupport::LanguageName() {
    switch (LanguageManager::GetLanguageType()) {
        case LanguageType::SPA: return "SPA";
        case LanguageType::POR: return "POR";
        case LanguageType::PLI: return "PLI";
        case LanguageType::TCH: return "TCH";
        case LanguageType::ENG: break;
    }
    // Reached for ENG and for a value outside the listed cases.
    return "ENG";
}

std::string LobbyViewSupport::LanguagePath() {
    std::string name = LanguageName();
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
