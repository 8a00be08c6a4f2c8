#pragma once

#include "core/TypedInstance.h"

namespace ZentIoC {

// Called around every store of an object into a tagged field: `host` is the object being filled,
// `client` the object stored (possibly nothing).
class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual void PreInject(engine::TypedObject host, const TypedInstance& client) = 0;
    virtual void PostInject(engine::TypedObject host, const TypedInstance& client) = 0;
};

}  // namespace ZentIoC
