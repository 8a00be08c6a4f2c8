#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces every occurrence of `what` in `text` with `with`, left to right, never within what was
// put in (.NET's String.Replace). An empty `what` changes nothing.
inline void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace engine
