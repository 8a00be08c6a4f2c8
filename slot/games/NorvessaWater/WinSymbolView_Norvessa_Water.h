/*
 * Declares the wild overlay view, which adds a shown flag, a hit flag and one pending hit
 * completion to WinSymbolView.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/win/WinSymbolView.h"

#include <functional>
#include <string>

namespace Korvane::Slot::Norvessa_Water {

// One wild overlay above the reels.
class WinSymbolView_Norvessa_Water : public WinSymbolView {
public:
    bool isShow = false;
    // While set, it blocks PlayWWHit. Hide clears it, so the overlay can take a hit again after
    // being hidden.
    bool hasHit = false;

    WinSymbolView_Norvessa_Water() = default;
    WinSymbolView_Norvessa_Water(const WinSymbolView_Norvessa_Water&) = default;

    void ShowView(const SymbolViewInfo& symbolInfo);
    void PlayWWHit(const std::string& WWHitName, std::function<void()> callBack);
    void Hide() override;
    void SetAlpha(bool value);

private:
    std::function<void()> callBack_;  // the completion of the hit playing
};

}  // namespace Korvane::Slot::Norvessa_Water
