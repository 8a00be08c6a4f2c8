#include "data/GameDatasManager.h"

#include "data/UserData.h"
#include "net/WebService.h"

void GameDatasManager::BindWebService() {
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    hooks.getJWT = [] { return Get<Common::Data::UserData>().JWT().value_or(""); };
    hooks.setJWT = [](const std::optional<std::string>& jwt) { Get<Common::Data::UserData>().SetJWT(jwt); };
}
