#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// An animation asset file that cannot be used: the message names the file and the place.
class AnimationAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Reads members of one JSON object, reporting every fault as "<file>: <path>.<member> ...".
class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string file, std::string path);
    // The whole text as an object; malformed JSON or another kind of value is reported.
    static nlohmann::json ParseObject(std::string_view text, const std::string& file);

    [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;
    [[noreturn]] void FailHere(std::string_view problem) const;
    std::string Place(std::string_view member) const;

    bool Has(std::string_view member) const;
    std::string RequireString(std::string_view member) const;
    std::string String(std::string_view member, std::string fallback) const;
    float RequireNumber(std::string_view member) const;
    float Number(std::string_view member, float fallback) const;
    int32_t Integer(std::string_view member, int32_t fallback) const;
    bool Bool(std::string_view member, bool fallback) const;
    // The members of an array of objects (none when absent); each as fields at "<path>.<member>[i]".
    std::vector<JsonFields> Objects(std::string_view member) const;
    const nlohmann::json& Value(std::string_view member) const;

    const std::string& file() const { return file_; }

private:
    const nlohmann::json* Find(std::string_view member) const;

    const nlohmann::json* object_;
    std::string file_;
    std::string path_;
};

}  // namespace detail

}  // namespace engine
