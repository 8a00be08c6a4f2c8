#pragma once

#include <cstdint>

namespace Korvane::Bingo::Client {

// The auto-play panel as the Idle state reads and drives it.
class IAutoPlayManager {
public:
    virtual ~IAutoPlayManager() = default;
    virtual bool AutoState() const = 0;
    virtual void SetAutoState(bool value) = 0;
    virtual int32_t LeftRounds() const = 0;
    virtual void SetLeftRounds(int32_t value) = 0;
    virtual bool IsUnlimited() const = 0;
    virtual void ShowAutoProcess() = 0;
    virtual void UnShowAutoProcess() = 0;
    virtual void SettingLeftRoundText() = 0;

    // The one panel of the scene, or null while none is registered.
    static IAutoPlayManager*& Instance() {
        static IAutoPlayManager* instance = nullptr;
        return instance;
    }
};

}  // namespace Korvane::Bingo::Client
