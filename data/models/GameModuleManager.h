#pragma once

#include "data/GameDatasManager.h"

// The lobby's feature modules, one per type. Creating a module runs only its constructor.
class GameModuleManager : public TypeInstanceRegistry<IGameModule> {
public:
    static void Initialize(const std::vector<TypeEntry>& dataTypes) {
        InitializeWith(dataTypes, "]必須實作[IGameModule]介面");
    }
    template <class... T>
    static void Initialize() {
        Initialize({TypeEntry::template Of<T>()...});
    }
};
