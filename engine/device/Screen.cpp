/*
 * Keeps one process-wide record of display values, which the setters overwrite and the getters
 * hand back unchanged, with no range check or conversion on the way.
 */
#include "engine/device/Screen.h"

namespace engine {

namespace {

struct State {
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

State gState;

}  // namespace

int Screen::width() { return gState.width; }
void Screen::SetWidth(int width) { gState.width = width; }
int Screen::height() { return gState.height; }
void Screen::SetHeight(int height) { gState.height = height; }

void Screen::SetResolution(int width, int height) {
    gState.width = width;
    gState.height = height;
}

float Screen::dpi() { return gState.dpi; }
void Screen::SetDpi(float dpi) { gState.dpi = dpi; }
ScreenOrientation Screen::orientation() { return gState.orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { gState.orientation = orientation; }
int Screen::sleepTimeout() { return gState.sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { gState.sleepTimeout = timeout; }

// Assigning a fresh State restores the member initialisers above, so a field added there is reset
// here without further code. After SetResolution(800, 600), Reset gives 1920 and 1080 again.
void Screen::Reset() { gState = State{}; }

}  // namespace engine
