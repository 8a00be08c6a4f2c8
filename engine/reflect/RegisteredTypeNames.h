#pragma once

#include <string>
#include <vector>

namespace engine {

// Every class the type registry holds, by full name in name order: for checks over the whole
// program (its own header, so the registry's many includers do not rebuild for it).
std::vector<std::string> RegisteredTypeNames();

}  // namespace engine
