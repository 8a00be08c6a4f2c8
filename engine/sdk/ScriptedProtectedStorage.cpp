#include "engine/sdk/ScriptedProtectedStorage.h"

#include "engine/runtime/FileReplace.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine::sdk {

namespace {

constexpr std::string_view kStoreLog = "ProtectedStorage";

std::filesystem::path BackupOf(const std::filesystem::path& file) { return file.string() + ".backup"; }

// What a store file holds: nothing (no file), its values, or damage (anything but an object of
// strings), with whatever strings could still be read from it.
struct FileContents {
    enum class State { Missing, Whole, Damaged } state = State::Missing;
    std::map<std::string, std::string> values;
};

FileContents ReadStoreFile(const std::filesystem::path& file) {
    FileContents contents;
    std::ifstream in(file, std::ios::binary);
    if (!in) return contents;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    contents.state = root.is_object() ? FileContents::State::Whole : FileContents::State::Damaged;
    if (!root.is_object()) return contents;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            contents.values[key] = value.get<std::string>();
        else
            contents.state = FileContents::State::Damaged;
    }
    return contents;
}

// Takes the group's and others' rights off `path`, a folder (followed through a link) or a file (not
// followed: a link there is replaced by the next write). Returns why they cannot be taken off; a
// path that is not there, or is not a folder or file, is no refusal (a write makes it, or fails).
std::string KeepToOwner(const std::filesystem::path& path, bool folder) {
    struct stat info {};
    if ((folder ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return {};
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return {};
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return {};
    const std::string what = (folder ? "the folder " : "the file ") + path.string();
    if (info.st_uid != ::geteuid()) return what + " may be read by others and belongs to another user";
    if (folder && (info.st_mode & S_ISVTX) != 0)
        return what + " is shared with others (its sticky bit is set); give the store a folder of its own";
    if (::chmod(path.c_str(), info.st_mode & S_IRWXU) != 0)
        return what + " may be read by others and could not be made the owner's alone: " + std::strerror(errno);
    Log::Warning(kStoreLog, what + " could be read by others; it is now the owner's alone");
    return {};
}

}  // namespace

// Every write leaves the same values in a second file beside the first, so damage to one (a cut
// write by another tool, a disk fault) loses nothing: the damaged file is set aside and the other
// serves.
std::string ScriptedProtectedStorage::UseFile(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    refusal_.clear();
    // The folder first: one that others may enter or write to exposes what is put in it.
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        refusal_ = KeepToOwner(file_.parent_path(), true);
    }
    if (refusal_.empty()) refusal_ = KeepToOwner(file_, false);
    if (refusal_.empty()) refusal_ = KeepToOwner(BackupOf(file_), false);
    if (!refusal_.empty()) {
        Log::Error(kStoreLog, "the protected store refuses its file: " + refusal_);
        return refusal_;
    }
    FileContents contents = ReadStoreFile(file_);
    if (contents.state != FileContents::State::Damaged) {
        values_ = std::move(contents.values);
        return {};
    }
    std::string why;
    const std::filesystem::path aside = MoveFileAside(file_, why);
    if (aside.empty())
        Log::Error(kStoreLog, "the protected store is damaged and could not be moved aside: " + why);
    else
        Log::Error(kStoreLog, "the protected store was damaged; moved it to " + aside.string());
    FileContents backup = ReadStoreFile(BackupOf(file_));
    if (backup.state == FileContents::State::Whole) {
        values_ = std::move(backup.values);
        Log::Warning(kStoreLog, "the protected store was restored from its backup");
    } else {
        values_ = std::move(contents.values);
        Log::Warning(kStoreLog, "the protected store has no readable backup; it keeps what could be read");
    }
    Write();
    return {};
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

// Each file is replaced whole, readable by the owner only, so a crash leaves the previous or the
// new contents; the backup goes second, so at any moment one of the two holds a whole store.
bool ScriptedProtectedStorage::Write() const {
    if (file_.empty()) return true;
    if (!refusal_.empty()) return false;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    const std::string text = root.dump();
    std::error_code error;
    // A folder removed since the start is made again for the owner alone.
    if (file_.has_parent_path() && std::filesystem::create_directories(file_.parent_path(), error))
        ::chmod(file_.parent_path().c_str(), S_IRWXU);
    std::string why = ReplaceFileWhole(file_, text, S_IRUSR | S_IWUSR);
    const bool written = why.empty();
    if (written) why = ReplaceFileWhole(BackupOf(file_), text, S_IRUSR | S_IWUSR);
    if (!why.empty()) Log::Warning(kStoreLog, "the protected store could not be written: " + why);
    return written;
}

}  // namespace engine::sdk
