#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Values of one enum type E made from numbers, for readers that set fields of that type.
struct EnumBoxing {
    std::type_index listType = typeid(void);  // std::vector<E>
    int64_t min = 0, max = -1;                // the range of E's underlying type (clamped to int64)
    std::function<Any(int64_t)> box;
    std::function<Any(const std::vector<int64_t>&)> boxList;
};

class EnumInfo {
public:
    EnumInfo(std::string fullName, std::vector<std::pair<int64_t, std::string>> values, EnumBoxing boxing = {})
        : fullName_(std::move(fullName)), values_(std::move(values)), boxing_(std::move(boxing)) {}
    const std::string& FullName() const { return fullName_; }
    const std::vector<std::pair<int64_t, std::string>>& Values() const { return values_; }
    std::optional<std::string> Name(int64_t value) const;
    std::optional<int64_t> Value(std::string_view name) const;
    // The description text given to the member with `value` (a display text, not its name).
    std::optional<std::string> Description(int64_t value) const;
    // Whether Box and BoxList can make values of the exact enum type (registered with ENGINE_ENUM).
    bool CanBox() const { return static_cast<bool>(boxing_.box); }
    bool InRange(int64_t value) const { return value >= boxing_.min && value <= boxing_.max; }
    // An Any holding E (or std::vector<E>) with these numbers; check InRange first.
    Any Box(int64_t value) const { return boxing_.box(value); }
    Any BoxList(const std::vector<int64_t>& values) const { return boxing_.boxList(values); }

private:
    friend class TypeRegistry;

    std::string fullName_;
    std::vector<std::pair<int64_t, std::string>> values_;
    std::vector<std::pair<int64_t, std::string>> descriptions_;
    EnumBoxing boxing_;
};

}  // namespace engine
