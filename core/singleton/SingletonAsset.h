#pragma once

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace Drevon::YorrikUtils::Settings::Core {

// A settings asset of which one copy is used: the built-in resource named after the class (its
// name without namespace), else a blank object. A class reads its resource text with a static
// FromResource(std::string_view) returning std::shared_ptr<T>; without one it is always blank.
template <class T>
class SingletonAsset {
public:
    static std::shared_ptr<T> Instance() {
        if (!_instance) _instance = Load();
        return _instance;
    }

    // The class name without its namespace.
    static std::string ResourceName() {
        std::string name = typeid(T).name();
        if (const engine::TypeInfo* type = engine::TypeRegistry::Of<T>()) name = type->FullName();
        const size_t dot = name.find_last_of(".:");
        return dot == std::string::npos ? name : name.substr(dot + 1);
    }

private:
    static std::shared_ptr<T> Load() {
        if constexpr (requires(std::string_view text) {
                          { T::FromResource(text) } -> std::convertible_to<std::shared_ptr<T>>;
                      }) {
            if (std::optional<std::string> text = engine::Resources::LoadText(ResourceName()))
                if (std::shared_ptr<T> loaded = T::FromResource(*text)) return loaded;
        }
        return std::make_shared<T>();
    }

    static inline std::shared_ptr<T> _instance;
};

}  // namespace Drevon::YorrikUtils::Settings::Core
