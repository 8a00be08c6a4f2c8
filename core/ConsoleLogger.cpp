/*
 * Turns log calls into lines for the engine's log. The public calls hand Write a level from 1 to
 * 3, and Write either drops the line or has BuildLine fill the filters' pattern. The format forms
 * ask Writes first, so FillFormat runs only when a line of that level may come out. The context is
 * at once the engine log's tag, the "%class" text and the key the filters match, and nothing is
 * written until it holds a non-empty name.
 */
#include "core/ConsoleLogger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/TextReplace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

ENGINE_TYPE(ConsoleLogger, "ConsoleLogger") {
    // The "inject" tag asks the container for a shared filters object. The context has no tag and
    // arrives through SetContext.
    type.Implements<ZentIoC::ILogger>()
        .Field("filters", &ConsoleLogger::filters, {{"inject"}})
        .Field("context", &ConsoleLogger::context);
}

namespace {

// "void Ns::Class::Method(int)" -> "Method".
std::string_view MethodName(std::string_view signature) {
    // Without a parenthesis, open is npos and substr keeps the whole signature.
    size_t open = signature.find('(');
    std::string_view head = signature.substr(0, open);
    size_t cut = head.find_last_of(": ");
    return cut == std::string_view::npos ? head : head.substr(cut + 1);
}

engine::LogLevel EngineLevel(int level) {
    return level >= 3 ? engine::LogLevel::Error : level == 2 ? engine::LogLevel::Warning : engine::LogLevel::Info;
}

}  // namespace

const std::string& ConsoleLogger::Context() const {
    // The method returns a reference, so the unset case needs a string that outlives the call.
    static const std::string empty;
    return context ? *context : empty;
}

void ConsoleLogger::SetContext(std::string_view value) {
    // Tests whether a context was set, not whether it has text: an empty first value stays too and
    // keeps the logger silent.
    if (!context) context = std::string(value);
}

void ConsoleLogger::Log(std::string_view message, Where where) { Write(1, message, where); }
void ConsoleLogger::LogWarning(std::string_view message, Where where) { Write(2, message, where); }
void ConsoleLogger::LogError(std::string_view message, Where where) { Write(3, message, where); }

void ConsoleLogger::LogFormat(std::string_view format, std::initializer_list<std::string_view> messages, Where where) {
    if (Writes(1)) Write(1, FillFormat(format, messages), where);
}
void ConsoleLogger::LogWarningFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                                     Where where) {
    if (Writes(2)) Write(2, FillFormat(format, messages), where);
}
void ConsoleLogger::LogErrorFormat(std::string_view format, std::initializer_list<std::string_view> messages,
                                   Where where) {
    if (Writes(3)) Write(3, FillFormat(format, messages), where);
}

// Decides without seeing the text, so true is no promise: Write can still drop the line when
// IsFiltered matches. With Level() at 2, level 1 gives false, while 2 and 3 go on to the class
// check.
bool ConsoleLogger::Writes(int level) const {
    if (Context().empty()) return false;
    if (!filters) return true;
    const auto& classes = filters->classFilters;
    return filters->Level() <= level && std::find(classes.begin(), classes.end(), Context()) == classes.end();
}

void ConsoleLogger::Write(int level, std::string_view text, const Where& where) {
    if (filters && filters->Level() > level) return;
    if (filters && filters->IsFiltered(Context(), text)) return;
    if (Context().empty()) return;
    engine::Log::Write(EngineLevel(level), Context(), BuildLine(text, where));
}

std::string ConsoleLogger::BuildLine(std::string_view text, const Where& where) const {
    // The pattern is the line: an empty one writes an empty line. A logger no filters were
    // injected into writes the message itself.
    std::string line = filters ? filters->LogPattern() : std::string("%msg");
    if (line.find("%class") != std::string::npos) engine::ReplaceAll(line, "%class", Context());
    if (line.find("%method") != std::string::npos)
        engine::ReplaceAll(line, "%method", MethodName(where.function_name()));
    // One clock reading serves "%time", "%date" and "%tick", so all three describe the same
    // instant.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    char buffer[32];
    if (line.find("%time") != std::string::npos) {
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", utc.tm_hour, utc.tm_min, utc.tm_sec);
        engine::ReplaceAll(line, "%time", buffer);
    }
    if (line.find("%date") != std::string::npos) {
        std::tm local{};
        localtime_r(&seconds, &local);
        // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is held as 2, 5 and 124 and
        // gives "03/05/2024".
        std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
        engine::ReplaceAll(line, "%date", buffer);
    }
    if (line.find("%tick") != std::string::npos) {
        // 100-nanosecond ticks since 0001-01-01.
        constexpr int64_t kEpochTicks = 621355968000000000;
        auto ticks =
            std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(now.time_since_epoch())
                .count();
        engine::ReplaceAll(line, "%tick", std::to_string(ticks + kEpochTicks));
    }
    // The message goes in last so that placeholders inside it stay as written: the text "at %time"
    // is not expanded.
    if (line.find("%msg") != std::string::npos) engine::ReplaceAll(line, "%msg", text);
    return line;
}

// Copies the format in one pass and never rescans inserted text, so braces in a message are
// harmless to later items. "{{{0}}}" with "a" gives "{a}": the first pair becomes "{", "{0}"
// becomes "a" and the last pair becomes "}".
std::string ConsoleLogger::FillFormat(std::string_view format, std::initializer_list<std::string_view> messages) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inside = format.substr(i + 1, close - i - 1);
                // An alignment or number format after the index is dropped: "{1,8:N2}" inserts
                // message 1 unchanged.
                std::string_view digits = inside.substr(0, inside.find_first_of(",:"));
                size_t index = 0;
                bool number = !digits.empty();
                for (char d : digits) {
                    if (d < '0' || d > '9')
                        number = false;
                    else
                        index = index * 10 + static_cast<size_t>(d - '0');
                }
                // A name or an index past the list fails here, and the item is copied literally:
                // "{2}" with two messages stays "{2}".
                if (number && index < messages.size()) {
                    out += messages.begin()[index];
                    // Stops on the closing brace, which the loop's own ++i then steps over.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
