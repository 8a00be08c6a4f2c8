/*
 * Declares the view of the full wins: its clip and sound names, the delay before a base win counts
 * as done, and the little state it keeps between calls. FullWinMediator calls the public methods,
 * and the view answers with messages.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkRespinTimesView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/games/Quibbert/LockSymbolView.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot::Quibbert {

// Declared here without its header, since FullWinMediator.h includes this one.
class FullWinMediator;

// The full-win and nine-sevens presentations.
class FullWinView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<FullWinMediator> mediator;   // injected
    std::shared_ptr<SoundService> soundService;  // injected
    engine::Ref<SymbolView> symbolView;
    engine::Ref<LockSymbolView> lockSymbolView;
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    // Counts from the start of the base full win, whatever the length of its clip.
    float delayFullWinTime = 3.0f;
    std::string fullWinSoundClip;
    std::string fullSevenSoundClip;
    std::string mixFullWinSoundClip;
    // The placeholder takes the tier number 1, 2 or 3, not the symbol id.
    std::string baseFullWin = "FullWin_{0}";
    std::string hideFullWin = "FullWin_Hide";
    std::string fullWinLucky7 = "FullWin_Lucky7";
    std::vector<std::string> mixFullWin;
    bool showing = false;

    FullWinView() = default;
    FullWinView(const FullWinView&) = default;

    void PlayBaseFullWin(int32_t id);
    void ShowMixFullWin(int32_t idx);
    void HideFullWin();
    void PlayFullSeven();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Broadcast(const char* name);
    // The pending end of a base full win; empty when none is running.
    engine::Tween done_;
};

}  // namespace Korvane::Slot::Quibbert
