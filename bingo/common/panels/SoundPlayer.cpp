/*
 * Poses the sprite on a clip without letting it run, once on waking and again for each clip name
 * sampled, unless samplesCoinShowUp hands the sampling to the base class.
 */
#include "bingo/common/panels/SoundPlayer.h"

#include "engine/anim/SpriteSheetAnimation.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::SoundPlayer, "Korvane.Bingo.Common.SoundPlayer") {
    type.Base<::SoundPlayer>().Field("samplesCoinShowUp", &Korvane::Bingo::Common::SoundPlayer::samplesCoinShowUp);
}

namespace Korvane::Bingo::Common {

void SoundPlayer::Awake() {
    ::SoundPlayer::Awake();
    // Calls the helper directly, so samplesCoinShowUp has no say in the pose on waking.
    if (SpriteSheetAnimation* sprite = animaSpr.Get(); sprite && !sprite->clips.empty())
        SampleNamedClip(sprite->clips.front().name);
}

void SoundPlayer::SampleSpriteAnimZeroFrame(const std::string& clipName) {
    if (samplesCoinShowUp)
        ::SoundPlayer::SampleSpriteAnimZeroFrame(clipName);
    else
        SampleNamedClip(clipName);
}

void SoundPlayer::SampleNamedClip(const std::string& clipName) {
    SpriteSheetAnimation* sprite = animaSpr.Get();
    // An unknown name leaves the sprite as it was.
    if (!sprite || !sprite->FindClip(clipName)) return;
    sprite->Play(clipName);
    sprite->Stop();
}

}  // namespace Korvane::Bingo::Common
