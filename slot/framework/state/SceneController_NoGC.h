#pragma once

#include "slot/framework/state/SceneController.h"

namespace Korvane::Slot {

// A scene root that is only hidden on a scene change, whatever unloadWhenSceneChange says.
class SceneController_NoGC : public SceneController {
public:
    void OnSceneBeforeChange() override;
};

}  // namespace Korvane::Slot
