#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string source;
    std::string message;
};

// Process-wide log. Thread-safe: the socket threads write to it too.
// Sinks are called under the log's lock, so a sink must not log.
class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view source, std::string_view message);
    static void Debug(std::string_view source, std::string_view message) { Write(LogLevel::Debug, source, message); }
    static void Info(std::string_view source, std::string_view message) { Write(LogLevel::Info, source, message); }
    static void Warning(std::string_view source, std::string_view message) {
        Write(LogLevel::Warning, source, message);
    }
    static void Error(std::string_view source, std::string_view message) { Write(LogLevel::Error, source, message); }

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Records below this level reach no sink. The console sink starts at Warning.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Whether a record at `level` would be written; callers skip building a message that would not.
    static bool Enabled(LogLevel level) { return level >= MinimumLevel(); }
    // Whether the built-in standard-error sink is on (on by default).
    static void SetConsoleEnabled(bool enabled);
    // Records of this source still reach every sink, but no longer the standard-error sink: a
    // program keeps a warning it expects in its log and off the player's terminal.
    static void KeepOffConsole(std::string_view source);
};

// Collects every record written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    // True when a record at `level` or above contains `text` in its message or source.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable Mutex mutex_;
    std::vector<LogRecord> records_ GUARDED_BY(mutex_);
    int sinkId_;
    LogLevel previousLevel_;
};

}  // namespace engine
