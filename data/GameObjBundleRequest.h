#pragma once

#include "data/BundleDataRequest.h"
#include "engine/assets/AssetBundle.h"

#include <string>

// Loads the named objects as templates only.
class GameObjBundleRequest : public BundleDataRequest {
public:
    using BundleDataRequest::BundleDataRequest;

protected:
    engine::Any LoadObject(engine::AssetBundle& bundle, const std::string& name) const override;
};
