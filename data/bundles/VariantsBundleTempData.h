#pragma once

#include <optional>
#include <string>

// The login theme remembered for the next start: its name, its bundle address and version hash.
struct VariantsBundleTempData {
    std::string LobbyTheme;
    std::string AbsolutePath;
    std::string hash;

    // JSON with the keys "LobbyTheme", "AbsolutePath", "hash".
    std::string ToJson() const;
    // None for an empty or unreadable record.
    static std::optional<VariantsBundleTempData> FromJson(const std::string& text);
};
