#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/framework/win/WinViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Slot::Drosmere {

// The multiplier art of the three wilds: labels per multiplier, boxes per multiplier band, each
// by wild id - 1.
class SymbolMultiplierContainer : public engine::Behaviour {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    Sprites x1 = Sprites(3), x2 = Sprites(3), x4 = Sprites(3), x8 = Sprites(3), x16 = Sprites(3), x32 = Sprites(3);
    Sprites Box01 = Sprites(3), Box02 = Sprites(3), Box03 = Sprites(3);
    std::vector<std::shared_ptr<engine::Material>> materials;

    SymbolMultiplierContainer() = default;
    SymbolMultiplierContainer(const SymbolMultiplierContainer&) = default;

    // Null for a multiplier no wild carries or a wild that is none of the three.
    std::shared_ptr<engine::Sprite> GetSprite(int32_t wild, int32_t multiplier) const;
    std::shared_ptr<engine::Sprite> GetBoxSprite(int32_t wild, int32_t multiplier) const;
    std::shared_ptr<engine::Material> GetMaterial(int32_t wild) const;
};

class SymbolView_Drosmere;

// Keeps every reel symbol of the game and hides their multiplier boxes when a box bursts or the
// wilds take new multipliers.
class SymbolViewMediator_Drosmere : public IMediator {
public:
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;       // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected
    std::vector<engine::Ref<SymbolView_Drosmere>> views;

    void Register(IView* view) override;
    void CloseSymboliMultiplier();
    int32_t GetWildMultiplierByID(int32_t id) const;
    GameState GetCurGameState() const;
};

// A reel symbol that shows a box and a multiplier label on the three multiplier wilds.
class SymbolView_Drosmere : public SymbolView, public IView {
public:
    std::shared_ptr<SymbolViewMediator_Drosmere> mediator;  // injected
    engine::Ref<engine::SpriteRenderer> Symbol_Box;
    engine::Ref<engine::SpriteRenderer> SymbolMultiplier;
    engine::Ref<SymbolMultiplierContainer> symbolMultiplierContainer;
    int32_t SymbolID = 0;

    SymbolView_Drosmere() = default;
    SymbolView_Drosmere(const SymbolView_Drosmere&) = default;

    void SetSymbolID(int32_t id) override;
    void SetSymbolMultiplier(int32_t id);
    void SetBoxMutiplier(bool visible);
    void CloseSymbolMultiplier() { SetBoxMutiplier(false); }

protected:
    void Awake() override;
};

// Flashes high, low, high, low, then calls back: 0.2 s plus four colour changes after Play.
class WarningLight : public engine::Behaviour {
public:
    static constexpr float START_DELAY = 0.2f;
    static constexpr int32_t FLASHES = 2;

    engine::Color LowColor = engine::Color(1, 1, 1, 0);
    engine::Color HighColor = engine::Color::white();
    float duration = 0.25f;
    engine::Ref<engine::SpriteRenderer> GB;
    int32_t HightTimes = 0;
    std::function<void()> CallBack;

    WarningLight() = default;
    WarningLight(const WarningLight&) = default;

    void Play(std::function<void()> callback);
    void Pause();
    void Resume();

protected:
    void OnDestroy() override;

private:
    void ToHigh(float delay);
    void ToLow();
};

// The game's win mediator: shows or hides the card feature's object and asks for the x32 effect.
class WinViewMediator_Drosmere : public WinViewMediator {
public:
    // Keeps the view for the scatter's completion; the view's own framework mediator answers the bus.
    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void SetFeatureObjVisble(bool visible);
    void Request32XResultEffect();
};

// The line-win cycle: each shown win also shows or hides the multiplier feature object, or asks
// for the x32 effect.
class WinLineView_Drosmere : public WinLineView {
public:
    static constexpr const char* RESPIN_TRIGGER = Protocol::SpecialHitInfo::reSpin_01;
    static constexpr int32_t WILD_WIN_IDS = 17;  // from here on the ids are the wilds' win ids

    std::shared_ptr<WinViewMediator_Drosmere> newmediator;  // injected

    WinLineView_Drosmere() = default;
    WinLineView_Drosmere(const WinLineView_Drosmere&) = default;

    void DoShowWinRecurring() override;
    void TriggerScatterComplete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Drosmere
