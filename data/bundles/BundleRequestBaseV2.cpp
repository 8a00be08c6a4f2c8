#include "data/bundles/BundleRequestBaseV2.h"

#include <stdexcept>

std::shared_ptr<void> BundleRequestBaseV2::GetAsset() const {
    throw std::logic_error("[Error] the function GetAsset must be override.");
}

std::type_index BundleRequestBaseV2::GetDataType() const {
    throw std::logic_error("[Error] the function GetType must be override.");
}
