#pragma once

namespace engine::sdk {

// The advert network's mediation test screen, which lists the ad sources and tries each. No
// device screen exists here, so each opening is counted.
class AdMediationTestSuite {
public:
    static void Show();
    static int shownCount();
    static void Reset();
};

}  // namespace engine::sdk
