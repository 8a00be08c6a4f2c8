/*
 * Registers RawImageBody for reflection; the cast retypes the inherited url member as
 * RawImageBody's own.
 */
#include "data/assets/RawImageBody.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(RawImageBody, "RawImageBody") {
    type.Base<engine::Behaviour>()
        .Field("url", static_cast<std::string RawImageBody::*>(&RawImageBody::url))
        .Field("textureName", &RawImageBody::textureName);
}
