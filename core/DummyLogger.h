/*
 * Implements ILogger with empty bodies, so code that needs a logger can run without output and
 * without testing for one.
 */
#pragma once

#include "core/ILogger.h"

// The silent logger.
class DummyLogger : public ZentIoC::ILogger {
public:
    const std::string& Context() const override;
    // The value is dropped, so Context() stays empty even after this call.
    void SetContext(std::string_view) override {}
    void Log(std::string_view, Where = Where::current()) override {}
    void LogWarning(std::string_view, Where = Where::current()) override {}
    void LogError(std::string_view, Where = Where::current()) override {}
    void LogFormat(std::string_view, std::initializer_list<std::string_view>, Where = Where::current()) override {}
    void LogWarningFormat(std::string_view, std::initializer_list<std::string_view>,
                          Where = Where::current()) override {}
    void LogErrorFormat(std::string_view, std::initializer_list<std::string_view>, Where = Where::current()) override {}
    // Answers false for every level, which tells callers to skip building their text.
    bool Writes(int) const override { return false; }
};
