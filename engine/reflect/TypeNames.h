#pragma once

#include <string>
#include <typeindex>

namespace engine {

// The C++ name of a type as written in source ("ns::Record").
std::string DemangledName(std::type_index type);
// The demangled name without its namespaces ("Record").
std::string UnqualifiedName(std::type_index type);
// The registered full name of a class or enum ("engine.Image"), else the demangled C++ name.
std::string DescribeType(std::type_index type);

}  // namespace engine
