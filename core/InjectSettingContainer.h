#pragma once

#include "core/InjectMap.h"

#include "engine/object/Behaviour.h"

#include <memory>
#include <vector>

namespace ZentIoC {

// The scene component that holds a slot scene's ordered list of binding maps; the container takes
// the merged content of the first one that is active and enabled in the loaded scenes.
class InjectSettingContainer : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<InjectMap>> setting;

    // A new map: the maps of `setting` merged in order into a copy of the first (the maps themselves
    // are not changed); nothing when the list holds no map.
    std::shared_ptr<InjectMap> GetContent() const;

    // The first active and enabled holder in the loaded scenes, or nothing.
    static InjectSettingContainer* FindActive();
};

}  // namespace ZentIoC
