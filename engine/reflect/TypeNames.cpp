#include "engine/reflect/TypeNames.h"

#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string UnqualifiedName(std::type_index type) {
    std::string name = DemangledName(type);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string DescribeType(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Of(type)) return info->FullName();
    if (const EnumInfo* info = TypeRegistry::EnumOf(type)) return info->FullName();
    return DemangledName(type);
}

}  // namespace engine
