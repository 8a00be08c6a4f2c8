/*
 * Passes bingo messages on to the engine log under one source name. Errors and the prefixed copy
 * of warnings go out at Debug level, and the WriteLog overloads funnel into two guarded ones that
 * return at once while m_bInitDone is false.
 */
#include "bingo/base/PBDebug.h"

#include "engine/runtime/Log.h"

namespace {
constexpr std::string_view kSource = "PBDebug";

// The trace line with its prefix, built only when the trace is written.
void DebugPrefixed(std::string_view prefix, std::string_view message) {
    // Checked first so that no line is put together when the trace is off.
    if (!engine::Log::Enabled(engine::LogLevel::Debug)) return;
    fmt::memory_buffer line;
    line.append(prefix);
    line.append(message);
    engine::Log::Debug(kSource, std::string_view(line.data(), line.size()));
}

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Normal: return "Normal";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Normal";
}
}  // namespace

void PBDebug::Log(std::string_view sMsg) { engine::Log::Debug(kSource, sMsg); }

void PBDebug::LogWarning(std::string_view sMsg) {
    engine::Log::Warning(kSource, sMsg);
    DebugPrefixed("[Warning]:", sMsg);
}

void PBDebug::LogError(std::string_view sMsg) { DebugPrefixed("[Error]:", sMsg); }

void PBDebug::Init(const IConfigProvider*) {}

void PBDebug::WriteLog(std::string_view sMsg) { WriteLog(sMsg, false); }

void PBDebug::WriteLog(std::string_view sMsg, bool bShowOnScreen) {
    if (!m_bInitDone) return;
    WriteToFile(sMsg);
    if (bShowOnScreen) Log(sMsg);
}

void PBDebug::WriteLog(std::string_view sMsg, LogLevel iLogLevel) { WriteLog(sMsg, iLogLevel, false); }

void PBDebug::WriteLog(std::string_view sMsg, LogLevel iLogLevel, bool bShowOnScreen) {
    // The guard also covers the screen output, so bShowOnScreen has no effect while the file log
    // is off.
    if (!m_bInitDone) return;
    // Only the file line carries the level, as in "[Warning] - text"; the screen calls get the
    // bare message.
    std::string line = "[" + std::string(LevelName(iLogLevel)) + "] - " + std::string(sMsg);
    WriteToFile(line);
    if (!bShowOnScreen) return;
    switch (iLogLevel) {
        case LogLevel::Error: LogError(sMsg); break;
        case LogLevel::Warning: LogWarning(sMsg); break;
        case LogLevel::Normal: Log(sMsg); break;
    }
}

void PBDebug::WriteToFile(std::string_view) {}
