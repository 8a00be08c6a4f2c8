#pragma once

#include <string>
#include <vector>

// Scrambles the first 128 bytes of a bundle file with a fixed key, so a copied file does not open
// as a bundle: the key's bytes are added to scramble and subtracted to restore, modulo 256.
class BundleEncryptKeyCode {
public:
    static constexpr size_t kKeyLength = 128;
    // The key text ("scrambleKey" of content/settings/bundles.json). Throws std::runtime_error when
    // it is missing or not 128 ASCII characters.
    static std::string HashKey();
    static std::vector<uint8_t> GetEncryptKeyBytes();
    // In place; both return the same array.
    static std::vector<uint8_t>& DecryptData(std::vector<uint8_t>& data);
    static std::vector<uint8_t>& EncryptData(std::vector<uint8_t>& data);
};
