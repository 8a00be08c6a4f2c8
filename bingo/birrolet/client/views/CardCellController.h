#pragma once

#include "bingo/common/client/views/CardCellController.h"
#include "engine/reflect/Delegate.h"

#include <vector>

namespace engine {
class SpriteSheetAnimation;
}

namespace Korvane::Bingo::Birrolet {

// A cell of Birrolet's cards, large and bonus alike: thousands show one decimal ("12.5-"). The
// bonus card plays its clips under "Bonus_" names and adds the
// expanding look: a column's centre cell shows a lock overlay until a ball expands the column,
// whose cells then turn free, and at the round's end the overlay's animation plays over it.
class CardCellController : public Client::CardCellController {
public:
    using CellState = RIZori::CellState;

    engine::Ref<engine::SpriteSheetAnimation> m_OverLockAnimationSprite;
    // Raised when the over-lock animation has played.
    engine::MulticastDelegate<void()> OnOverExpandingAnimationSpriteOver;

    void SetBonusState(CellState state);
    int32_t Bonus_iPossibleValue() const { return m_iPossibleValue; }
    void SetBonus_iPossibleValue(int32_t value);
    bool Bonus_bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetBonus_bIsBlinkHitPattern(bool value);
    void Bonus_ShiftHitPossibleTime();
    void Bonus_ShiftHitSqueezePossibleTime();

    void EnableExpandingCell();
    void DisableExpandingCell();
    void SwitchShowOverExpandingCellAnimation(bool isShow);
    bool SwitchPlayOverExpandingCellAnimation(bool isPlayAnimation);
    void SetExpanded(bool bExpand, bool bChangeDirectly);
    bool m_bExpanded() const { return expanded_; }
    void PauseAnim();
    void ResumeAnim();

    bool ExpandingCellShown() const;
    bool OverExpandingCellAnimationShown() const;
    // "12 possible", "7 locked", "33 free": the cell as the bonus card shows it.
    std::string Describe() const;

protected:
    void Start() override;
    std::vector<const char*> RequiredClips() const override;
    std::string PossibleFigure(int32_t value) const override;
    bool ShowsLockedCover() const override { return expanded_; }

private:
    void OverAnimationComplete(const std::string& clip);

    bool expanded_ = false;
};

}  // namespace Korvane::Bingo::Birrolet
