#include "core/utility/RandomEx.h"

#include <chrono>
#include <string_view>

namespace {
constexpr std::string_view kSequenceCharacters = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
}

std::string RandomEx::GetRandomSeq(int32_t count) {
    auto ticks =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    engine::Random generator(static_cast<uint32_t>(ticks.count()));
    return GetRandomSeq(count, generator);
}

std::string RandomEx::GetRandomSeq(int32_t count, engine::Random& generator) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        text += kSequenceCharacters[static_cast<size_t>(
            generator.Next(0, static_cast<int32_t>(kSequenceCharacters.size())))];
    }
    return text;
}
