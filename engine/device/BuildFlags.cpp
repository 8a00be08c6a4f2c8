#include "engine/device/BuildFlags.h"

namespace engine {

namespace {
bool gDebugBuild = false;
}  // namespace

bool BuildFlags::isDebugBuild() { return gDebugBuild; }

void BuildFlags::SetDebugBuild(bool value) { gDebugBuild = value; }

}  // namespace engine
