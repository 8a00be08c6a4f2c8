#include "app/lobby/LobbyViewSupport.h"

#include "data/CSSettingsV3.h"

std::string LobbyViewSupport::Msg(int32_t id) {
    if (!TableManager::ContainsTable("#string")) return {};
    const auto* row = CSSettingsV3::String()->Item(id);
    return row ? row->Msg() : std::string();
}

engine::GameObject* LobbyViewSupport::NowCanvas() { return engine::GameObject::FindWithTag("MainCanvas"); }
