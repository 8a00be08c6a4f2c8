/*
 * Registers the sprite-renderer picture type with the texture fields on top of MultiLangComponent.
 */
#include "slot/framework/services/language/MultiLangTexture_SpriteRenderer.h"

#include "slot/framework/services/language/MultiLangFields.h"

ENGINE_TYPE(Korvane::MultiLangTexture_SpriteRenderer, "Korvane.MultiLangTexture_SpriteRenderer") {
    type.Base<Korvane::MultiLangComponent>();
    Korvane::MultiLangFields::Texture(type);
}
