#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 128-bit version hash, written as 32 hex digits.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static std::optional<Hash128> Parse(std::string_view hex);
    std::string ToString() const;
    bool isValid() const;
    bool operator==(const Hash128&) const = default;
};

// Downloaded bundles kept on disk by the address's path and the version hash. The scheme, host,
// port and query are not part of the key, so a server that moves to another port and
// cache-busting queries still hit. Entries are written whole or not at all. Beyond the size bound
// ("cacheMaxBytes" of the "bundles" settings) the least recently stored or loaded entries go.
class BundleCache {
public:
    // An empty path goes back to the default, never to the working folder.
    static void SetRoot(std::filesystem::path root);
    // <persistent data folder>/bundle-cache unless set.
    static std::filesystem::path Root();

    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    static std::optional<std::vector<uint8_t>> Load(std::string_view url, const Hash128& hash);
    // Refuses (false, logged) bytes whose CRC-32 differs from a given non-zero crc.
    static bool Store(std::string_view url, const Hash128& hash, std::span<const uint8_t> bytes, uint32_t crc = 0);
    static std::vector<Hash128> GetCachedVersions(std::string_view url);
    static void ClearCachedVersions(std::string_view url);
    static bool ClearCache();
    // The bound on the bytes of all entries; kDefaultMaxBytes when the settings give none.
    static uint64_t MaxBytes();
    static constexpr uint64_t kDefaultMaxBytes = uint64_t{256} << 20;

private:
    static std::filesystem::path FolderFor(std::string_view url);
    // Evicts the least recently used entries until the bound holds; `kept` stays.
    static void Trim(const std::filesystem::path& kept);
};

}  // namespace engine
