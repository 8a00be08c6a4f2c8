#pragma once

#include "core/extensions/ArrayExtension.h"
#include "engine/runtime/NetFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Object;
}

// The logging front end of the lobby code. Every logging call does nothing: no text is formatted,
// filtered or written.
class DebugEx {
public:
    template <class... Parts>
    static void Log(const Parts&...) {}
    template <class... Parts>
    static void LogWarning(const Parts&...) {}
    template <class... Parts>
    static void LogError(const Parts&...) {}
    template <class... Parts>
    static void Log(const engine::Object*, const Parts&...) {}
    template <class... Parts>
    static void LogWarning(const engine::Object*, const Parts&...) {}
    template <class... Parts>
    static void LogError(const engine::Object*, const Parts&...) {}

    // The parts' texts joined by single spaces ("null" for a missing part), cut to 16,349
    // characters and "..." when it has 16,353 or more.
    template <class... Parts>
    static std::string CheckMessage(const Parts&... parts) {
        return Shorten(ArrayExtension::ExJoin(std::vector<std::string>{Text(parts)...}, std::string(" ")));
    }

    static std::string Shorten(std::string message);

private:
    static std::string Text(std::nullptr_t) { return "null"; }
    static std::string Text(const char* part) { return part ? part : "null"; }
    static std::string Text(const std::string& part) { return part; }
    static std::string Text(std::string_view part) { return std::string(part); }
    static std::string Text(bool part) { return part ? "True" : "False"; }
    template <class T>
    static std::string Text(const std::optional<T>& part) {
        return part ? Text(*part) : "null";
    }
    template <class T>
    static std::string Text(const std::shared_ptr<T>& part) {
        return part ? Text(*part) : "null";
    }
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string Text(T part) {
        return engine::NetFormat::ToString(part);
    }
};
