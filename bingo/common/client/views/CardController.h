#pragma once

#include "bingo/common/client/views/CardControllerBase.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/render/Camera.h"

#include <string>

namespace Korvane::Bingo::Client {

// The small card of the layout for more than four cards: the same cells as a large card, a cover
// for a closed card, a gold-win animation for Blackout and a touch that asks for the card to be
// shown magnified.
class CardController : public CardControllerBase {
public:
    // The camera the cover's touch is seen through; the card module sets it from "CameraCard".
    engine::Ref<engine::Camera> logoTouchCamera;

    // A small card stands only for one of the model's first four cards.
    CardController() : CardControllerBase(CardType::SmallCard, 4) {}

    void OnNotify(const Notification& notify) override;

    void ShowScenario(int32_t iSeq);
    void SetCloseCard(bool value);
    void StopBingoAnimation(int32_t iBallIdx);
    void Clean();
    void ChangeCardNumber();
    void UpdateCardInfo();
    void BlackoutAnimation();
    void BlinkByState() {}
    // The player released a touch over the card.
    void OnMouseUpAsButton();

    engine::SpriteSheetAnimation* goldenWinAnimation() const { return goldenWin_.Get(); }
    std::string ToString() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowBlackoutCover() override;
    bool ShowsGoldWin() const override { return iCardType == CardType::SmallCard; }

private:
    void ShowCover(const char* sprite);
    void SetCoverSprite(const char* sprite);
    void SetCoverTouch(bool on) { SetTouch(m_goLogo.Get(), on); }

    engine::Ref<engine::SpriteSheetAnimation> goldenWin_;
};

}  // namespace Korvane::Bingo::Client
