#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Settings the program reads at start-up: `<settings folder>/<name>.json`, the folder being
// `content/settings/` unless set. The content folder is BuildPaths::Content().
class Settings {
public:
    static std::filesystem::path ContentDir();
    // The folder set, else ContentDir()/settings.
    static std::filesystem::path Directory();
    // Reads settings from `directory` from now on (an empty path: the default) and forgets cached
    // files.
    static void SetDirectory(std::filesystem::path directory);
    // A parsed file as it stood when asked for, loaded once and cached. A Reload or SetOverride
    // replaces the cached file but leaves this one intact for as long as the caller holds it.
    using Document = std::shared_ptr<const nlohmann::json>;
    // The parsed file. Throws std::runtime_error naming the file when it is missing or not JSON.
    static Document Get(std::string_view name);
    // A member of a settings file, or `fallback` when absent. A member of another type, or a
    // number that T cannot hold exactly (out of range, a fraction for an integer), throws
    // std::runtime_error naming the file and the member.
    // Defined for bool, the integer types, float, double, std::string and lists of double and int32_t.
    template <class T>
    static T Value(std::string_view name, std::string_view key, T fallback);
    // Puts `value` in place of a top-level member of a settings file for the rest of the run, as a
    // value given on the command line does; nullopt takes the file's own value back.
    static void SetOverride(std::string_view name, std::string_view key, std::optional<nlohmann::json> value);
    // Forgets cached files (tests that point ContentDir elsewhere); overrides stay.
    static void Reload();
};

}  // namespace engine
