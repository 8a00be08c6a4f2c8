#include "engine/sdk/ScriptedProtectedStorage.h"

#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Written whole to a private temporary file and renamed over the old one, so a crash leaves the
// previous or the new contents.
bool ScriptedProtectedStorage::Write() const {
    if (file_.empty()) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    const std::string text = root.dump();
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    const std::string temporary = file_.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool written = fd >= 0;
    for (size_t at = 0; written && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) written = false;
        else at += static_cast<size_t>(n);
    }
    if (fd >= 0) {
        if (::fsync(fd) != 0) written = false;
        ::close(fd);
    }
    if (written) written = ::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        Log::Warning("ProtectedStorage", "the protected store could not be written");
    }
    return written;
}

}  // namespace engine::sdk
