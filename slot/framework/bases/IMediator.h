#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/ISetup.h"
#include "slot/framework/bases/IViewContainer.h"

#include <memory>

namespace Korvane {

// The glue between one kind of view and the bus: it hears its messages while a view is enabled.
// Subclasses call the base first, then keep and hook the view.
class IMediator : public IViewContainer, public ZentIoC::ISetup {
public:
    std::shared_ptr<ZentIoC::ILogger> logger;  // injected
    std::shared_ptr<IListener> listener;       // injected

    ~IMediator() override = default;
    // With two views on one mediator the first Deregister silences it for both.
    void Deregister(IView* view) override;
    void Register(IView* view) override;
    void Setup() override;
};

}  // namespace Korvane
