#pragma once

#include "core/singleton/IResettable.h"

#include <vector>

// The process-wide registry of resettable objects, in registration order. Main thread only.
class ResettableContainer {
public:
    static void Add(IResettable* resettable);
    // Removes the first occurrence.
    static void Remove(IResettable* resettable);
    // Resets every registered object, the last registered first (a reset may deregister itself).
    static void Reset();

    static const std::vector<IResettable*>& allResettable();
    static bool Contains(const IResettable* resettable);
};
