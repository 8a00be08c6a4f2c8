/*
 * Gives a boxed value its text by trying a fixed list of types in turn and falling back to the
 * class name. TextOf in the header sends its boxed values here.
 */
#include "core/extensions/TextForm.h"

#include "engine/reflect/TypeNames.h"
#include "engine/reflect/TypeRegistry.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace core_detail {

namespace {

template <class T>
bool TryText(const engine::Any& value, std::string& out) {
    // Success is reported apart from the text, so a boxed empty string counts as handled and does
    // not fall through to the class name.
    if (const T* v = value.TryAs<T>()) {
        out = engine::FormatArg(*v).Format({}, engine::FloatFormatting::Legacy);
        return true;
    }
    return false;
}

std::string ClassName(const std::type_info& type) {
    // The registered name wins; the demangled C++ name is used only for unregistered classes.
    if (const engine::TypeInfo* info = engine::TypeRegistry::Of(type)) return info->FullName();
    const std::string name = engine::DemangledName(type);
    // C# writes namespaces with dots.
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        // Each "::" becomes one dot, so a::B gives a.B; a single colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

std::string AnyText(const engine::Any& value, const std::string& ifNull) {
    if (!value.HasValue()) return ifNull;
    std::string out;
    // The chain stops at the first type that fits, so out is written at most once.
    if (TryText<int32_t>(value, out) || TryText<int64_t>(value, out) || TryText<uint32_t>(value, out) ||
        TryText<uint64_t>(value, out) || TryText<int16_t>(value, out) || TryText<uint16_t>(value, out) ||
        TryText<int8_t>(value, out) || TryText<uint8_t>(value, out) || TryText<float>(value, out) ||
        TryText<double>(value, out) || TryText<bool>(value, out) || TryText<std::string>(value, out) ||
        TryText<char>(value, out) || TryText<engine::Decimal>(value, out) || TryText<engine::DateTime>(value, out)) {
        return out;
    }
    return ClassName(value.Type());
}

}  // namespace core_detail
