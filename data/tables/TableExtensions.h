#pragma once

#include <string>
#include <string_view>

class TableExtensions {
public:
    // Keeps ASCII letters and digits; the first kept character and each one after a dropped
    // character is upper-cased (with firstLower the very first keeps its case).
    // "#login_reward" -> "LoginReward".
    static std::string ToCamelName(std::string_view value, bool firstLower);
};
