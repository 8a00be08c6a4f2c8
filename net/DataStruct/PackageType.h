#pragma once

#include <cstdint>

// The kinds of shop item: an item's ProductType in the shop book and in a purchase's record. They
// cross the wire: do not renumber. A one-time package, once bought, is not sold again.
enum class PackageType : int32_t { Product = 0, Package = 1, OncePackage = 2 };
