/*
 * Stands in for the screen with a process-wide counter: Show raises it and logs, Reset returns it
 * to zero.
 */
#include "engine/sdk/AdMediationTestSuite.h"

#include "engine/runtime/Log.h"

namespace engine::sdk {

namespace {
int gShown = 0;
}  // namespace

void AdMediationTestSuite::Show() {
    ++gShown;
    Log::Info("AdMediationTestSuite", "mediation test screen opened");
}

int AdMediationTestSuite::shownCount() { return gShown; }

void AdMediationTestSuite::Reset() { gShown = 0; }

}  // namespace engine::sdk
