#pragma once

#include "engine/runtime/Crypto.h"

namespace Common::Cryptography {

// A built-in cipher value (key, IV, salt, ...) from the "cipher" block of content/settings/net.json.
// Throws std::runtime_error naming the member when it is missing.
engine::crypto::Bytes CipherSettingBytes(const char* name);

}  // namespace Common::Cryptography
