/*
 * Builds the shared lock-grid proxy for this game's record, giving it the event name to use.
 */
#include "slot/games/Hollquist/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/LockGridRead.h"
#include "slot/games/Hollquist/FeatureEvent.h"

// Explicit instantiation: the template's members for this record are compiled here.
template class Korvane::Slot::LockGridProxy<Korvane::Slot::Hollquist::FeatureExtendInfoForFreeGameResult>;

namespace Korvane::Slot::Hollquist {

FeatureProxy::FeatureProxy() : LockGridProxy(FeatureEvent::ON_FEATURE_DATA_COMPLETE) {}

}  // namespace Korvane::Slot::Hollquist

ENGINE_TYPE(Korvane::Slot::Hollquist::FeatureProxy, "Korvane.Slot.Hollquist.FeatureProxy") {
    type.Base<Korvane::IProxy>();
}
