#pragma once

#include "core/IParsable.h"

#include <string>
#include <string_view>

// The injection container's JSON settings parser: strict JSON (the platform's parser) read into an
// object of exactly the registered class asked for, and objects written as compact JSON.
class JSONParser : public ZentIoC::IParsable {
public:
    using IParsable::Parse;
    // Nothing for text that is not strict JSON, for null, or for a class that cannot be created.
    ZentIoC::TypedInstance Parse(const engine::TypeInfo& type, std::string_view rawData) override;
    std::string ToRawString(engine::TypedObject data) override;
};
