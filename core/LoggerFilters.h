#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The filter shared by the console loggers of one container; its values come from the binding map.
class LoggerFilters {
public:
    int32_t level = 0;
    std::vector<std::string> messageFilters;
    std::vector<std::string> classFilters;
    std::string logPattern;

    int32_t Level() const { return level; }
    const std::string& LogPattern() const { return logPattern; }

    // True when a message filter (a regular expression) matches `msg` or `context` is a class filter.
    // A filter that is not a valid expression matches nothing (reported once).
    bool IsFiltered(std::string_view context, std::string_view msg) const;

private:
    struct Compiled;
    const Compiled* Compile(const std::string& pattern) const;

    mutable std::unordered_map<std::string, std::shared_ptr<Compiled>> compiled_;
};
