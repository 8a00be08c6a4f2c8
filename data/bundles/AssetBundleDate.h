#pragma once

#include "engine/assets/BundleCache.h"

#include <cstdint>
#include <string_view>

// One manifest entry: the bundle's version hash and CRC. A hash text that does not parse gives the
// all-zero hash.
class AssetBundleDate {
public:
    AssetBundleDate(std::string_view hash, uint32_t crc)
        : Hash(engine::Hash128::Parse(hash).value_or(engine::Hash128{})), Crc(crc) {}
    engine::Hash128 Hash;
    uint32_t Crc;
};
