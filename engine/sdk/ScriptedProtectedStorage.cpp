#include "engine/sdk/ScriptedProtectedStorage.h"

#include "engine/runtime/FileReplace.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace engine::sdk {

void ScriptedProtectedStorage::UseFile(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Warning("ProtectedStorage", "the protected store is unreadable; it starts empty");
        return;
    }
    for (const auto& [key, value] : root.items())
        if (value.is_string()) values_[key] = value.get<std::string>();
}

bool ScriptedProtectedStorage::Set(const std::string& key, const std::string& value) {
    values_[key] = value;
    return Write();
}

std::optional<std::string> ScriptedProtectedStorage::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void ScriptedProtectedStorage::Delete(const std::string& key) {
    if (values_.erase(key) != 0) Write();
}

// Replaced whole, readable by the owner only, so a crash leaves the previous or the new contents.
bool ScriptedProtectedStorage::Write() const {
    if (file_.empty()) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    const std::string text = root.dump();
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    const std::string why = ReplaceFileWhole(file_, text, S_IRUSR | S_IWUSR);
    const bool written = why.empty();
    if (!written) Log::Warning("ProtectedStorage", "the protected store could not be written: " + why);
    return written;
}

}  // namespace engine::sdk
