/*
 * Binds the language-dependent picture logic to the canvas image component.
 */
#pragma once

#include "engine/ui/Image.h"
#include "slot/framework/services/language/MultiLangTexture.h"

namespace Korvane {

class MultiLangTexture_Image : public MultiLangTexture<engine::Image> {};

}  // namespace Korvane
