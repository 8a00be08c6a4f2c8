/*
 * Adds two opening sounds to the base animation and launches chest coins at its coin event.
 */
#include "lobby/rewards/SmallIconAnimMag.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/LuncherCoin.h"

void SmallIconAnimMag::Play() {
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CASE_OPEN);
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::CASE_OPEN_NUMBER);
    AnimManagerBasic::Play();
}

void SmallIconAnimMag::PlayCollectCoin() {
    LuncherCoin::AddObject(LobbyViewSupport::NowCanvas(), RewardFXType::Chest, ScrollMoney, {});
}

// PlayCollectCoin is registered by name so that the animation's event can reach it.
ENGINE_TYPE(SmallIconAnimMag, "SmallIconAnimMag") {
    type.Base<AnimManagerBasic>().Method("PlayCollectCoin", &SmallIconAnimMag::PlayCollectCoin);
}
