#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the running application and its pause, focus and quit notices. Main thread only,
// except persistentDataPath(), which any thread may read.
// A device the player must allow the program to use.
enum class UserAuthorization { WebCam = 1, Microphone = 2 };

class Application {
public:
    // The folder for files that outlive the process, created when missing: CASINO_DATA_DIR if
    // set, else $XDG_DATA_HOME/casino, else ~/.local/share/casino.
    static std::string persistentDataPath();
    // Overrides the folder (tests); an empty path goes back to the default.
    static void SetPersistentDataPath(std::string path);

    // Set at start-up; until then the text resource "version", or "" when there is none.
    static std::string version();
    static void SetVersion(std::string version);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();

    // -1 means the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    static bool isPlaying();
    static void SetIsPlaying(bool playing);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Asks the frame loop to stop. The first call sets quitRequested() and fires the quit notice;
    // later calls do nothing.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // Fire the notice only when the state changes.
    static void SetPaused(bool paused);
    static bool isPaused();
    static void SetFocused(bool focused);
    static bool isFocused();

    // Recorded, since there is no browser to open.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& openedURLs();

    // Asks the player to allow a device; the answer (allowed unless set otherwise) holds from the
    // request on. Requests are counted, as no one is asked here.
    static void RequestUserAuthorization(UserAuthorization mode);
    static bool HasUserAuthorization(UserAuthorization mode);
    static void SetUserAuthorizationAnswer(UserAuthorization mode, bool allowed);
    static int userAuthorizationRequests();

    // Each Add returns an id for RemoveListener, unique across all notices. A notice calls the
    // listeners registered when it began, skipping any removed meanwhile; a listener that throws
    // is logged and the others still run.
    static int AddPauseListener(std::function<void(bool paused)> listener);
    static int AddFocusListener(std::function<void(bool focused)> listener);
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveListener(int id);

    // Back to the start-up state with no listeners (tests).
    static void Reset();
};

}  // namespace engine
