/*
 * Claims the first thread that calls Check as the main thread and ends the process when another
 * thread calls it; with the checks compiled out, Check returns at once.
 */
#include "engine/loop/MainThread.h"

#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {

namespace {
#if defined(CASINO_MAIN_THREAD_CHECKS) || !defined(NDEBUG)
constexpr bool kChecks = true;
#else
constexpr bool kChecks = false;
#endif

std::atomic<std::thread::id>& Owner() {
    static std::atomic<std::thread::id> owner{};
    return owner;
}
}  // namespace

bool MainThread::Checks() { return kChecks; }

void MainThread::Check(const char* entry) {
    if constexpr (!kChecks) return;
    const std::thread::id current = std::this_thread::get_id();
    std::thread::id owner = Owner().load(std::memory_order_relaxed);
    if (owner == current) return;
    // A default id means no owner yet. If two threads race here, one exchange succeeds; the other
    // fails and loads the winner's id into owner, so that thread goes on to the report.
    if (owner == std::thread::id() && Owner().compare_exchange_strong(owner, current)) return;
    if (owner == current) return;
    const std::string report = std::string(entry) + " called off the main thread";
    Log::Error("MainThread", report);
    // The process ends here, so the report also goes to standard error when the console log is off.
    std::fprintf(stderr, "MainThread: %s\n", report.c_str());
    std::abort();
}

}  // namespace engine
