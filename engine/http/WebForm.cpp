/*
 * Builds a form body by escaping each name and value and joining them in insertion order; the
 * fields "a b" = "1" and "c" = "&" give "a+b=1&c=%26".
 */
#include "engine/http/WebForm.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void WebForm::AddField(std::string name, int32_t value) { AddField(std::move(name), std::to_string(value)); }

std::vector<uint8_t> WebForm::data() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even a field with an empty name and value leaves "=", so an empty body means the first
        // field.
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return {body.begin(), body.end()};
}

std::string WebForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; a negative value would break the table index below. Byte 0xC3
        // becomes "%C3".
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '*' ||
                           u == '-' || u == '.' || u == '_';
        if (plain) {
            out += c;
        } else if (u == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        }
    }
    return out;
}

}  // namespace engine
