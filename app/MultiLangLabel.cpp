/*
 * Turns a string id into text in the current language and keeps labels up to date by subscribing
 * them to the lobby's language event while they are enabled.
 */
#include "app/MultiLangLabel.h"

#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/tables/SystemString.h"
#include "engine/reflect/TypeBuilder.h"

#include <stdexcept>

namespace Pellarine::Lobby {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

std::string LanguageText(TableType table, int32_t id) {
    switch (table) {
        case TableType::SystemString: return ::SystemString::GetString(id);
        case TableType::CSSettingsV3: {
            // Before the books are loaded a label shows nothing rather than failing.
            try {
                const Common::Settings::TablesV3::StringTableRow* row = nullptr;
                return CSSettingsV3::String()->TryGetRow(id, row) ? row->Msg() : std::string();
            } catch (const std::out_of_range&) {
                return {};
            }
        }
    }
    // Reached only by a value outside the enum, such as a stored 7.
    return {};
}

template <class T>
void MultiLangLabel<T>::OnEnable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->AddCallbackOnce(LobbyUpdate::ChangeLanguage, Handler());
    // Refreshing here catches a language change that happened while the label was disabled and not
    // listening.
    OnLanguageChange(nullptr);
}

template <class T>
void MultiLangLabel<T>::OnDisable() {
    if (auto* channel = EventManager::LobbyEvent()) channel->RemoveCallback(LobbyUpdate::ChangeLanguage, Handler());
}

// The member bodies live in this unit, so each label type used elsewhere must be instantiated here
// or it fails to link.
template class MultiLangLabel<engine::Text>;

}  // namespace Pellarine::Lobby

ENGINE_ENUM(Pellarine::Lobby::TableType, "Pellarine.Lobby.TableType", {{0, "CSSettingsV3"}, {1, "SystemString"}});
