/*
 * Registers TextMesh with the reflection system as a Component, exposing its four public fields
 * under their own names.
 */
#include "engine/render/TextMesh.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::TextMesh, "engine.TextMesh") {
    type.Base<engine::Component>()
        .Field("text", &engine::TextMesh::text)
        .Field("color", &engine::TextMesh::color)
        .Field("characterSize", &engine::TextMesh::characterSize)
        .Field("fontSize", &engine::TextMesh::fontSize);
}
