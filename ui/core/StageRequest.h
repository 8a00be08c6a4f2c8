#pragma once

#include "data/BundleDataRequest.h"
#include "engine/object/Ref.h"
#include "ui/core/StageManager.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

// A stage kept in an asset bundle, loaded like any bundle of objects, with the stages it goes
// above and below. The stage manager loads its stages as scenes; this request is for stages that
// ship in bundles.
class StageRequest : public BundleDataRequest {
public:
    using BundleDataRequest::BundleDataRequest;

    SID Sid = SID::NONE;
    SID OverTargetStage = SID::NONE;
    SID UnderTargetStage = SID::NONE;
    engine::Ref<engine::GameObject> _parent;
};
