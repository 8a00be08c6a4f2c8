#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>

namespace ZentIoC {

// The slot side's logger. Levels: 1 plain, 2 warning, 3 error. The format forms fill "{0}", "{1}", ...
class ILogger {
public:
    using Where = std::source_location;
    virtual ~ILogger() = default;

    virtual const std::string& Context() const = 0;
    virtual void SetContext(std::string_view context) = 0;
    virtual void Log(std::string_view message, Where where = Where::current()) = 0;
    virtual void LogWarning(std::string_view message, Where where = Where::current()) = 0;
    virtual void LogError(std::string_view message, Where where = Where::current()) = 0;
    virtual void LogFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                           Where where = Where::current()) = 0;
    virtual void LogWarningFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                                  Where where = Where::current()) = 0;
    virtual void LogErrorFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                                Where where = Where::current()) = 0;

    // False when nothing of this level can be written, so callers need not build the text.
    virtual bool Writes(int level) const = 0;
};

}  // namespace ZentIoC
