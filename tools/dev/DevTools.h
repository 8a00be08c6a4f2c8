#pragma once

class DeBugPanel;
class DebugLogWindow;

// The developer tools of a development run: the log window from the start, the debug panel over
// the lobby, and from it the log window's list, the QR scanner, the test scenes and the demos.
class DevTools {
public:
    // The log window, once the run started for development; null before or otherwise.
    static DebugLogWindow* LogWindow();
    // The debug panel over the lobby's canvas (the one already open, or a new one); null without
    // a lobby canvas.
    static DeBugPanel* OpenDebugPanel();

    // Puts the tools behind the app's development hooks.
    static void BindHooks();
};
