#pragma once

namespace engine {

// The thread that runs frames: the first to start the frame loop or to call a main-thread-only
// entry point. Where the checks are built in (debug builds, or CASINO_MAIN_THREAD_CHECKS), a
// main-thread-only entry point called from any other thread is reported under its name and the
// process aborts there, where the stack still shows the caller; elsewhere the check does nothing.
class MainThread {
public:
    static void Check(const char* entry);
    // Whether the checks are built in.
    static bool Checks();
};

}  // namespace engine
