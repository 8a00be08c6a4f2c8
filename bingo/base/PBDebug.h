#pragma once

#include <string>
#include <string_view>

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

    static void Init(const IConfigProvider* clsSetting);
    static void WriteLog(std::string_view sMsg);
    static void WriteLog(std::string_view sMsg, bool bShowOnScreen);
    static void WriteLog(std::string_view sMsg, LogLevel iLogLevel);
    static void WriteLog(std::string_view sMsg, LogLevel iLogLevel, bool bShowOnScreen);
    static void WriteToFile(std::string_view sMsg);

private:
    static constexpr bool m_bInitDone = false;
};
