/*
 * Plays the mini game's sounds in two ways. Each effect gets a temporary child object with its own
 * source, which is destroyed once the clip's length has passed, while music reuses one looping
 * source on the controller's own object. Both scale their volume by m_MainVolume at the moment of
 * playing.
 */
#include "bingo/common/minigame/MiniGameAudiosController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameAudiosController, "Korvane.Bingo.Common.MiniGameAudiosController") {
    using C = Korvane::Bingo::Common::MiniGameAudiosController;
    type.Base<Behaviour>()
        .Field("m_MainVolume", &C::m_MainVolume)
        .Field("m_EffectVolume", &C::m_EffectVolume)
        .Field("m_BGMVolume", &C::m_BGMVolume)
        .Field("sound_AngelArcheryNormal", &C::sound_AngelArcheryNormal)
        .Field("sound_AngelArcheryFinal", &C::sound_AngelArcheryFinal)
        .Field("sound_ArrowFlyFinal", &C::sound_ArrowFlyFinal)
        .Field("sound_NomberHitFinal", &C::sound_NomberHitFinal)
        .Field("sound_NumberHitNormal", &C::sound_NumberHitNormal)
        .Field("sound_AngelFly", &C::sound_AngelFly)
        .Field("sound_AngelSmile", &C::sound_AngelSmile)
        .Field("sound_MiniGameNormalBGM", &C::sound_MiniGameNormalBGM)
        .Field("sound_MiniGameFinishBGM", &C::sound_MiniGameFinishBGM)
        .Field("Sound_MiniGameAllTargetOS", &C::Sound_MiniGameAllTargetOS)
        .Field("sound_MiniGameScoring", &C::sound_MiniGameScoring)
        .Field("sound_MiniGameScoringEnd", &C::sound_MiniGameScoringEnd);
}

namespace Korvane::Bingo::Common {

// A missing clip is skipped before an object is made, so callers may pass an unfilled field.
void MiniGameAudiosController::PlayAudioEffect(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    GameObject* holder = GameObject::Create(clip->name());
    holder->transform()->SetParent(transform());
    AudioSource* source = holder->AddComponent<AudioSource>();
    source->SetClip(clip);
    // The two factors multiply: 0.5 for effects and 0.8 for main give 0.4. A later change of
    // either does not reach a sound already started.
    source->SetVolume(m_EffectVolume * m_MainVolume);
    source->Play();
    Object::Destroy(holder, clip->length());
}

// The source is added on first use and found again afterwards, so a new tune replaces the old one
// instead of playing over it.
void MiniGameAudiosController::PlayBGM(const std::shared_ptr<AudioClip>& clip) {
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->loop = true;
    source->SetVolume(m_BGMVolume * m_MainVolume);
    source->Play();
}

void MiniGameAudiosController::StopBGM() {
    // The source stays on the object for the next PlayBGM; with no source yet there is nothing to
    // stop.
    if (AudioSource* source = GetComponent<AudioSource>()) source->Stop();
}

}  // namespace Korvane::Bingo::Common
