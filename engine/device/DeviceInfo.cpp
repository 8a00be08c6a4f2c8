#include "engine/device/DeviceInfo.h"

#include "engine/device/Application.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSource = "DeviceInfo";
constexpr std::string_view kIdFile = "device-id";
constexpr size_t kIdLength = 40;

constexpr std::array<std::string_view, 43> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

struct State {
    Mutex mutex;
    std::map<std::string, std::string> idsByFolder GUARDED_BY(mutex);  // read or made once per data folder
    std::optional<std::string> idOverride GUARDED_BY(mutex);
    std::optional<std::string> model GUARDED_BY(mutex);
    std::optional<std::string> system GUARDED_BY(mutex);
    std::optional<SystemLanguage> language GUARDED_BY(mutex);
    std::optional<int> memory GUARDED_BY(mutex);
    std::string advertisingId GUARDED_BY(mutex) = "00000000-0000-0000-0000-000000000000";
    bool trackingEnabled GUARDED_BY(mutex) = false;
};

State& Current() {
    static State state;
    return state;
}

std::string ReadFirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return std::string(Trim(line));
}

bool IsStoredId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    std::array<uint8_t, kIdLength / 2> bytes{};
    crypto::SecureRandomBytes(bytes);
    return crypto::ToHex(bytes);
}

// Written beside and renamed over, so that a crash leaves the old file or the new one.
bool WriteId(const fs::path& file, const std::string& id) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) return false;
    }
    fs::rename(temp, file, error);
    return !error;
}

std::string LoadOrMakeId(const std::string& folder) {
    fs::path file = fs::path(folder) / kIdFile;
    std::error_code error;
    if (fs::exists(file, error)) {
        std::string stored = ReadFirstLine(file);
        if (IsStoredId(stored)) return stored;
        Log::Warning(kSource, "the stored device id is malformed; a new one replaces it");
    }
    std::string id = NewId();
    if (!WriteId(file, id)) Log::Warning(kSource, "cannot store the device id; it holds for this run only");
    return id;
}

std::string ReadModel() {
    std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
    std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
    if (product.empty()) return "Linux PC";
    return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string ReadOperatingSystem() {
    std::string text = "Linux";
    utsname names{};
    if (uname(&names) == 0) text = std::string(names.sysname) + " " + names.release;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        std::string pretty = line.substr(12);
        std::erase(pretty, '"');
        if (!pretty.empty()) text += " " + pretty;
        break;
    }
    return text + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
}

SystemLanguage ReadLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

int ReadMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    unsigned long long megabytes =
        static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize) / (1024ull * 1024ull);
    return static_cast<int>(std::min<unsigned long long>(megabytes, 0x7fffffff));
}

template <class T, class Read>
T ValueOf(std::optional<T>& slot, Read read) {
    if (!slot) slot = read();
    return *slot;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale.substr(0, locale.find_first_of(".@")))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.empty() || lower == "c" || lower == "posix") return SystemLanguage::English;
    std::string_view code = std::string_view(lower).substr(0, lower.find_first_of("_-"));
    std::string_view region = lower.size() > code.size() ? std::string_view(lower).substr(code.size() + 1) : "";
    if (code == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant"))
            return SystemLanguage::ChineseTraditional;
        if (region == "cn" || region == "sg" || region.starts_with("hans")) return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const LanguageCode& entry : kLanguageCodes) {
        if (entry.code == code) return entry.language;
    }
    return SystemLanguage::Unknown;
}

std::string DeviceInfo::deviceUniqueIdentifier() {
    std::string folder = Application::persistentDataPath();
    State& state = Current();
    MutexLock lock(state.mutex);
    if (state.idOverride) return *state.idOverride;
    auto found = state.idsByFolder.find(folder);
    if (found == state.idsByFolder.end()) found = state.idsByFolder.emplace(folder, LoadOrMakeId(folder)).first;
    return found->second;
}

void DeviceInfo::SetDeviceUniqueIdentifier(std::string id) {
    State& state = Current();
    MutexLock lock(state.mutex);
    if (id.empty())
        state.idOverride.reset();
    else
        state.idOverride = std::move(id);
}

std::string DeviceInfo::deviceModel() {
    State& state = Current();
    MutexLock lock(state.mutex);
    return ValueOf(state.model, ReadModel);
}

void DeviceInfo::SetDeviceModel(std::string model) {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.model = std::move(model);
}

std::string DeviceInfo::operatingSystem() {
    State& state = Current();
    MutexLock lock(state.mutex);
    return ValueOf(state.system, ReadOperatingSystem);
}

void DeviceInfo::SetOperatingSystem(std::string system) {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.system = std::move(system);
}

SystemLanguage DeviceInfo::systemLanguage() {
    State& state = Current();
    MutexLock lock(state.mutex);
    return ValueOf(state.language, ReadLanguage);
}

void DeviceInfo::SetSystemLanguage(SystemLanguage language) {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.language = language;
}

int DeviceInfo::systemMemorySize() {
    State& state = Current();
    MutexLock lock(state.mutex);
    return ValueOf(state.memory, ReadMemory);
}

void DeviceInfo::SetSystemMemorySize(int megabytes) {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.memory = megabytes;
}

bool DeviceInfo::RequestAdvertisingIdentifierAsync(const AdvertisingIdCallback& callback) {
    State& state = Current();
    std::string id;
    bool tracking = false;
    {
        MutexLock lock(state.mutex);
        id = state.advertisingId;
        tracking = state.trackingEnabled;
    }
    if (callback) callback(id, tracking, "");
    return true;
}

void DeviceInfo::SetAdvertisingIdentifier(std::string advertisingId, bool trackingEnabled) {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.advertisingId = std::move(advertisingId);
    state.trackingEnabled = trackingEnabled;
}

void DeviceInfo::Reset() {
    State& state = Current();
    MutexLock lock(state.mutex);
    state.idsByFolder.clear();
    state.idOverride.reset();
    state.model.reset();
    state.system.reset();
    state.language.reset();
    state.memory.reset();
    state.advertisingId = "00000000-0000-0000-0000-000000000000";
    state.trackingEnabled = false;
}

}  // namespace engine
