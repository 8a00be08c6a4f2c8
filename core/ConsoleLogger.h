#pragma once

#include "core/ILogger.h"
#include "core/LoggerFilters.h"

#include <memory>
#include <optional>

// Writes to the engine's log through the shared filter: a line is written when the filter's level
// lets it through, no filter matches it and the context has been set. The first context set stays.
class ConsoleLogger : public ZentIoC::ILogger {
public:
    std::shared_ptr<LoggerFilters> filters;
    std::optional<std::string> context;

    const std::string& Context() const override;
    void SetContext(std::string_view value) override;
    void Log(std::string_view message, Where where = Where::current()) override;
    void LogWarning(std::string_view message, Where where = Where::current()) override;
    void LogError(std::string_view message, Where where = Where::current()) override;
    void LogFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                   Where where = Where::current()) override;
    void LogWarningFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                          Where where = Where::current()) override;
    void LogErrorFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                        Where where = Where::current()) override;
    bool Writes(int level) const override;

    // "{0}", "{1}", ... filled with `messages`; "{{" and "}}" stand for braces.
    static std::string FillFormat(std::string_view format, std::initializer_list<std::string_view> messages);

private:
    void Write(int level, std::string_view text, const Where& where);
    std::string BuildLine(std::string_view text, const Where& where) const;
};
