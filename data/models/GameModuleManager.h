#pragma once

#include "data/GameDatasManager.h"
#include "data/models/IGameModule.h"

#include <utility>
#include <vector>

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

    // Registers the lobby's feature modules, in the order the reward features gave them. The
    // features live above this layer, so they hand their types in before start-up.
    static void ExInitialize() { Initialize(ExTypes()); }
    template <class... T>
    static void SetExTypes() {
        ExTypes() = {TypeEntry::template Of<T>()...};
    }
    static bool IsEmpty() { return InOrder().empty(); }

private:
    static std::vector<TypeEntry>& ExTypes() {
        static std::vector<TypeEntry> types;
        return types;
    }
};
