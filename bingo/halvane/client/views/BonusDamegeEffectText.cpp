#include "bingo/halvane/client/views/BonusDamegeEffectText.h"

#include "bingo/common/CustomTweenPositionMove.h"
#include "bingo/common/CustomTweenScale.h"
#include "bingo/common/client/PBController.h"
#include "bingo/halvane/client/views/BingoAudioManager.h"
#include "bingo/halvane/client/views/BonusBattlePointBoardController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Coroutine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/TextMesh.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusDamegeEffectText, "Korvane.Bingo.Halvane.BonusDamegeEffectText") {
    using C = BonusDamegeEffectText;
    type.Base<engine::Behaviour>()
        .Field("m_Text", &C::m_Text)
        .Field("speed", &C::speed)
        .Field("grivate", &C::grivate)
        .Field("speedX", &C::speedX)
        .Field("floorZ", &C::floorZ)
        .Field("m_Finalmove", &C::m_Finalmove)
        .Field("m_NotFallScale", &C::m_NotFallScale);
}

void BonusDamegeEffectText::SetTextScore(int32_t score) {
    if (engine::TextMesh* text = m_Text.Get()) text->text = GroupedNumber(score);
}

void BonusDamegeEffectText::Start() {
    currentSpeed = speed;
    if (!m_IsFall) StartCoroutine(NotFallPlay());
}

void BonusDamegeEffectText::Update() {
    if (!m_IsFall || flying_ || speed <= 0 || Client::PBController::MachineLock()) return;
    const float dt = engine::Time::deltaTime();
    currentSpeed -= grivate * dt;
    engine::Vector3 at = transform()->position() + engine::Vector3(speedX, 0, currentSpeed) * dt;
    if (at.z < floorZ) {
        // A bounce, each half as high.
        speed /= 2;
        currentSpeed = speed;
        at.z = floorZ;
        if (speed <= 100) speed = 0;
    }
    transform()->SetPosition(at);
    if (speed <= 0) FlyToBoard();
}

engine::Coroutine BonusDamegeEffectText::NotFallPlay() {
    if (Common::CustomTweenScale* swell = m_NotFallScale.Get()) swell->Play(true);
    co_yield engine::WaitForSeconds(kCriticalHold);
    FlyToBoard();
}

void BonusDamegeEffectText::FlyToBoard() {
    flying_ = true;
    BingoAudioManager::PlayBonus(BingoAudioManager::BonusAudioEffectEnum::Sound_BonusBTFly);
    Common::CustomTweenPositionMove* move = m_Finalmove.Get();
    if (!move) {
        Arrived();
        return;
    }
    move->m_MoveType = Common::EMoveType::World;
    move->TweenToTarget(transform()->position(), finalMovePosition, move->m_LimitTime, {}, [this] { Arrived(); });
}

void BonusDamegeEffectText::Arrived() {
    // Told once; the text is gone after it.
    if (std::function<void()> end = std::move(m_OnEffectEnd)) end();
    engine::Object::Destroy(gameObject());
}

}  // namespace Korvane::Bingo::Halvane
