#pragma once

#include <string>
#include <string_view>

namespace Korvane::Slot {

// Strings kept in the preferences store enciphered (AES under the built-in key, as Base64 text),
// for what a player should not read or edit in the file: stored records, recovery strings and the
// development login.
class EncryptedPrefs {
public:
    static bool SetString(std::string_view key, std::string_view value);
    // Empty when the key is absent. A value that does not decipher reads as empty with an error
    // logged; it stays stored until it is written again.
    static std::string GetString(std::string_view key);
};

}  // namespace Korvane::Slot
