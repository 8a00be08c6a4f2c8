#pragma once

#include "data/assets/BaseDataRequest.h"

#include <typeindex>

// A texture file below the storage path.
class TextureDataRequest : public BaseDataRequest {
public:
    using BaseDataRequest::BaseDataRequest;
    engine::Any GetData(const DataTransfer* transfer) const override;
    std::type_index GetDataType() const override;
};
