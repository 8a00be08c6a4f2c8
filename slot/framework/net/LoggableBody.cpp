/*
 * Decides whether a text may be logged by looking for the token and for credential-like member
 * names, and withholds the whole text on a match.
 */
#include "slot/framework/net/LoggableBody.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Korvane::Slot {

namespace {

bool ContainsNoCase(std::string_view text, std::string_view part) {
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        // std::tolower is undefined for negative values, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

}  // namespace

std::string LoggableBody(std::string_view text, std::string_view token) {
    // Member names end in a quote in JSON text, escaped or not.
    static constexpr std::array<std::string_view, 4> kCredentials = {"token", "jwt", "password", "authorization"};
    // An empty token is skipped, because it would be found in any text.
    bool secret = !token.empty() && text.find(token) != std::string_view::npos;
    // The closing quote must follow: "authToken" matches, "tokens" does not.
    for (std::string_view name : kCredentials)
        if (!secret)
            secret = ContainsNoCase(text, std::string(name) + "\"") || ContainsNoCase(text, std::string(name) + "\\\"");
    if (!secret) return std::string(text);
    return "(" + std::to_string(text.size()) + " bytes withheld: they carry a token)";
}

}  // namespace Korvane::Slot
