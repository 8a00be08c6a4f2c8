#pragma once

#include "engine/anim/Animation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Color.h"
#include "ui/effects/SequenceController.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// One of the 24 face-down extra balls of the bonus side; a pick reveals it for the card's bonus.
class BonusExtraBall : public engine::Behaviour {
public:
    enum class ViewType : int32_t { Disable = 0, NowShine = 1, Shineing = 2, ShowBall = 3 };

    void SetupBall(int32_t iNumber, int32_t iID);
    void ChangeViewType(ViewType type);
    void BeginExtraBall();
    int32_t ClickBall();
    void RefreshExtraBall();
    void PlayLightEffect(bool bResample, bool bPause);
    void ShowLockSymbol();
    void NoLock();
    int32_t GetID() const { return m_iID; }
    int32_t GetNumber() const { return m_iNumber; }
    int32_t GetCurrentHitPattern() const { return m_iCurrentHitPattern; }
    void AddCurrentHitPattern() { ++m_iCurrentHitPattern; }
    bool IsShowing() const { return m_IsShowing; }
    // The sprite on the face: the hidden "00" until the ball is revealed, then its number's.
    std::string FaceSprite() const;
    ViewType viewType() const { return m_ViewType; }
    // The tint of the face's material; white without a face.
    engine::Color FaceColor() const;
    void SetColliderEnabled(bool on);
    bool ColliderEnabled() const;

    // A touch on the ball (the presenter's tap); the manager reads it as the pick.
    void OnMouseDown();
    std::function<void(BonusExtraBall*)> onTouched;

    // Scene values. The face is the ball's own renderer unless one is given.
    engine::Ref<engine::Renderer> m_BallSprite;
    engine::Ref<engine::TextMesh> m_BallNumber;
    engine::Ref<engine::GameObject> m_ExtraLight;
    engine::Ref<engine::GameObject> LockSymbol;
    int32_t m_ExtraBallIndex = -1;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Renderer* Face() const;
    void Tint(const engine::Color& color);
    void ShowFace(const std::string& sprite);

    ViewType m_ViewType = ViewType::Disable;
    engine::Color DarkenColor{0.6f, 0.6f, 0.6f, 1.2f};
    engine::Ref<SequenceController> m_LightSpriteSequence;
    engine::Ref<engine::Animation> m_Anim;
    bool m_IsShowing = false;
    std::string m_iShowSpriteID;
    std::string m_iUnShowSpriteID;
    int32_t m_iNumber = 0;
    int32_t m_iID = 0;
    int32_t m_iCurrentHitPattern = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
