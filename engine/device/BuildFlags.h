#pragma once

namespace engine {

// Whether this run is a development build, which developer overlays need before they show
// anything. Off unless the program is started for development. Main thread only.
class BuildFlags {
public:
    static bool isDebugBuild();
    static void SetDebugBuild(bool value);
};

}  // namespace engine
