#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A persistent map from string keys to int, float or string values, in an SQLite file.
// Every Set and Delete is committed before it returns, so a write that returned survives the
// program crashing; after a power loss the writes since the last Save may be missing, but the file
// is never left half-written. A value read as another type than it was stored
// with gives the default. Thread-safe.
//
// The store opens on first use at DefaultPath(). A file that is not a readable store is logged,
// renamed with a ".corrupt-<time>" suffix and replaced by an empty one. When no file can be
// written, the store lives in memory for the session (logged).
class PlayerPrefs {
public:
    // Each returns false (and logs) when the value could not be stored.
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Deletes every key but `kept`, in one commit; the kept values keep their types.
    static bool DeleteAllExcept(std::initializer_list<std::string_view> kept);
    // Folds the write-ahead log into the main file and syncs it to the disk.
    static void Save();

    // Opens the store at `path`, closing the one open before. False when the file could not be
    // used and the store fell back to memory.
    static bool Open(const std::filesystem::path& path);
    static void Close();
    // `<Application::persistentDataPath()>/prefs.sqlite`.
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
