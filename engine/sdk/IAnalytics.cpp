/*
 * Turns an analytics value into text by visiting whichever alternative it holds.
 */
#include "engine/sdk/IAnalytics.h"

#include <fmt/format.h>

namespace engine::sdk {

std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // Gives the shortest text that reads back as the same double: 0.1 stays "0.1", where
        // std::to_string gives "0.100000".
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine::sdk
