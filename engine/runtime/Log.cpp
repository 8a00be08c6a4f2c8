/*
 * Delivers each log record, under one process-wide lock, first to standard error and then to the
 * registered sinks in the order they were added. The minimum level is checked before either, so it
 * limits both. LogCapture is built on the same public calls: it lowers the minimum to Debug,
 * registers a sink that copies records into its own list, and undoes both when destroyed. Its list
 * has a separate mutex, taken while the log's lock is held, so code holding that mutex must not
 * call into Log.
 */
#include "engine/runtime/Log.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct LogState {
    Mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks GUARDED_BY(mutex);
    int nextId GUARDED_BY(mutex) = 1;
    LogLevel minimum GUARDED_BY(mutex) = LogLevel::Info;
    bool console GUARDED_BY(mutex) = true;
    std::vector<std::string> offConsole GUARDED_BY(mutex);
    LogRecord record GUARDED_BY(mutex);  // refilled for each write, so writing keeps its buffers
};

// Never destroyed: a static of another library (a bundle cache letting go of a download) may log
// from its destructor as the process exits, after this file's statics would be gone.
LogState& State() {
    static LogState& state = *new LogState;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view source, std::string_view message) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    if (level < s.minimum) return;
    LogRecord& record = s.record;
    record.level = level;
    record.source.assign(source);
    record.message.assign(message);
    // The console has its own floor: with the minimum at Debug, an Info record still reaches the
    // sinks but is not printed.
    if (s.console && level >= LogLevel::Warning &&
        std::find(s.offConsole.begin(), s.offConsole.end(), source) == s.offConsole.end()) {
        // On a terminal the line first clears a progress line drawn in place, which is redrawn
        // below it with its next value.
        static const bool terminal = isatty(STDERR_FILENO) == 1;
        // The level name is a string_view, which promises no terminating null, so its length is
        // passed along.
        std::fprintf(stderr, "%s[%.*s] %s: %s\n", terminal ? "\r\x1b[K" : "",
                     static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(), record.source.c_str(),
                     record.message.c_str());
    }
    // Sinks get a reference to the shared record, which the next write overwrites, so one that
    // keeps a record must copy it.
    for (auto& [id, sink] : s.sinks) sink(record);
    // One huge message is not worth keeping its buffer for.
    if (record.message.capacity() > 65536) record.message = std::string();
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    // Taking the lock waits out a write in progress, so the sink is not running once this returns.
    // An unknown id removes nothing.
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::MinimumLevel() {
    LogState& s = State();
    MutexLock lock(s.mutex);
    return s.minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    s.console = enabled;
}

void Log::KeepOffConsole(std::string_view source) {
    LogState& s = State();
    MutexLock lock(s.mutex);
    if (std::find(s.offConsole.begin(), s.offConsole.end(), source) == s.offConsole.end())
        s.offConsole.emplace_back(source);
}

// The old level is read before it is lowered. Overlapping captures must end in reverse order: if
// the outer ends first, its restored level also filters what the inner one collects.
LogCapture::LogCapture() : previousLevel_(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::Debug);
    sinkId_ = Log::AddSink([this](const LogRecord& record) {
        MutexLock lock(mutex_);
        records_.push_back(record);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must be gone before the members are destroyed.
    Log::RemoveSink(sinkId_);
    Log::SetMinimumLevel(previousLevel_);
}

std::vector<LogRecord> LogCapture::Records() const {
    MutexLock lock(mutex_);
    return records_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    MutexLock lock(mutex_);
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level >= level &&
               (r.message.find(text) != std::string::npos || r.source.find(text) != std::string::npos);
    });
}

// Matches the level exactly, unlike Contains: Count(Warning) leaves out errors.
size_t LogCapture::Count(LogLevel level) const {
    MutexLock lock(mutex_);
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) { return r.level == level; }));
}

void LogCapture::Clear() {
    MutexLock lock(mutex_);
    records_.clear();
}

}  // namespace engine
