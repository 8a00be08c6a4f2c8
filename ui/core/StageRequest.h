#pragma once

#include "data/BundleDataRequest.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "ui/core/StageManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

// A stage kept in an asset bundle, loaded like any bundle of objects, with the stages it goes
// above and below. The stage manager loads its stages as scenes; this request is for stages that
// ship in bundles.
class StageRequest : public BundleDataRequest, public std::enable_shared_from_this<StageRequest> {
public:
    using BundleDataRequest::BundleDataRequest;
    // A request for the stage object named after `sid` in `bundleName`, to be placed under
    // `parent` (or, without one, under the stages' root object).
    StageRequest(std::string bundleName, SID sid, int32_t version, engine::GameObject* parent);

    // `_parent` when set, else the scene object named as the stages' root; throws
    // std::out_of_range when neither exists.
    engine::GameObject* Parent() const;
    // Loads the stage through the data manager; the request must be owned by a shared_ptr.
    engine::Coroutine LoadStage();

    SID Sid = SID::NONE;
    SID OverTargetStage = SID::NONE;
    SID UnderTargetStage = SID::NONE;
    engine::Ref<engine::GameObject> _parent;
};
