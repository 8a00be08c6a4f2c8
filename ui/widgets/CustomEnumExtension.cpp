/*
 * Looks up an enumeration's registered info at run time and turns a value into its description,
 * its name or one part of the description.
 */
#include "ui/widgets/CustomEnumExtension.h"

#include <typeindex>

// Empty when the enumeration is not registered or gives no description for the value.
std::optional<std::string> CustomEnumExtension::DescriptionOr(const std::type_info& type, int64_t value) {
    const engine::EnumInfo* info = engine::TypeRegistry::EnumOf(std::type_index(type));
    return info ? info->Description(value) : std::nullopt;
}

std::string CustomEnumExtension::NameOf(const std::type_info& type, int64_t value) {
    const engine::EnumInfo* info = engine::TypeRegistry::EnumOf(std::type_index(type));
    std::optional<std::string> name = info ? info->Name(value) : std::nullopt;
    // A value without a name comes back as its number, such as "7".
    return name ? *name : std::to_string(value);
}

std::string CustomEnumExtension::LanguagePart(const std::type_info& type, int64_t value, size_t index) {
    const std::optional<std::string> description = DescriptionOr(type, value);
    if (!description) return NameOf(type, value);
    size_t begin = 0;
    // Each pass moves `begin` past one '_'. For "English_en" and index 1 it lands on 8, and the
    // rest, "en", is returned.
    for (size_t i = 0; i < index; ++i) {
        const size_t cut = description->find('_', begin);
        // Fewer parts than asked for: the part is empty.
        if (cut == std::string::npos) return {};
        begin = cut + 1;
    }
    const size_t end = description->find('_', begin);
    return description->substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}
