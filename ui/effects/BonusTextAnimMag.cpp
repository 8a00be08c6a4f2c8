/*
 * Connects a bonus text with the coins that fly from it. A launcher and a light-position function
 * are installed once for all instances, and PlayCollectCoin hands the launcher the canvas, the
 * effect type and the text's two callbacks. The SetLightFXPos overloads have to run before that,
 * as they place the start and end that the custom effects use.
 */
#include "ui/effects/BonusTextAnimMag.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <utility>

using namespace engine;

ENGINE_TYPE(BonusTextAnimMag, "BonusTextAnimMag") {
    type.Base<AnimManagerBasic>()
        .Field("rewardFX", &BonusTextAnimMag::rewardFX)
        .Field("lightFXPos", &BonusTextAnimMag::lightFXPos)
        .Field("coinEndPos", &BonusTextAnimMag::coinEndPos)
        .Field("coinTurnDir", &BonusTextAnimMag::coinTurnDir)
        .Method("PlayCollectCoin", &BonusTextAnimMag::PlayCollectCoin);
}

namespace {

// A static inside the function is built on first use, so a launcher can be installed even during
// static initialisation.
BonusTextAnimMag::CoinLauncher& Launcher() {
    static BonusTextAnimMag::CoinLauncher launcher;
    return launcher;
}

std::function<Vector3(int32_t)>& LightPositionOf() {
    static std::function<Vector3(int32_t)> positionOf;
    return positionOf;
}

}  // namespace

void BonusTextAnimMag::SetCoinLauncher(CoinLauncher launcher) { Launcher() = std::move(launcher); }
void BonusTextAnimMag::SetLightPositionOf(std::function<Vector3(int32_t)> positionOf) {
    LightPositionOf() = std::move(positionOf);
}

void BonusTextAnimMag::Play() { AnimManagerBasic::Play(); }

void BonusTextAnimMag::Stop() {
    // Deactivated first, so the text is already hidden however late the object itself goes.
    gameObject()->SetActive(false);
    Object::Destroy(gameObject());
}

void BonusTextAnimMag::SetLightFXPos() {
    if (RectTransform* light = lightFXPos.Get(); light && LightPositionOf())
        light->SetPosition(LightPositionOf()(rewardFX));
}

void BonusTextAnimMag::SetLightFXPos(Transform* startPos) {
    if (RectTransform* light = lightFXPos.Get(); light && startPos) light->SetPosition(startPos->position());
}

void BonusTextAnimMag::SetLightFXPos(Transform* startPos, Transform* endPos, Vector2 turnDir) {
    // Start and end are set independently: a null transform leaves its own position as it was, and
    // the turn is stored in either case.
    SetLightFXPos(startPos);
    if (RectTransform* end = coinEndPos.Get(); end && endPos) end->SetPosition(endPos->position());
    coinTurnDir = turnDir;
}

void BonusTextAnimMag::PlayCollectCoin() {
    // Returning before the exchanges below leaves both callbacks in place, so a later call can
    // still hand them over.
    if (!Launcher()) return;
    GameObject* canvas = GameObject::FindWithTag("MainCanvas");
    Transform* parent = canvas ? canvas->transform() : nullptr;
    // The coins take the credit and the finish over: the text keeps nothing of the reward, and a
    // second launch credits nothing more.
    std::function<void()> credit = std::exchange(ScrollMoney, nullptr);
    std::function<void()> finished = std::exchange(MotionFinishCallBack, nullptr);
    // Only a custom effect starts the coins from the light, and only the fully custom one also
    // gives their end and turn.
    const bool customStart = rewardFX == CustomStartPos || rewardFX == CustomStartEndPos;
    // Type 7 passes the light as start, with a null end and a default turn; type 8 passes all
    // three; other types pass null for both ends.
    const bool customEnd = rewardFX == CustomStartEndPos;
    Launcher()(parent, rewardFX, customStart ? lightFXPos.Get() : nullptr, customEnd ? coinEndPos.Get() : nullptr,
               customEnd ? coinTurnDir : Vector2(), std::move(credit), std::move(finished));
}
