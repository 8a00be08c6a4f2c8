/*
 * Plays one recorded throw per call and steers each die to its requested face. PlayAnimation
 * chooses and checks the throw, places the holders, starts the clip and launches two coroutines:
 * TurnFaces, which re-seats the dice in their holders after waitRotateTime, and WaitThrow, which
 * runs the stored action once the clip's time and one more second have passed. StopAllAnimation
 * ends both.
 */
#include "tools/dev/dice/DicePlayer.h"

#include "core/Waiter.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"

// Returns the reason a throw cannot be played, or an empty text. PlayAnimation indexes the
// settings and per-die lists without further checks, so this must run after the random pick and
// before any of them is read.
std::string DicePlayer::Refusal() const {
    if (!collection || collection->settings.empty()) return "no recorded throw to play";
    if (useAnimationIndex < 0 || static_cast<size_t>(useAnimationIndex) >= collection->settings.size())
        return "no recorded throw " + std::to_string(useAnimationIndex);
    const DiceSetting& setting = collection->settings[static_cast<size_t>(useAnimationIndex)];
    if (setting.diceQuaternions.size() < diceRotateRoots.size() ||
        setting.diceStartPosition.size() < diceRotateRoots.size() || requestResult.size() < diceRotateRoots.size())
        return "the throw does not record every die";
    for (int32_t face : requestResult)
        if (face < 1 || face > 6) return "a die has no face " + std::to_string(face);
    return {};
}

void DicePlayer::PlayAnimation(std::function<void()> onEnd) {
    engine::Animation* player = ani.Get();
    // The previous clip has to go before currentAnimationName is overwritten, since that name is
    // the only key to it.
    if (player && player->GetClip(currentAnimationName)) player->RemoveClip(currentAnimationName);
    if (useRandomAnimation && collection && !collection->settings.empty())
        useAnimationIndex = engine::Random::Global().Next(0, static_cast<int32_t>(collection->settings.size()));
    if (const std::string refused = Refusal(); !refused.empty()) {
        engine::Log::Error("DicePlayer", refused);
        if (onEnd) onEnd();
        return;
    }
    const DiceSetting& setting = collection->settings[static_cast<size_t>(useAnimationIndex)];
    for (size_t i = 0; i < diceRotateRoots.size(); ++i)
        if (engine::Transform* die = diceRotateRoots[i].Get(); die && die->parent())
            die->parent()->SetPosition(setting.diceStartPosition[i]);
    // Without a player or clip the length stays 0, and the action still runs after the extra
    // second.
    float length = 0;
    if (player && setting.clip) {
        currentAnimationName = setting.clip->name;
        player->AddClip(setting.clip, currentAnimationName);
        player->Play(currentAnimationName);
        length = setting.clip->length;
    }
    // The index is passed along because useAnimationIndex may change before the coroutine resumes.
    StartCoroutine(TurnFaces(useAnimationIndex));
    callBack = std::move(onEnd);
    // Only the latest throw reports its end: the earlier wait is stopped and its action has just
    // been replaced.
    if (!callBackWait.IsEmpty()) StopCoroutine(callBackWait);
    callBackWait = StartCoroutine(WaitThrow(length));
}

engine::Coroutine DicePlayer::TurnFaces(int32_t settingIndex) {
    co_yield engine::WaitForSeconds(waitRotateTime);
    // The collection may have been swapped or shortened during the wait, so it is checked again.
    if (!collection || static_cast<size_t>(settingIndex) >= collection->settings.size()) co_return;
    const DiceSetting& setting = collection->settings[static_cast<size_t>(settingIndex)];
    for (size_t i = 0; i < diceRotateRoots.size() && i < requestResult.size(); ++i) {
        engine::Transform* die = diceRotateRoots[i].Get();
        engine::Transform* holder = die ? die->parent() : nullptr;
        if (!holder) continue;
        const engine::Quaternion q = setting.diceQuaternions[i];
        // The holder takes its recorded end pose q while the die is detached, turned to show the
        // face and attached again with its world rotation kept. The die's local turn is then
        // inverse(q) * face, so when the clip brings the holder to q, q * inverse(q) * face leaves
        // the face showing.
        holder->SetEulerAngles(q.eulerAngles());
        die->SetEulerAngles(engine::Quaternion{-q.x, -q.y, -q.z, q.w}.eulerAngles());
        die->SetParent(nullptr, true);
        // Faces count from 1 and the array from 0: face 4 reads entry 3, {0, 0, 180}. Only x and z
        // select the face, which leaves y free for a random heading.
        const engine::Vector3 face = collection->diceRotates[static_cast<size_t>(requestResult[i] - 1)];
        die->SetEulerAngles({face.x, static_cast<float>(engine::Random::Global().Next(0, 360)), face.z});
        die->SetParent(holder, true);
    }
}

engine::Coroutine DicePlayer::WaitThrow(float clipLength) {
    co_yield Waiter::WaitForSeconds(clipLength + 1);
    // Cleared first, so that code run from the action sees no wait pending.
    callBackWait = {};
    if (callBack) callBack();
}

void DicePlayer::StopAllAnimation() {
    if (engine::Animation* player = ani.Get()) player->Stop();
    // This stops TurnFaces as well, so dice not yet turned keep their present pose.
    StopAllCoroutines();
    callBackWait = {};
}

ENGINE_TYPE(DicePlayer, "DicePlayer") {
    type.Base<engine::Behaviour>()
        .Field("ani", &DicePlayer::ani)
        .Field("useRandomAnimation", &DicePlayer::useRandomAnimation)
        .Field("useAnimationIndex", &DicePlayer::useAnimationIndex)
        .Field("currentAnimationName", &DicePlayer::currentAnimationName)
        .Field("waitRotateTime", &DicePlayer::waitRotateTime);
}
