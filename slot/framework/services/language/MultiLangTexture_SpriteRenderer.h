/*
 * Binds the same language-dependent picture logic to a world-space sprite renderer.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "slot/framework/services/language/MultiLangTexture.h"

namespace Korvane {

class MultiLangTexture_SpriteRenderer : public MultiLangTexture<engine::SpriteRenderer> {};

}  // namespace Korvane
