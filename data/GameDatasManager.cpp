#include "data/GameDatasManager.h"

#include "data/UserData.h"
#include "net/WebService.h"

#include <cxxabi.h>

#include <cstdlib>

std::map<std::type_index, std::shared_ptr<void>>& GameDatasManager::Datas() {
    static std::map<std::type_index, std::shared_ptr<void>> datas;
    return datas;
}

std::string GameDatasManager::TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void GameDatasManager::BindWebService() {
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    hooks.getJWT = [] { return Get<UserData>().JWT().value_or(""); };
    hooks.setJWT = [](const std::optional<std::string>& jwt) { Get<UserData>().SetJWT(jwt); };
}
