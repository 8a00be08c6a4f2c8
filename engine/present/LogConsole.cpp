/*
 * Keeps a bounded copy of the log that other threads may add to while it is being shown. The
 * constructor registers a sink that turns each record into a line and hands it to Add, which
 * numbers the line and trims the list; readers get copies made under the mutex. The selection is
 * kept as a line's id, not its index, so it stays on the same line while older ones are erased.
 */
#include "engine/present/LogConsole.h"

#include "engine/runtime/Log.h"

#include <algorithm>

namespace engine {

namespace {

LogConsole::LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogConsole::LogType::Error;
        case LogLevel::Warning: return LogConsole::LogType::Warning;
        case LogLevel::Debug:
        case LogLevel::Info: break;
    }
    // Debug and Info both end here as plain Log.
    return LogConsole::LogType::Log;
}

}  // namespace

LogConsole::LogConsole() {
    // Called under the log's lock: takes only this console's own.
    sink_ = Log::AddSink([this](const LogRecord& record) {
        Line line;
        line.logType = TypeOf(record.level);
        line.condition = record.source.empty() ? record.message : record.source + ": " + record.message;
        Add(std::move(line));
    });
}

LogConsole::~LogConsole() { Log::RemoveSink(sink_); }

void LogConsole::Add(Line line) {
    engine::MutexLock lock(mutex_);
    line.sampleId = nextSampleId_++;
    lines_.push_back(std::move(line));
    // With 1001 lines the erased range is one long, so just the oldest goes.
    if (lines_.size() > kMaxLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - kMaxLines));
}

std::vector<LogConsole::Line> LogConsole::lines() const {
    engine::MutexLock lock(mutex_);
    return lines_;
}

std::optional<LogConsole::Line> LogConsole::selectedLine() const {
    engine::MutexLock lock(mutex_);
    if (!selectedId_) return std::nullopt;
    const auto it = std::find_if(lines_.begin(), lines_.end(),
                                 [this](const Line& line) REQUIRES(mutex_) { return line.sampleId == *selectedId_; });
    if (it == lines_.end()) return std::nullopt;
    return *it;
}

void LogConsole::Select(size_t index) {
    engine::MutexLock lock(mutex_);
    selectedId_ = index < lines_.size() ? std::optional<int32_t>(lines_[index].sampleId) : std::nullopt;
}

}  // namespace engine
