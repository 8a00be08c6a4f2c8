#pragma once

#include "core/singleton/Singleton.h"
#include "lobby/social/AdMobManager.h"

#include <memory>
#include <string>

namespace AdSystem {

// The advert manager as far as the lobby's start-up goes: the login stage initialises it once the
// tables are loaded. Showing videos comes with the reward features that ask for them.
class AdManager : public Singleton<AdManager> {
public:
    void Initialize();
    AdMob::AdMobManager* adMobManager() const { return _adMobManager.get(); }

    // Puts the manager behind the login stage's hook.
    static void BindHooks();

private:
    friend class Singleton<AdManager>;
    AdManager() = default;

    std::unique_ptr<AdMob::AdMobManager> _adMobManager;
};

}  // namespace AdSystem
