/*
 * Builds Yestrin's character and multiplier display in code, with animations of chosen lengths, so
 * tests can run the feature without its bundle. Build assembles each host while it is switched
 * off, switches it on once its fields are filled, and last puts the caller's sound service into
 * both mediators. PlaceCells prepares the reel model separately, and HeardSounds records the
 * sounds asked for. Picture and Console then read back what the views show.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/games/Yestrin/FeatureClip.h"
#include "slot/games/Yestrin/MultiplierView.h"
#include "slot/games/Yestrin/MultiplierViewMediator.h"
#include "slot/games/Yestrin/SmallYestrinView.h"
#include "slot/games/Yestrin/SmallYestrinViewMediator.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace yestrintest {

// The reels' 5 x 3 cells, a reel every 2 units and its rows down from 3, ready to roll.
inline void PlaceCells(Korvane::Slot::ReelProxy& reels) {
    // Replaces any earlier cells with five empty reels, so a second call does not pile up symbols.
    reels.allSymbols.assign(5, {});
    // Positions follow from the indexes: reel 4, row 2 stands at x 8 and y 1.
    for (int32_t reel = 0; reel < 5; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            reels.allSymbols[static_cast<size_t>(reel)].push_back({{reel * 2.0f, 3.0f - row}, "Game2", 0});
    // The count must match the number of reels in allSymbols.
    reels.reelRollingInfo.Reset(5);
}

// The sounds the feature's views ask for, in order.
struct HeardSounds : Korvane::SoundService {
    std::vector<std::string> played;
    // Notes the name, ignores the channel and returns null, so a view under test has to manage
    // without a sound handle.
    std::shared_ptr<SoundBehavior> PlayFX(const std::string& name, Sound::Channel) override {
        played.push_back(name);
        return nullptr;
    }
};

// A symbol view with an animator playing states of these names and lengths.
inline Korvane::Slot::SymbolView* AnimatedSymbol(engine::GameObject* parent, const std::string& name,
                                                 std::initializer_list<std::pair<const char*, float>> states) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    // The animator is added first, so it is already on the object when the symbol view arrives.
    object->AddComponent<engine::Animator>();
    auto* symbol = object->AddComponent<Korvane::Slot::SymbolView>();
    // The controller is given to the symbol, not to the animator, which leaves it to the symbol
    // view to put it in use.
    symbol->animatorController = ReelFixture::StatesOf(states);
    return symbol;
}

// Yestrin with `chilies` flying chilies (each at scale 2, flying `flight` seconds) and reactions of
// `reaction` seconds, and the multiplier display with eight pictures ("x1" .. "x8") whose raise
// plays `raise` seconds; both enabled, their sounds heard by `heard`. The caller destroys `hosts`.
struct YestrinViews {
    // Both pointers borrow components of the objects in `hosts` and dangle once those are
    // destroyed.
    Korvane::Slot::Yestrin::SmallYestrinView* yestrin = nullptr;
    Korvane::Slot::Yestrin::MultiplierView* multiplier = nullptr;
    std::vector<engine::GameObject*> hosts;

    static YestrinViews Build(int chilies, float flight, float reaction, float raise,
                              const std::shared_ptr<Korvane::SoundService>& heard) {
        using Korvane::Slot::Yestrin::FeatureClip;
        YestrinViews views;
        engine::GameObject* host = engine::GameObject::Create("Yestrin");
        views.hosts.push_back(host);
        // Kept off while the fields are filled, so that enabling it below meets a complete view;
        // an earlier start would find empty lists and no character.
        host->SetActive(false);
        auto* yestrin = views.yestrin = host->AddComponent<Korvane::Slot::Yestrin::SmallYestrinView>();
        // The two idles last a fixed 2 seconds; the other five states share `reaction`, so one
        // argument sets how long any reaction takes.
        yestrin->smallYestrin = AnimatedSymbol(host, "Character",
                                               {{FeatureClip::YESTRIN_IDLE, 2},
                                                {FeatureClip::YESTRIN_EIGHT_MULTIPLIER_IDLE, 2},
                                                {FeatureClip::YESTRIN_SPICY_1, reaction},
                                                {FeatureClip::YESTRIN_SPICY_2, reaction},
                                                {FeatureClip::YESTRIN_PANT, reaction},
                                                {FeatureClip::YESTRIN_FIRE, reaction},
                                                {FeatureClip::YESTRIN_EIGHT_MULTIPLIER, reaction}});
        // Chili i and fire i are added together, so the two lists keep the same length and order.
        // Both start hidden, and a count of 0 leaves both lists empty.
        for (int i = 0; i < chilies; ++i) {
            yestrin->flyChilis.push_back(
                AnimatedSymbol(host, "Chili" + std::to_string(i), {{FeatureClip::CHILI_FLY, 0.25f}}));
            yestrin->ChiliFires.push_back(
                AnimatedSymbol(host, "Fire" + std::to_string(i), {{FeatureClip::CHILI_FIRE, 0.3f}}));
            yestrin->flyChilis.back()->transform()->SetLocalScale({2, 2, 2});
            yestrin->flyChilis.back()->gameObject()->SetActive(false);
            yestrin->ChiliFires.back()->gameObject()->SetActive(false);
        }
        // A child of the host, so it is destroyed with it. At (20, 10) it lies well away from the
        // cells, which span x 0 to 8 and y 1 to 3, so a flight covers a visible distance.
        engine::GameObject* end = engine::GameObject::Create("End");
        end->transform()->SetParent(host->transform());
        end->transform()->SetPosition({20, 10, 0});
        yestrin->chiliEndPosition = end;
        yestrin->chiliFlyDuration = flight;
        host->SetActive(true);

        engine::GameObject* display = engine::GameObject::Create("Multiplier");
        views.hosts.push_back(display);
        // Filled while off, for the same reason as the character's host.
        display->SetActive(false);
        auto* multiplier = views.multiplier = display->AddComponent<Korvane::Slot::Yestrin::MultiplierView>();
        multiplier->symbolView = AnimatedSymbol(display, "Raise", {{FeatureClip::MULIPLIER_START, raise}});
        multiplier->frameSprite = ImageUnder(display, "Frame");
        multiplier->numberSprite = ImageUnder(display, "Number");
        multiplier->numberlightSprite = ImageUnder(display, "Lit");
        // Pictures are stored from index 0, so multiplier m sits at m - 1: "x3" is at index 2. The
        // sprites have no texture and an empty rectangle; their names alone tell them apart.
        for (int m = 1; m <= 8; ++m) {
            const std::string n = std::to_string(m);
            multiplier->multiplierNumbers.push_back(std::make_shared<engine::Sprite>("x" + n, nullptr, engine::Rect{}));
            multiplier->multiplierLightNumbers.push_back(
                std::make_shared<engine::Sprite>("lit" + n, nullptr, engine::Rect{}));
        }
        display->SetActive(true);
        // Both mediators are used without a check, so each view must hold one by now. Sounds asked
        // for while the hosts were being enabled come before this and are not recorded through it.
        yestrin->mediator->soundService = heard;
        multiplier->mediator->soundService = heard;
        return views;
    }
    // Gives the name of the number picture, such as "x4", or "-" while none is set.
    std::string Picture() const {
        return multiplier->numberSprite->sprite() ? multiplier->numberSprite->sprite()->name : "-";
    }
    // The display's lines come last, so back() gives its most recent state; tests rely on this
    // order.
    std::vector<std::string> Console() const {
        std::vector<std::string> lines;
        yestrin->AppendConsoleLines(lines);
        multiplier->AppendConsoleLines(lines);
        return lines;
    }

private:
    // The new object hangs under `parent` and is destroyed along with it.
    static engine::Image* ImageUnder(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        return object->AddComponent<engine::Image>();
    }
};

}  // namespace yestrintest
