/*
 * Loads a settings file whole, looking in the app's data folder when no folder is set.
 */
#include "app/SettingLoader.h"

#include "engine/device/Application.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string SettingLoader::GetSettings() const {
    const std::string path = filePath.value_or(engine::Application::persistentDataPath()) + "/" + fileName;
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as no file.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw std::runtime_error("cannot read the settings file " + path);
    return text.str();
}
