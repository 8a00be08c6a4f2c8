/*
 * Declares the overlay grid that follows symbols from the reel stops of a normal spin into the
 * hold-and-spin feature. Cells and lock flags are two grids of the same shape, filled by
 * InitSymbol and read by reel first, then row. The mediator feeds in records and scene changes,
 * and the view reports back through it when a lock, a switch or a full grid needs announcing.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Declared in the global namespace, since a declaration inside Korvane::Slot would name a
// different class.
class SoundBehavior;

namespace Korvane::Slot {

class LinkCollectPointView;
class LinkLockSymbolControlMediator;

// The hold-and-spin lock grid over the reels, one cell per screen cell: highlights the value
// symbols of a base or free spin as its reels stop, locks the triggering ones, and in the Link
// scene locks every value or jackpot symbol as its cell stops. Reel indexes past the grid are
// ignored.
class LinkLockSymbolControlView : public engine::Behaviour, public IView {
public:
    using Grid = std::vector<std::vector<int32_t>>;

    std::shared_ptr<LinkLockSymbolControlMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;               // injected
    engine::Ref<LinkLockSymbolView> symbolPrefab;
    engine::Ref<engine::GameObject> symbolRoot;
    engine::Ref<LinkCollectPointView> linkCollectPointView;
    std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
    // Decides which symbols count outside Link and supplies the foregrounds; linkSymbolSetting
    // decides which ones lock inside the feature.
    std::shared_ptr<SymbolSettingCollection> baseSymbolSetting;
    std::shared_ptr<SymbolSettingCollection> linkSymbolSetting;
    int32_t c2SymbolID = 2;
    int32_t c3SymbolID = 3;
    // Number of link symbols a spin needs before the last reel highlights its own.
    int32_t c2CountToLink = 6;
    // True once a lock in the current round has asked for the spin counter's refill.
    bool hasSwitchSpinTimes = false;
    bool hasInitSymbolHasLocked = false;
    // Remembers that the music was already lowered; the mediator's flag on linkProxy is a separate
    // copy, and ResetView clears both.
    bool isMiGrand = false;
    // Link symbols highlighted so far in a spin outside Link; locks made inside the feature do not
    // change it.
    int32_t c2Count = 0;
    // Total number of cells in the grid, not of reels.
    int32_t reelCount = 0;
    std::string sound_BaseSymbolC2Hit = "Sound_BaseSymbolC2Hit";
    std::string sound_LinkSymbolC3Hit = "Sound_LinkSymbolC3Hit";
    std::string firstLockSound = "Sound_BaseSymbolC2";
    std::string sound_LinkJackpot = "Sound_LinkJackpot";
    std::string sound_LinkMiGrand = "Sound_LinkGrandHit";
    float miGrandSoundFadeOutTime = 0;
    std::string link_SymbolC2Hit = "Link_SymbolC2Hit";
    std::string link_SymbolC2Lock = "Link_SymbolC2Lock";
    std::string link_Mini = "Link_Mini";
    std::string link_Minor = "Link_Minor";
    std::string link_Major = "Link_Major";
    std::string link_Grand = "Link_Grand";
    int32_t extendForgroundStartLayer = 0;
    int32_t extendLinkForgroundStartLayer = 0;
    // The near-full sound while it plays; reset when its fade ends.
    std::shared_ptr<SoundBehavior> miGrandSoundBehavior;

    LinkLockSymbolControlView() = default;
    LinkLockSymbolControlView(const LinkLockSymbolControlView&) = default;

    const std::vector<std::vector<engine::Ref<LinkLockSymbolView>>>& symbolViews() const { return symbolViews_; }
    const std::vector<std::vector<bool>>& symbolHasLocked() const { return symbolHasLocked_; }

    virtual void InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos);
    virtual void InitSymbolHasLocked();
    virtual void ResetView();
    virtual void ShowLockSymbolWhenStop(const Grid* state, int32_t reel);
    virtual void ShowLockSymbolWhenStopOutsideLink(const Grid* state, int32_t reel);
    // Cell values in credits; -1 marks a jackpot cell.
    virtual void ParseLockSymbol(const Grid* state, const std::array<std::array<int64_t, 3>, 5>& values);

    void HideAllSymbol();
    int32_t GetLockCount() const;
    // With no cells built yet this is true as well, since 0 >= 0.
    bool GetGrand() const { return GetLockCount() >= reelCount; }
    // Exactly one open cell: 14 of 15 gives true, 13 or 15 gives false.
    bool IsMiGrand() const { return GetLockCount() + 1 == reelCount; }
    void ChangeSymbol(LinkLockSymbolView& cell, int32_t id);
    void CheckMiGrand();
    void FadeOutMiGrandSound();
    void FirstTimeLockSymbol(const Grid& screen, const std::array<std::array<int64_t, 3>, 5>& values, GameScene scene);
    void SwitchSymbolState(GameScene scene, const Grid& screen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LinkLockSymbolView* CellAt(size_t reel, size_t row) const;
    bool IsLinkSymbol(const std::shared_ptr<SymbolSettingCollection>& settings, int32_t id) const;
    void PlayFX(const std::string& name);

    std::vector<std::vector<engine::Ref<LinkLockSymbolView>>> symbolViews_;
    // Must keep the shape of symbolViews_, because the stop handlers index both with the same reel
    // and row.
    std::vector<std::vector<bool>> symbolHasLocked_;
};

}  // namespace Korvane::Slot
