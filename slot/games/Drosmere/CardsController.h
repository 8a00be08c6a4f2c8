#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/games/Drosmere/WildMultiplierCard.h"
#include "slot/games/Drosmere/WildMultiplierLogo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvane::Slot::Drosmere {

class WildMultiplierView;

// Lays the four cards out of the wild, takes one pick, reveals the server's value on it and
// values for show on the others, and hides them again.
class CardsController : public engine::Behaviour {
public:
    static constexpr int32_t CARDS = 4;
    using CallBack = std::function<void()>;

    std::vector<engine::Ref<WildMultiplierCard>> Cards;
    engine::Ref<engine::GameObject> MaskObj;
    std::vector<engine::Ref<engine::ParticleSystem>> ExplosionParticle;
    std::vector<float> Xpos = {-3.3f, -1.1f, 1.1f, 3.3f};
    engine::Vector3 WildPos;
    int32_t ActCount = 0;
    int32_t SelectMutiple = 1;
    int32_t SelectIntdex = -1;
    std::vector<int32_t> ShowIndexList;
    std::vector<int32_t> ShowMutipleList;
    int32_t currMuitple = 1;
    CallBack CompleteCallBack;
    engine::Ref<WildMultiplierView> BaseView;
    bool isReplay = false;
    int32_t HideAlreadyCount = 0;
    bool isSetCardsSelectable = false;

    CardsController() = default;
    CardsController(const CardsController&) = default;

    void Init(WildMultiplierView* view, bool isReplayMode);
    void StartCardsShow(float Position, int32_t Multiple, int32_t TotalMultiple, CallBack callBack);
    void OnCardClickComplete(int32_t cardnum);
    void SelectCardForAutoSpin();
    void SelectCard(int32_t index);
    void DoCardEvents(CardEvents event);
    void CloseAllCard();
    void PlayStartShowCards();
    // The values the other cards show for a card value and the wild's multiplier before it.
    static std::vector<int32_t> OtherValues(int32_t cardValue, int32_t multiplier);
    // What the console shows of the cards; empty while none are out.
    std::string ConsoleLine() const;

protected:
    void OnDestroy() override;

private:
    WildMultiplierCard* Card(int32_t index) const;
    void LayOut();
    void PlayShowResult();
    void RevealOther();
    void PlayHideCards();
    void Finish();
    void PlaySound(const std::string& name);
    void Shake(int32_t level);

    bool shown_ = false;     // cards are out in this show
    bool finished_ = false;  // the callback has been called in this show
};

}  // namespace Korvane::Slot::Drosmere
