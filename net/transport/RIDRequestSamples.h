#pragma once

#include "net/json/Json.h"

#include <cstdint>

// The sample reply entries the request-id requests give the offline control.
namespace RIDRequestSamples {
// [rid, 0, data]: the array-shaped reply entry.
Json Sample(int32_t rid, Json data);
// The object-shaped entry {"status": 0, "data": {}}.
Json ObjectSample();
}  // namespace RIDRequestSamples
