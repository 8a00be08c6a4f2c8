#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form fields sent as application/x-www-form-urlencoded, in the order they were added.
class WebForm {
public:
    void AddField(std::string name, std::string value);
    void AddField(std::string name, int32_t value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // The encoded body: name=value pairs joined by "&".
    std::vector<uint8_t> data() const;
    std::string contentType() const { return "application/x-www-form-urlencoded"; }

    // Percent-encodes everything but letters, digits and "*-._"; a space becomes "+".
    static std::string Escape(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
