// casino: the app on the console (casino --help lists its options and commands).
#include "app/CasinoApp.h"
#include "tools/casino/SelfCheck.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const AppOptions::Parsed parsed = AppOptions::Parse(args);
    if (parsed.error.empty() && parsed.options.selfCheck && !parsed.options.help) return SelfCheck();
    return CasinoApp::Main(parsed, std::cout, std::cerr);
}
