/*
 * Registers ImageBody for reflection; the cast retypes the inherited url member as ImageBody's
 * own.
 */
#include "data/assets/ImageBody.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ImageBody, "ImageBody") {
    type.Base<engine::Behaviour>()
        .Field("url", static_cast<std::string ImageBody::*>(&ImageBody::url))
        .Field("spriteName", &ImageBody::spriteName);
}
