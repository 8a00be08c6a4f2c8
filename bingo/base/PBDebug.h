#pragma once

#include "engine/runtime/Log.h"

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

class IConfigProvider;

// Levels of the bingo log.
enum class LogLevel { Normal = 0, Warning = 1, Error = 2 };

// The logging front end of all bingo code, over engine::Log (source "PBDebug"). The debug trace
// output is the engine log's Debug level; warnings also reach its Warning level. The file log is
// never switched on, so WriteLog writes nothing.
class PBDebug {
public:
    static void Log(std::string_view sMsg);
    // The message at Warning, and "[Warning]:<message>" to the trace output.
    static void LogWarning(std::string_view sMsg);
    // "[Error]:<message>" to the trace output (not the engine's error level).
    static void LogError(std::string_view sMsg);

    // The same with the message formatted, on the stack, and only when the line would be written.
    template <class... Args>
    static void LogF(fmt::format_string<Args...> format, Args&&... args) {
        if (engine::Log::Enabled(engine::LogLevel::Debug)) Log(Formatted(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningF(fmt::format_string<Args...> format, Args&&... args) {
        if (engine::Log::Enabled(engine::LogLevel::Warning)) LogWarning(Formatted(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorF(fmt::format_string<Args...> format, Args&&... args) {
        if (engine::Log::Enabled(engine::LogLevel::Debug)) LogError(Formatted(format, std::forward<Args>(args)...));
    }

    // WriteLog with the message formatted, on the stack, and only when the file log is on.
    template <class... Args>
    static void WriteLogF(fmt::format_string<Args...> format, Args&&... args) {
        if (m_bInitDone) WriteLog(Formatted(format, std::forward<Args>(args)...));
    }

    static void Init(const IConfigProvider* clsSetting);
    static void WriteLog(std::string_view sMsg);
    static void WriteLog(std::string_view sMsg, bool bShowOnScreen);
    static void WriteLog(std::string_view sMsg, ::LogLevel iLogLevel);
    static void WriteLog(std::string_view sMsg, ::LogLevel iLogLevel, bool bShowOnScreen);
    static void WriteToFile(std::string_view sMsg);

private:
    static constexpr bool m_bInitDone = false;

    // A line of up to a few hundred characters needs no heap.
    struct Line {
        fmt::memory_buffer buffer;
        operator std::string_view() const { return {buffer.data(), buffer.size()}; }
    };
    template <class... Args>
    static Line Formatted(fmt::format_string<Args...> format, Args&&... args) {
        Line line;
        fmt::format_to(std::back_inserter(line.buffer), format, std::forward<Args>(args)...);
        return line;
    }
};
