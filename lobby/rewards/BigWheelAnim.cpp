/*
 * Turns and stops the wheel through the animator's parameters: State is 0 while it rolls, 1 for
 * the stop, 2 for a skip and -1 after a reset. The segment and multiplier positions have to be set
 * before a spin starts, because the Play methods only read them. Starting a spin or a skip drops
 * the coroutine still waiting, so at most one timed step is pending.
 */
#include "lobby/rewards/BigWheelAnim.h"

#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"

#include <string>

ENGINE_TYPE(BigWheelAnim, "BigWheelAnim") {
    type.Base<engine::Behaviour>()
        .Field("animator", &BigWheelAnim::animator)
        .Field("labMultipleText", &BigWheelAnim::labMultipleText);
}

engine::Animator* BigWheelAnim::Live() const {
    engine::Animator* live = animator.Get();
    return live && live->isInitialized() ? live : nullptr;
}

void BigWheelAnim::SetWheelMultiplePos(int32_t index, int32_t multiple) {
    multiplePos = index;
    // The two lower labels stand in a narrower place on the wheel.
    for (size_t i = 0; i < labMultipleText.size(); ++i)
        RewardViews::SetText(labMultipleText[i], std::to_string(multiple) + (i < 2 ? "<size=90%>X" : "<size=80%>X"));
}

void BigWheelAnim::StopWheel() {
    if (wheelCorountine) StopCoroutine(wheelCorountine);
    wheelCorountine = engine::CoroutineHandle();
}

// The roll starts at once and the stop follows from the coroutine. The lambda takes the wheel as a
// parameter, since a capture would die with the temporary lambda while the coroutine still waits.
void BigWheelAnim::OnPlayWheel() {
    StopWheel();
    PlayRolling();
    wheelCorountine = StartCoroutine([](engine::Ref<BigWheelAnim> wheel) -> engine::Coroutine {
        co_yield engine::WaitForSeconds(RollEndDelay);
        if (BigWheelAnim* live = wheel.Get()) live->PlayRollEnd();
    }(engine::Ref<BigWheelAnim>(this)));
}

void BigWheelAnim::OnSkipWheel() {
    // Without this the ordinary roll end of a running spin would still fire after the skip has
    // jumped to the result.
    StopWheel();
    wheelCorountine = StartCoroutine([](engine::Ref<BigWheelAnim> wheel) -> engine::Coroutine {
        co_yield engine::WaitForSeconds(SkipDelay);
        if (BigWheelAnim* live = wheel.Get()) live->PlaySkipRolling();
    }(engine::Ref<BigWheelAnim>(this)));
}

void BigWheelAnim::ResetWheelAnim() {
    engine::Animator* live = Live();
    if (!live) return;
    live->SetInteger("State", -1);
    live->SetFloat("Mutiple", -1);
    live->SetFloat("Value", -1);
    live->SetBool("IsPlaying", false);
}

void BigWheelAnim::PlayRolling() {
    engine::Animator* live = Live();
    if (!live) return;
    live->SetFloat("Mutiple", static_cast<float>(multiplePos));
    live->SetInteger("State", 0);
    // The segment is held back until PlayRollEnd; -1 means none is given yet.
    live->SetFloat("Value", -1);
    live->SetBool("IsPlaying", true);
    live->SetTrigger("PlayShow");
}

void BigWheelAnim::PlayRollEnd() {
    engine::Animator* live = Live();
    if (!live) return;
    live->SetInteger("State", 1);
    live->SetFloat("Value", static_cast<float>(scorePos));
    live->SetTrigger("PlayShow");
}

void BigWheelAnim::PlaySkipRolling() {
    engine::Animator* live = Live();
    if (!live) return;
    live->SetInteger("State", 2);
    live->SetFloat("Mutiple", static_cast<float>(multiplePos));
    live->SetFloat("Value", static_cast<float>(scorePos));
    live->SetTrigger("PlayShow");
}
