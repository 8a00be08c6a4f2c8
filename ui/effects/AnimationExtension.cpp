/*
 * Plays a clip and waits frame by frame; the Ref is rechecked after each wait, so a destroyed
 * player also ends it.
 */
#include "ui/effects/AnimationExtension.h"

#include "engine/object/Ref.h"

using namespace engine;

Coroutine AnimationExtension::ExWaitForAnimation(Animation* animation, std::string animationName) {
    Ref<Animation> player(animation);
    if (!player) co_return;
    player->Play(animationName);
    while (player && player->IsPlaying(animationName)) co_yield WaitForEndOfFrame();
}
