/*
 * Puts AES between its callers and the preferences store; values are enciphered, while keys are
 * stored as given.
 */
#include "slot/framework/store/EncryptedPrefs.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/ErrorBoundary.h"
#include "net/crypto/AES.h"

namespace Korvane::Slot {

bool EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    return engine::PlayerPrefs::SetString(key, Common::Cryptography::AES::Encrypt(value));
}

std::string EncryptedPrefs::GetString(std::string_view key) {
    const std::string stored = engine::PlayerPrefs::GetString(key);
    // An absent key and a stored empty text both end here, before deciphering.
    if (stored.empty()) return {};
    std::string plain;
    // A failed Decrypt comes back as a message, so the caller sees an empty string instead of an
    // exception.
    if (std::optional<std::string> failure =
            engine::Contain([&] { plain = Common::Cryptography::AES::Decrypt(std::string_view(stored)); })) {
        engine::Log::Error("EncryptedPrefs",
                           "the stored value of \"" + std::string(key) + "\" does not decipher: " + *failure);
        return {};
    }
    return plain;
}

}  // namespace Korvane::Slot
