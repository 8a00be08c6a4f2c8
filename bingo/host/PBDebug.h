#pragma once

#include <string_view>

namespace DummyCore {

// The host's trace front end: silent, as in the shipped configuration.
class PBDebug {
public:
    static void Debug(std::string_view sMsg) { (void)sMsg; }
    static void Log(std::string_view sMsg) { (void)sMsg; }
};

}  // namespace DummyCore
