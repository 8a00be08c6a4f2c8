/*
 * Registers the canvas picture type with the texture fields on top of MultiLangComponent.
 */
#include "slot/framework/services/language/MultiLangTexture_Image.h"

#include "slot/framework/services/language/MultiLangFields.h"

ENGINE_TYPE(Korvane::MultiLangTexture_Image, "Korvane.MultiLangTexture_Image") {
    type.Base<Korvane::MultiLangComponent>();
    Korvane::MultiLangFields::Texture(type);
}
