/*
 * Reads the download as a texture; a missing request, missing data or a body that is no image is
 * logged and gives an empty Any.
 */
#include "data/assets/TextureGetter.h"

#include "core/DebugEx.h"

#include <memory>

engine::Any TextureGetter::GetData() const {
    std::shared_ptr<engine::Texture2D> texture = Request && Request->Data ? Request->Data->texture() : nullptr;
    if (!texture) {
        DebugEx::LogError("[Error] the TextureGetter data is null.");
        return {};
    }
    return engine::Any(std::move(texture));
}
