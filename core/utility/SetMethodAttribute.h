#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace Drevon::YorrikUtils::Attributes {

// Marks a serialised field with the names of methods an editor calls when the field changes.
// It has no behaviour at run time.
struct SetMethodAttribute {
    std::vector<std::string> callbackNames;

    SetMethodAttribute() = default;
    explicit SetMethodAttribute(std::vector<std::string> names) : callbackNames(std::move(names)) {}
    SetMethodAttribute(std::initializer_list<std::string> names) : callbackNames(names) {}
};

}  // namespace Drevon::YorrikUtils::Attributes
