/*
 * Loads a table of translations once, when the route is added, and answers each form post from
 * memory by an exact match on both language codes and the text.
 */
#include "tools/devserver/services/TranslationService.h"

#include "tools/devserver/DevServer.h"
#include "tools/devserver/LobbyService.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace devserver {

namespace {

// From, to, text.
using TranslationKey = std::tuple<std::string, std::string, std::string>;

}  // namespace

void AddTranslationRoute(DevServer& server, const std::filesystem::path& contentDir) {
    // The handler outlives this call, so its captured pointer keeps the table alive; nothing
    // writes to it after the loading loop.
    auto table = std::make_shared<std::map<TranslationKey, std::string>>();
    const std::filesystem::path texts = contentDir / "devserver" / "translations.json";
    std::error_code error;
    // With the error code a failed check counts as no file instead of throwing; a file lacking
    // "translations" still throws.
    if (std::filesystem::exists(texts, error)) {
        const LobbyService::Json file = LobbyService::ReadJsonFile(texts);
        // Of rows with the same key the first stays, as emplace never overwrites.
        for (const auto& row : file.at("translations"))
            table->emplace(TranslationKey{row.at("from").get<std::string>(), row.at("to").get<std::string>(),
                                          row.at("text").get<std::string>()},
                           row.at("translation").get<std::string>());
    }
    server.AddRoute("POST", R"(/translate_a/t)",
                    [table](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
                        // An absent parameter reads as an empty string and is looked up like any
                        // other.
                        const auto found =
                            table->find(TranslationKey{request.get_param_value("sl"), request.get_param_value("tl"),
                                                       request.get_param_value("text")});
                        if (found == table->end()) {
                            response.status = 404;
                            response.set_content("no translation of that text\n", "text/plain");
                            return;
                        }
                        // A found "Hallo" goes out as ["Hallo"].
                        response.set_content(nlohmann::json::array({found->second}).dump(), "application/json");
                    });
}

}  // namespace devserver
