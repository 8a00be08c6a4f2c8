#include "data/GameDatasManager.h"

#include "engine/reflect/TypeNames.h"
#include "data/UserData.h"
#include "net/WebService.h"

#include <cstdlib>

std::map<std::type_index, std::shared_ptr<void>>& GameDatasManager::Datas() {
    static std::map<std::type_index, std::shared_ptr<void>> datas;
    return datas;
}

std::string GameDatasManager::TypeName(const std::type_info& type) {
    return engine::UnqualifiedName(type);
}

void GameDatasManager::BindWebService() {
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    hooks.getJWT = [] { return Get<UserData>().JWT().value_or(""); };
    hooks.setJWT = [](const std::optional<std::string>& jwt) { Get<UserData>().SetJWT(jwt); };
}
