/*
 * Holds the application-wide values a program asks for or reacts to, such as the data folder,
 * version, platform, pause, focus, quit and permissions. Nearly all of it sits in one global State
 * that is used without a lock; the data path override is kept apart under its own mutex. Pause,
 * focus and quit store the new value first and then fire their listeners, so a listener that asks
 * sees the new state. Quit and OpenURL only record the request here, and Quit also tells its
 * listeners.
 */
#include "engine/device/Application.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// The id is the handle for removal, since two std::function objects cannot be compared.
template <class... Args>
struct Listener {
    int id;
    std::function<void(Args...)> call;
};

template <class... Args>
using ListenerList = std::vector<Listener<Args...>>;

struct State {
    // Without a value until SetVersion is called; version() then falls back to the text resource.
    std::optional<std::string> version;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool playing = true;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int exitCode = 0;
    bool paused = false;
    bool focused = true;
    std::vector<std::string> openedURLs;
    // Preset answers for permission requests. A mode without an entry is granted.
    std::map<UserAuthorization, bool> authorizationAnswers;
    std::set<UserAuthorization> authorized;
    int authorizationRequests = 0;
    ListenerList<bool> pauseListeners;
    ListenerList<bool> focusListeners;
    ListenerList<> quitListeners;
};

State gState;
// Shared by the three lists, so an id names one listener across them all. It stays outside State,
// so Reset does not restart it and an old id cannot remove a newer listener.
int gNextListenerId = 1;

// Read from any thread, so it has its own lock.
std::mutex gDataPathMutex;
// Empty means no override, and the default path is worked out instead.
std::string gDataPathOverride;

// An unset or empty HOME falls through to the account's password entry, and an empty result tells
// the caller that neither gave a folder. getpwuid may return shared static storage;
// persistentDataPath holds its mutex around this call, which keeps calls made from here apart.
std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

// CASINO_DATA_DIR is taken as it stands, while the other choices get a "casino" folder of their
// own. With HOME=/home/user and neither variable set, the result is
// /home/user/.local/share/casino.
std::filesystem::path DefaultDataPath() {
    if (const char* dir = std::getenv("CASINO_DATA_DIR"); dir && *dir) return dir;
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "casino";
    std::filesystem::path home = HomeDir();
    if (home.empty()) return std::filesystem::temp_directory_path() / "casino";
    return home / ".local" / "share" / "casino";
}

// The byte order mark goes first: it is not in the whitespace set and would stop the trimming at
// the front. For " 1.2.0\r\n" first is 1 and last is 5, so five characters remain: "1.2.0".
std::string Trimmed(std::string text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

template <class... Args>
bool Contains(const ListenerList<Args...>& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& entry) { return entry.id == id; });
}

// Walks a copy, so a listener may add or remove listeners during the call. One added now waits for
// the next event, and one removed before its turn is skipped by the check against the live list. A
// listener that throws is logged and the rest still run.
template <class... Args>
void Fire(ListenerList<Args...>& list, std::string_view notice, Args... args) {
    const ListenerList<Args...> snapshot = list;
    for (const auto& entry : snapshot) {
        if (!Contains(list, entry.id)) continue;
        if (std::optional<std::string> failure = Contain([&] { entry.call(args...); }))
            Log::Error("Application", std::string(notice) + " listener threw: " + *failure);
    }
}

template <class... Args>
int Add(ListenerList<Args...>& list, std::function<void(Args...)> listener) {
    int id = gNextListenerId++;
    list.push_back({id, std::move(listener)});
    return id;
}

template <class... Args>
void Remove(ListenerList<Args...>& list, int id) {
    std::erase_if(list, [id](const auto& entry) { return entry.id == id; });
}

}  // namespace

// Only the choice of path needs the lock; the disk work and logging happen after it is released.
// The path is returned even if the folder could not be made, so a caller must still expect file
// operations to fail.
std::string Application::persistentDataPath() {
    std::filesystem::path path;
    {
        std::lock_guard lock(gDataPathMutex);
        path = gDataPathOverride.empty() ? DefaultDataPath() : std::filesystem::path(gDataPathOverride);
    }
    std::error_code error;
    // An existing folder keeps its permissions: they are set only when create_directories reports
    // that it made one.
    if (!std::filesystem::is_directory(path, error)) {
        // The app's data are the user's own: a folder made for them is the user's alone.
        if (std::filesystem::create_directories(path, error))
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        if (error) Log::Error("Application", "could not create data folder " + path.string() + ": " + error.message());
    }
    return path.string();
}

void Application::SetPersistentDataPath(std::string path) {
    std::lock_guard lock(gDataPathMutex);
    gDataPathOverride = std::move(path);
}

// A set version wins even if it is empty. Otherwise the resource is loaded and trimmed on each
// call, and a missing one gives an empty string.
std::string Application::version() {
    if (gState.version) return *gState.version;
    return Trimmed(Resources::LoadText("version").value_or(""));
}

void Application::SetVersion(std::string version) { gState.version = std::move(version); }

RuntimePlatform Application::platform() { return gState.platform; }
void Application::SetPlatform(RuntimePlatform platform) { gState.platform = platform; }

bool Application::isEditor() {
    switch (gState.platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxEditor: return true;
        default: return false;
    }
}

bool Application::isMobilePlatform() {
    return gState.platform == RuntimePlatform::Android || gState.platform == RuntimePlatform::IPhonePlayer;
}

int Application::targetFrameRate() { return gState.targetFrameRate; }
void Application::SetTargetFrameRate(int frameRate) { gState.targetFrameRate = frameRate; }

bool Application::isPlaying() { return gState.playing; }
void Application::SetIsPlaying(bool playing) { gState.playing = playing; }

NetworkReachability Application::internetReachability() { return gState.reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { gState.reachability = reachability; }

// Only the first call counts; a later one neither changes the exit code nor fires again. The flag
// is set before the listeners run, so a listener that calls Quit returns at once instead of
// recursing.
void Application::Quit(int exitCode) {
    if (gState.quitRequested) return;
    gState.quitRequested = true;
    gState.exitCode = exitCode;
    Fire(gState.quitListeners, "quit");
}

bool Application::quitRequested() { return gState.quitRequested; }
int Application::exitCode() { return gState.exitCode; }

// Listeners hear changes only, so setting the current value again is silent.
void Application::SetPaused(bool paused) {
    if (gState.paused == paused) return;
    gState.paused = paused;
    Fire(gState.pauseListeners, "pause", paused);
}

bool Application::isPaused() { return gState.paused; }

void Application::SetFocused(bool focused) {
    if (gState.focused == focused) return;
    gState.focused = focused;
    Fire(gState.focusListeners, "focus", focused);
}

bool Application::isFocused() { return gState.focused; }

void Application::OpenURL(std::string url) { gState.openedURLs.push_back(std::move(url)); }

const std::vector<std::string>& Application::openedURLs() { return gState.openedURLs; }

int Application::AddPauseListener(std::function<void(bool)> listener) {
    return Add(gState.pauseListeners, std::move(listener));
}
int Application::AddFocusListener(std::function<void(bool)> listener) {
    return Add(gState.focusListeners, std::move(listener));
}
int Application::AddQuitListener(std::function<void()> listener) {
    return Add(gState.quitListeners, std::move(listener));
}

// The id does not tell which list holds it, so all three are searched. An unknown id removes
// nothing.
void Application::RemoveListener(int id) {
    Remove(gState.pauseListeners, id);
    Remove(gState.focusListeners, id);
    Remove(gState.quitListeners, id);
}

// Decides at once from the preset answers: no entry or true grants the mode, and false also
// withdraws an earlier grant. The request is counted whatever the answer.
void Application::RequestUserAuthorization(UserAuthorization mode) {
    ++gState.authorizationRequests;
    const auto answer = gState.authorizationAnswers.find(mode);
    if (answer == gState.authorizationAnswers.end() || answer->second)
        gState.authorized.insert(mode);
    else
        gState.authorized.erase(mode);
}

bool Application::HasUserAuthorization(UserAuthorization mode) { return gState.authorized.count(mode) > 0; }

void Application::SetUserAuthorizationAnswer(UserAuthorization mode, bool allowed) {
    gState.authorizationAnswers[mode] = allowed;
}

int Application::userAuthorizationRequests() { return gState.authorizationRequests; }

void Application::Reset() {
    // Drops the listeners and preset answers along with the values. The path override is not in
    // State, so it is cleared separately, under its lock.
    gState = State{};
    SetPersistentDataPath({});
}

}  // namespace engine
