#pragma once

#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/GameModuleManager.h"

// What the reward panels' gates read. A module or player record the registry lacks counts as one
// that has heard nothing from the server yet.
namespace RewardGates {

template <class T>
T* Module() {
    return GameModuleManager::Contains<T>() ? &GameModuleManager::Get<T>() : nullptr;
}

inline const Common::Data::UserData* Player() {
    return GameDatasManager::Contains<Common::Data::UserData>() ? &GameDatasManager::Get<Common::Data::UserData>()
                                                                : nullptr;
}

}  // namespace RewardGates
