#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// MD5 digests as 32 lower-case hexadecimal characters.
class MD5Calculator {
public:
    static std::string GetMd5Hash(std::span<const uint8_t> inputData);
    // Compares without regard to case.
    static bool VerifyMd5Hash(std::span<const uint8_t> input, std::string_view hash);
};
