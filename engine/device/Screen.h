#pragma once

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
    Landscape = LandscapeLeft,
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display as plain state: a presenter or a test sets it, the game reads it. Main thread only.
class Screen {
public:
    static int width();
    static void SetWidth(int width);
    static int height();
    static void SetHeight(int height);
    static void SetResolution(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Back to 1920 x 1080 landscape at 160 dpi, system sleep setting (tests).
    static void Reset();
};

}  // namespace engine
