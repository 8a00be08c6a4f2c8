#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/GambleViewMediator.h"
#include "slot/framework/ui/PokerView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The double-up table: the win labels, the banker's card and the four player cards. It only
// turns cards and reports taps; its mediator and the gamble commands decide everything else.
class GambleView : public engine::Behaviour, public IView {
public:
    static constexpr int32_t kCardBack = 53;

    engine::Ref<engine::Text> currentWinText;
    engine::Ref<engine::Text> doubleUpWinText;
    engine::Ref<engine::Text> gambleLimitText;
    engine::Ref<engine::Text> gambleTimesText;
    engine::Ref<PokerView> banker;
    engine::Ref<PokerView> player0;
    engine::Ref<PokerView> player1;
    engine::Ref<PokerView> player2;
    engine::Ref<PokerView> player3;
    float timeToFlipOtherCards = 0;
    std::vector<std::shared_ptr<engine::Sprite>> pokerSprites;  // by card id
    std::vector<engine::Ref<PokerView>> playerPokerPool;
    std::shared_ptr<GambleViewMediator> mediator;  // injected

    GambleView() = default;
    GambleView(const GambleView&) = default;

    void Show();
    void Hide();
    void SetCurrentWin(const std::string& text);
    void SetDoubleUpWin(const std::string& text);
    void SetGambleLimit(const std::string& text);
    void SetGambleTimes(const std::string& text);
    void ResetCard();
    void FlipAllCardBack(std::function<void()> callBack);
    void OpenBankerCard(int32_t cardID, std::function<void()> callBack);
    void OpenPlayerCard(int32_t index, int32_t cardID, std::function<void()> callBack);
    void EnableBankerClick(bool value);
    void EnablePlayerClick(bool value);
    void WaitFlipTime(std::function<void()> callBack);

    // Taps, bound in the scene.
    void OnGambleDown();
    void OnPlayerCardClick(int32_t index);

    // A face for a card id; none for an id the sprite set lacks.
    std::shared_ptr<engine::Sprite> Face(int32_t cardID) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
