/*
 * Turns a transfer into an Any holding a shared texture; no transfer, or a body that is not an
 * image, logs an error and gives an empty Any.
 */
#include "data/assets/TextureDataRequest.h"

#include "core/DebugEx.h"

#include <memory>

engine::Any TextureDataRequest::GetData(const DataTransfer* transfer) const {
    std::shared_ptr<engine::Texture2D> texture = transfer ? transfer->texture() : nullptr;
    if (!texture) {
        DebugEx::LogError("[Error] the BundleGetter data is null.");
        return {};
    }
    return engine::Any(std::move(texture));
}

std::type_index TextureDataRequest::GetDataType() const { return typeid(engine::Texture2D); }
