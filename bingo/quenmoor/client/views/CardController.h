#pragma once

#include "bingo/base/INotification.h"
#include "bingo/quenmoor/client/views/CardCellController.h"
#include "bingo/quenmoor/client/views/CardType.h"
#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Vector.h"

#include <array>
#include <string>

namespace RIZori::Quenmoor {
class PBCard;
}

namespace Korvane::Bingo::Quenmoor {

// The small card of the layout for more than four cards: the same cells as a large card, a cover
// for a closed card, a gold-win animation for Blackout and a touch that asks for the card to be
// shown magnified.
class CardController : public engine::Behaviour, public INotification {
public:
    int32_t iCardID = 0;
    CardType iCardType = CardType::SmallCard;
    engine::Ref<engine::GameObject> CardCell;  // the cell template
    engine::Ref<engine::GameObject> m_goLogo;
    // The camera the cover's touch is seen through; the card module sets it from "CameraCard".
    engine::Ref<engine::Camera> logoTouchCamera;

    void OnNotify(const Notification& notify) override;

    void ShowScenario(int32_t iSeq);
    void RecoverData(int32_t iBallIdx);
    bool isOneToBingo(int32_t iSeq) const { return iSeq != 41 && m_bIsOneToBingo; }
    bool CloseCard() const { return m_bIsCloseCard; }
    void SetCloseCard(bool value);
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    int32_t iCurrentBlinkPatternID() const { return m_iCurrentBlinkPatternID; }
    void SetiCurrentBlinkPatternID(int32_t id);
    void RecordPosition();
    void MoveBack(bool toOrigin);
    void StopBingoAnimation(int32_t iBallIdx);
    void Clean();
    void ChangeCardNumber();
    void UpdateCardInfo();
    void BlackoutAnimation();
    void BlinkByState() {}
    // The player released a touch over the card.
    void OnMouseUpAsButton();

    CardCellController* Cell(int32_t i) const { return m_ary_cCellController[static_cast<size_t>(i)].Get(); }
    bool bBingo() const { return m_bBingo; }
    engine::SpriteSheetAnimation* goldenWinAnimation() const { return goldenWin_.Get(); }
    engine::TextMesh* m_tmGoldWinScore() const { return goldWinScore_.Get(); }
    // The model's card of this id; null without a model or for an id outside 0 to 3.
    const RIZori::Quenmoor::PBCard* CardData() const;
    std::string ToString() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCover(const char* sprite);
    void SetCoverTouch(bool on);
    void ShowGoldWin(bool show, int32_t amount);

    std::array<engine::Ref<CardCellController>, 15> m_ary_cCellController;
    engine::Ref<engine::SpriteSheetAnimation> goldenWin_;
    engine::Ref<engine::TextMesh> goldWinScore_;
    bool m_bIsCloseCard = false;
    bool m_bIsBlinkHitPattern = false;
    bool m_bBingo = false;
    bool m_bIsOneToBingo = false;
    int32_t m_iCurrentBlinkPatternID = 0;
    engine::Vector3 originPosition_;
    engine::Vector3 hiddenPosition_;
};

}  // namespace Korvane::Bingo::Quenmoor
