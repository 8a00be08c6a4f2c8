#pragma once

#include <optional>
#include <string>

// Reads one local settings file; the app itself never does.
class SettingLoader {
public:
    std::string fileName;
    std::optional<std::string> filePath;  // none: the app's data folder

    // The whole file as UTF-8 text; empty when there is no such file. Throws std::runtime_error
    // when the file is there but cannot be read.
    std::string GetSettings() const;
};
