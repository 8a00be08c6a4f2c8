#include "data/bundles/BundleEncryptKeyCode.h"

#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

std::string BundleEncryptKeyCode::HashKey() {
    const engine::Settings::Document settings = engine::Settings::Get("bundles");
    auto it = settings->find("scrambleKey");
    if (it == settings->end() || !it->is_string()) throw std::runtime_error("bundles settings lack scrambleKey");
    std::string key = it->get<std::string>();
    if (key.size() != kKeyLength || !std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 127; }))
        throw std::runtime_error("scrambleKey must be 128 printable ASCII characters");
    return key;
}

std::vector<uint8_t> BundleEncryptKeyCode::GetEncryptKeyBytes() {
    const std::string key = HashKey();
    return {key.begin(), key.end()};
}

std::vector<uint8_t>& BundleEncryptKeyCode::DecryptData(std::vector<uint8_t>& data) {
    const std::vector<uint8_t> key = GetEncryptKeyBytes();
    for (size_t i = 0; i < kKeyLength && i < data.size(); ++i) data[i] = static_cast<uint8_t>(data[i] - key[i]);
    return data;
}

std::vector<uint8_t>& BundleEncryptKeyCode::EncryptData(std::vector<uint8_t>& data) {
    const std::vector<uint8_t> key = GetEncryptKeyBytes();
    for (size_t i = 0; i < kKeyLength && i < data.size(); ++i) data[i] = static_cast<uint8_t>(data[i] + key[i]);
    return data;
}
