/*
 * Satisfies IParsable with empty results, whatever the type or the text.
 */
#pragma once

#include "core/IParsable.h"

// The parser that parses nothing.
class DummyParser : public ZentIoC::IParsable {
public:
    using IParsable::Parse;
    // The using line above keeps the template Parse<T> visible, which this override would
    // otherwise hide.
    ZentIoC::TypedInstance Parse(const engine::TypeInfo&, std::string_view) override { return {}; }
    std::string ToRawString(engine::TypedObject) override { return {}; }
};
