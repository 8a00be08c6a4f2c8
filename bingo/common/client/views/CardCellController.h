#pragma once

#include "bingo/base/PBScenario.h"
#include "engine/anim/Animation.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using RIZori::CellState;

// One cell of a card: its number, the look of its state (played as clips), the "possible" value
// that would complete a pattern, the fast blink of a won pattern, the wild-ball touch and the
// locked look of the bonus game.
class CardCellController : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> matNormal_Font;
    std::shared_ptr<engine::Material> matHitNumber_Font;
    std::shared_ptr<engine::Material> matHitPattern_Font;
    std::shared_ptr<engine::Material> matHitPossible_Font;
    int32_t iCellNumber = 0;
    int32_t iCardID = 0;
    engine::Ref<engine::TextMesh> m_tmPossible;
    engine::Ref<engine::GameObject> m_LockObject;
    engine::Ref<engine::GameObject> m_LockCellBGAnimationObj;
    // Whether a machine lock holds the cell's clips still; a title whose cells play on through a
    // lock leaves this off (its squeeze blink still waits for the unlock to start again).
    bool pausesWithMachineLock = true;

    void SetState(CellState state);
    void SetNumber(int32_t iNumber);
    int32_t iPossibleValue() const { return m_iPossibleValue; }
    void SetiPossibleValue(int32_t value);
    bool bIsBlinkHitPattern() const { return m_bIsBlinkHitPattern; }
    void SetbIsBlinkHitPattern(bool value);
    // Called by the cell's clips.
    void ChangeSprite(const std::string& spriteName);
    void hpi();

    void LockCell(bool bLock);
    void PlayLockCell();
    void SwitchLockCell(bool isShow, bool isPlayAnimation);
    void DisableLockCell();
    bool BeLockCell() const { return m_bLock; }
    bool IsLocking() const { return m_bLock; }
    bool IsFinishLockCell() const { return true; }
    bool m_IsPlayingLockAnimation() const;
    void ResetAnimTime();
    void ShiftHitPossibleTime();
    void ShiftHitSqueezePossibleTime();
    // The squeeze-possible blink halts, the cell covered yellow, while its card presents a win,
    // and starts again afterwards.
    void StopBinkAnimation(bool r_bIsMainCard);
    void StartBinkAnimation();
    bool bIsPlayHitSqueezePossible() const { return m_bIsPlayHitSqueezePossible; }
    // The cell stands raised while its number would complete a squeeze pattern.
    bool IsHitPossibleHigh() const { return animation_ && m_enumState == CellState::HitSqueezePossible; }
    // Every clip of the cell at `speed`; 0 lets each clip finish the pass it is in first.
    void SetAnimationSpeed(float speed);
    float AnimationSpeed() const { return m_AnimationSpeed; }

    // The player released a touch over the cell.
    void OnMouseUpAsButton();

    // What the cell shows.
    CellState state() const { return m_enumState; }
    // A wild ball may go on a number the balls have not marked yet.
    bool CanBeWild() const { return m_enumState != CellState::HitNumber && m_enumState != CellState::HitPattern; }
    const std::string& spriteName() const { return sprite_; }
    // The cover sprite id of a locked cell.
    static constexpr int32_t kLockedSprite = 6;
    int32_t spriteId() const { return spriteId_; }
    std::string numberText() const;
    std::string possibleText() const;
    const std::shared_ptr<engine::Material>& numberFont() const { return numberFont_; }
    // The clip the cell's state plays; empty without an animation.
    std::string playingClip() const;

    // "12345" -> "12.345-", 1500000 -> "1.5/": the text of a possible value of at least 1.
    static std::string PossibleText(int32_t value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The clips the cell's looks need; a cell with an animation lacking one is reported.
    virtual std::vector<const char*> RequiredClips() const;
    // The possible figure's text; a title may write its thousands and millions otherwise.
    virtual std::string PossibleFigure(int32_t value) const { return PossibleText(value); }
    // Whether a cover change shows the locked cover (sprite id kLockedSprite).
    virtual bool ShowsLockedCover() const { return m_bLock; }
    void PlayClip(const char* clip);
    // The possible clip the value calls for: the high one from 100 times the bet.
    const char* PossibleClip(const char* low, const char* high) const;
    void ShiftTime(const char* clip);
    engine::Animation* animation() const { return animation_.Get(); }

    CellState m_enumState = CellState::None;
    int32_t m_iPossibleValue = 0;
    bool m_bIsBlinkHitPattern = false;
    bool m_bLock = false;

private:
    void OnLockChanged(bool locked);
    const char* PossibleClip() const { return PossibleClip("CellHitPossible", "CellHitPossibleHigh"); }
    void SetNumberFont(const std::shared_ptr<engine::Material>& font);
    engine::Coroutine StopClipAfterPass(std::string clip, float seconds);

    engine::Ref<engine::GameObject> m_goNumber;
    engine::Ref<engine::TextMesh> m_tmNumber;
    engine::Ref<engine::Animation> animation_;
    bool m_bIsPlayHitSqueezePossible = false;
    std::string sprite_;
    std::shared_ptr<engine::Sprite> ownSprite_;
    engine::Sprite* OwnSprite();  // null without a renderer
    int32_t spriteId_ = -1;
    std::shared_ptr<engine::Material> numberFont_;
    bool subscribed_ = false;
    float m_AnimationSpeed = 1;
    std::vector<engine::CoroutineHandle> clipStops_;
};

}  // namespace Korvane::Bingo::Client
