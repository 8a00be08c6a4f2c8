/*
 * Turns the "TableConfig" text resource into one shared settings object, loaded on first use.
 * FromJson starts from a default config and overlays what the JSON supplies; Instance() keeps the
 * result, or plain defaults when loading fails.
 */
#include "data/tables/TableConfig.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Log.h"
#include "net/json/Json.h"

#include <exception>

namespace {

// A null child, or one without a string value, gives the fallback.
std::string Text(const Json& node, std::string_view key, std::string fallback) {
    const Json child = node[key];
    if (child == nullptr) return fallback;
    return child.StringValue().value_or(std::move(fallback));
}

}  // namespace

std::shared_ptr<TableConfig> TableConfig::FromJson(std::string_view text) {
    const Json root = Json::Parse(text);
    auto config = std::make_shared<TableConfig>();
    const Json file = root["File"];
    // Filled by position, so the order must follow the members of File.
    config->File = {Text(file, "Hash", ""), Text(file, "TableManager", ""), Text(file, "GameSettings", "")};
    const Json path = root["Path"];
    config->Path.Excel = Text(path, "Excel", "");
    config->Path.OutputBytes = Text(path, "OutputBytes", "");
    config->Path.OutputJson = Text(path, "OutputJson", "");
    config->Path.OutputBundle = Text(path, "OutputBundle", "");
    for (const auto& entry : path["OutputPHP"].ToStringArray()) config->Path.OutputPHP.push_back(entry.value_or(""));
    config->Path.OutputClass = Text(path, "OutputClass", "");
    const Json klass = root["Class"];
    // Passing the current value as fallback keeps the class default when the key is absent.
    config->Class.Namaspace = Text(klass, "Namaspace", config->Class.Namaspace);
    config->Class.Suffix = Text(klass, "Suffix", config->Class.Suffix);
    const Json download = root["Download"];
    config->Download.Path = Text(download, "Path", config->Download.Path);
    if (download["RequestCount"] != nullptr) config->Download.RequestCount = download["RequestCount"].IntValue();
    return config;
}

const TableConfig& TableConfig::Instance() {
    if (!_instance) {
        try {
            if (auto text = engine::Resources::LoadText("TableConfig")) _instance = FromJson(*text);
        } catch (const std::exception& error) {
            engine::Log::Error("TableConfig", error.what());
        }
        // Storing defaults also stops later calls from trying the load again.
        if (!_instance) _instance = std::make_shared<TableConfig>();
    }
    return *_instance;
}

// Passing null makes the next Instance() call load afresh.
void TableConfig::SetInstance(std::shared_ptr<TableConfig> config) { _instance = std::move(config); }
