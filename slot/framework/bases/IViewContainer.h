/*
 * Abstract interface through which IView pointers join and leave a container.
 */
#pragma once

#include "slot/framework/bases/IView.h"

namespace Korvane {

class IViewContainer {
public:
    virtual ~IViewContainer() = default;
    virtual void Register(IView* view) = 0;
    virtual void Deregister(IView* view) = 0;
};

}  // namespace Korvane
