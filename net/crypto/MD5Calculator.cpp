/*
 * Renders MD5 digests as hex text and checks data against such a text.
 */
#include "net/crypto/MD5Calculator.h"

#include "engine/runtime/Crypto.h"

#include <algorithm>

std::string MD5Calculator::GetMd5Hash(std::span<const uint8_t> inputData) {
    return engine::crypto::ToHex(engine::crypto::Md5(inputData));
}

bool MD5Calculator::VerifyMd5Hash(std::span<const uint8_t> input, std::string_view hash) {
    const std::string digest = GetMd5Hash(input);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Given both ends, std::equal also compares lengths, so an empty or cut-off hash yields false.
    return std::equal(digest.begin(), digest.end(), hash.begin(), hash.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}
