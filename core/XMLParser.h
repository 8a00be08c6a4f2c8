#pragma once

#include "core/ILogger.h"
#include "core/IParsable.h"
#include "core/InjectMap.h"

#include <memory>

// Reads the XML form of a binding map (root InjectMap with BindMaps, PrimitiveMaps and
// PrimitiveArrayMaps). Text that is not well-formed, another root or a missing list raises.
class XMLParser : public ZentIoC::IParsable {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;
    bool first = true;

    using IParsable::Parse;
    // Only InjectMap is read; another class raises.
    ZentIoC::TypedInstance Parse(const engine::TypeInfo& type, std::string_view rawData) override;
    // Writing the XML form is not supported: always the empty text.
    std::string ToRawString(engine::TypedObject data) override;

    std::shared_ptr<InjectMap> ParseMap(std::string_view rawData);
};
