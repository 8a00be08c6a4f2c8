#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class BonusRoundData;

namespace engine {
class GameObject;
class SpriteRenderer;
class SpriteSheetAnimation;
class TextMesh;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenScale;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

class BonusBattlePointcontainer;

// One point of a level's board, named "Points_{n}" with its position number n. A tap picks it.
// Each state has its own look; opened, its opening animation plays, and when it completes the
// point's score joins the battle's win and the progress is saved.
class BonusBoardPointController : public engine::Behaviour {
public:
    enum class PointState : int32_t {
        Closeing = 0,
        OnSelect = 1,
        WaitOpening = 2,
        Opening = 3,
        Opened = 4,
        CannotSelete = 5,
        CannotSeleteAndShowScore = 6,
    };

    PointState CurrentPointState() const { return m_CurrentPointState; }
    PointState NextPointState() const { return m_NextPointState; }
    // Stores the state and applies it at once.
    void SetNextPointState(PointState state);
    void SetData(BonusRoundData* data, BonusBattlePointcontainer* container);
    // Stores the score and writes it into the score text.
    void SetScore(int32_t score);
    int32_t Score() const { return m_Score; }
    int32_t PositionIndex() const { return m_PositionIndex; }
    bool CanSelect() const { return m_CanSelect; }
    bool IsFinalBall() const { return m_IsFinalBall; }
    void SetFinalBall(bool final) { m_IsFinalBall = final; }
    // Its exchange is running.
    void WaitToOpen();
    // Its exchange has shown the last punch: it opens.
    void OpenPoint();
    void OnEnterTouch();
    void OnOutTouch();
    // The opening animation has completed: the score joins the win.
    void AnimationCompleteDelegate();
    // Tapped: the board may take it as the next pick.
    void OnMouseUpAsButton();
    // For the console: "?" closed, "*" picked, its score once shown ("x" the end board of a score
    // below 1), "-" no longer pickable.
    std::string Look() const;

    // Scene values.
    engine::Ref<engine::TextMesh> m_ScoreGObj;
    engine::Ref<engine::SpriteRenderer> m_EndBoard;
    engine::Ref<engine::GameObject> m_ScoreBackGround;
    // The closed look, played while the point waits to be picked.
    engine::Ref<engine::SpriteSheetAnimation> m_CloseingBoard;
    engine::Ref<engine::SpriteSheetAnimation> m_NormalIdleSprite, m_FinalIdleSprite, m_NormalOpenSprite,
        m_FinalJOpenSprite;
    engine::Ref<engine::GameObject> m_DarkObj;
    engine::Ref<Common::CustomTweenScale> m_FinalBallScaleEffect;
    // The captions of the end board's two pictures: the boss defeated, and not.
    std::vector<engine::Ref<engine::GameObject>> TMP_EndBoard;

protected:
    void Awake() override;
    void Update() override;

private:
    void ChangeState();
    void ResetPointView();
    // The end board of a zero score, with the picture and caption of `defeatedLook`.
    void ShowEndBoard(bool defeatedLook, bool grey);
    void ShowScoreText(bool grey);
    static void ShowObject(engine::GameObject* object, bool shown);
    static void ShowSprite(engine::SpriteSheetAnimation* sprite, bool shown);

    BonusRoundData* m_Data = nullptr;
    BonusBattlePointcontainer* container_ = nullptr;
    PointState m_NextPointState = PointState::Closeing, m_CurrentPointState = PointState::Closeing;
    bool m_CanSelect = true, m_IsFinalBall = false, m_IsHolding = false;
    int32_t m_PositionIndex = 0;
    int32_t m_Score = 0;
};

}  // namespace Korvane::Bingo::Halvane
