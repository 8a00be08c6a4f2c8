/*
 * Looks up one named text in the net settings and returns its characters as bytes.
 */
#include "net/crypto/CipherSettings.h"

#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Common::Cryptography {

engine::crypto::Bytes CipherSettingBytes(const char* name) {
    // value() returns a copy; binding it to a const reference keeps it alive while the iterator
    // and text below point into it.
    const nlohmann::json& cipher = engine::Settings::Get("net")->value("cipher", nlohmann::json::object());
    auto it = cipher.find(name);
    if (it == cipher.end() || !it->is_string()) {
        throw std::runtime_error(std::string("net settings lack the text cipher.") + name);
    }
    const std::string& text = it->get_ref<const std::string&>();
    return engine::crypto::Bytes(text.begin(), text.end());
}

}  // namespace Common::Cryptography
