#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Fennick {

// The dancer behind the cards and her two stages: the base stage, and the disco stage the game
// moves to while the next ball is squeezed. Changes of stage run their transition clips and are
// dropped while one runs; the extra-ball dance, the winning pose and the three long winning dances
// play on top. All timing is on the engine clock, and a frame allocates nothing.
class BackgroundController : public engine::Behaviour {
public:
    // Stored in scene files; do not renumber.
    enum class GameScence : int32_t {
        None = 0,
        BaseGameScneceChangeToBigWin = 1,
        BigWinGameScenceChangeToBaseGame = 2
    };
    // The long dances by the pattern that won them.
    enum class WinningDance : uint8_t { BigI = 0, SuperSquare = 1, Blackout = 2 };

    static constexpr float kExtraBallDanceEvery = 8.0f;
    static constexpr float kSettleAfterTransition = 1.0f;
    static constexpr float kDiscoMusicAfter = 6.0f;
    static constexpr std::array<float, 3> kDanceLength{10.0f, 17.0f, 20.0f};

    // Scene values.
    engine::Ref<engine::Animation> m_BaseGameBGAnim, m_BaseGameFennickAnim, m_BaseToFreeFennickAnim;
    engine::Ref<engine::Animation> m_FreeGameBGAnim, m_FreeGameFennickAnim, m_FreeToBaseFennickAnim;
    engine::Ref<engine::Animation> m_BallTransition;
    engine::Ref<engine::GameObject> m_BallObject, m_PossibleWinObject;
    // Element 0 the base stage's bottom bar, element 1 the disco stage's.
    std::vector<engine::Ref<engine::GameObject>> m_BottomUIBar;

    // Shows a stage at once; None is the base stage.
    void SetBackground(GameScence initGameScence);
    // Moves to a stage through its transition; the stage shown, or a change under way, drops it.
    void ChangeScence(GameScence r_eumGameScence, bool isLastPossible);
    // The extra-ball dance, on for the rest of the scene's life.
    void ChangeExtraBallMode();
    void ShowFennickWinningAni();
    // 0 BigI, 1 SuperSquare, 2 Blackout; any other value dances nothing.
    void PlayFreeGameWinningAni(uint8_t cType);

    GameScence Stage() const { return m_eumGameScence; }
    bool bIsAnimPlaying() const { return m_bIsAnimPlaying; }
    bool bIsExtraBallMode() const { return m_bIsExtraBallMode; }
    bool bIsLastPossible() const { return m_IsLastPossible; }
    // The long dance under way, the last one started when several are; -1 when none.
    int32_t CurrentDance() const;
    float DanceLeft(WinningDance dance) const { return danceLeft_[static_cast<size_t>(dance)]; }
    // How many times a long dance was started in the scene's life.
    int32_t DancesStarted(WinningDance dance) const { return dancesStarted_[static_cast<size_t>(dance)]; }
    // The floor clip the Blackout dance showed last, "" before it has shown one.
    const char* BlackoutFloorClip() const;
    // What a player sees of the dancer, in words.
    std::string Describe() const;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Change : uint8_t { None, Transition, Settling };

    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void Show(const engine::Ref<engine::Animation>& animation, bool shown);
    static bool Active(const engine::Ref<engine::Animation>& animation);
    static bool Playing(const engine::Ref<engine::Animation>& animation);
    static void Play(const engine::Ref<engine::Animation>& animation, const char* clip);
    void ShowBars(bool disco);
    void StartChangeToDisco();
    void StartChangeToBase();
    void StepChange(float dt);
    void StepExtraBallDances(float dt);
    void StepWinningDances(float dt);

    bool m_IsLastPossible = false;
    bool m_bIsAnimPlaying = false;
    bool m_bIsExtraBallMode = false;
    GameScence m_eumGameScence = GameScence::BigWinGameScenceChangeToBaseGame;

    Change change_ = Change::None;
    // The dancer whose transition clip the change waits for.
    engine::Ref<engine::Animation> moving_;
    float settleLeft_ = 0;
    float discoMusicLeft_ = -1;
    // One timer a running extra-ball dance routine (each SetBackground to the base stage adds one).
    std::vector<float> extraBallDances_;
    std::array<float, 3> danceLeft_{};
    std::array<int32_t, 3> dancesStarted_{};
    int32_t lastDance_ = -1;
    int32_t floorCounter_ = 0;
    int32_t lastFloor_ = 0;
};

}  // namespace Korvane::Bingo::Fennick
