/*
 * Hands the injected mediator to the base view. Mediator() is defined here because the header only
 * forward-declares LockWildMediator, and converting it to IMediator needs the full type.
 */
#include "slot/games/Hollquist/LockWildView.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Hollquist/LockWildMediator.h"

namespace Korvane::Slot::Hollquist {

IMediator* LockWildView::Mediator() const { return mediator.get(); }

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::LockWildView, "Korvane.Slot.Hollquist.LockWildView") {
    using Korvane::Slot::Hollquist::LockWildView;
    type.Base<Korvane::Slot::CellLockWildView>().Implements<Korvane::IView>().Field("mediator", &LockWildView::mediator,
                                                                                    {{"inject"}});
}
