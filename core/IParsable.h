#pragma once

#include "core/TypedInstance.h"

#include <string>
#include <string_view>

namespace ZentIoC {

// The container's text parser: text to an object of a registered class and back.
class IParsable {
public:
    virtual ~IParsable() = default;
    // An object of exactly `type`, or nothing when the text gives no result.
    virtual TypedInstance Parse(const engine::TypeInfo& type, std::string_view rawData) = 0;
    virtual std::string ToRawString(engine::TypedObject data) = 0;

    template <class T>
    std::shared_ptr<T> Parse(std::string_view rawData) {
        const engine::TypeInfo* type = engine::TypeRegistry::Of<T>();
        if (!type) return nullptr;
        return Parse(*type, rawData).template As<T>();
    }
};

}  // namespace ZentIoC
