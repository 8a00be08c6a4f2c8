/*
 * Tells collections read from bundles apart from those of built-in resources.
 */
#pragma once

#include <cstdint>

enum class AssetsFrom : int32_t { AssetBundle = 0, Resources = 1 };
