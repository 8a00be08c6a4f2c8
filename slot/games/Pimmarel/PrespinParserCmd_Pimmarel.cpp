/*
 * Chooses the music for a free round and completes its job in the same call, without waiting for
 * the fade. The choice walks the thresholds from the highest down, and a running track hands over
 * through a fade callback. The registrations describe the setting record and the command to the
 * engine.
 */
#include "slot/games/Pimmarel/PrespinParserCmd_Pimmarel.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Pimmarel {

namespace {
// The initialiser runs for its side effect, registering the record before the settings are used;
// the value itself is not read.
[[maybe_unused]] const bool kBgmSettingRead = [] {
    engine::ValueConverters::RegisterRecord<PrespinParserCmd_Pimmarel::FreeGameBGMSetting>();
    return true;
}();
}  // namespace

void PrespinParserCmd_Pimmarel::Execute(engine::Behaviour*) {
    SetFreeGameBGM();
    SetisJobComplete(true);
}

// A missing service or round info leaves the music as it is, and so does a round below every
// threshold.
void PrespinParserCmd_Pimmarel::SetFreeGameBGM() {
    if (!soundService || !spinProxy->roundInfo) return;
    const int32_t round = spinProxy->roundInfo->roundNumber;
    for (const FreeGameBGMSetting& entry : setting) {
        if (entry.roundIndex > round) continue;
        // The same track can serve many rounds, so it must play on without a restart.
        if (soundService->GetCurrentBGMName() == entry.bgmName) return;
        std::shared_ptr<SoundService> sound = soundService;
        const std::string name = entry.bgmName;
        // The service and name are captured by value because the fade can outlast this call. If
        // nothing is playing, the track starts directly instead.
        const auto startNext = [sound, name](SoundBehavior&) { sound->PlayBGM(name)->Fade(0.5f, 1, 0.5f); };
        if (std::shared_ptr<SoundBehavior> playing = soundService->GetBGMSoundBehavior();
            playing && soundService->IsPlayBGM())
            playing->Fade(1, 0.5f, 0.5f, startNext);
        else
            soundService->PlayBGM(name)->Fade(0.5f, 1, 0.5f);
        return;
    }
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel::FreeGameBGMSetting,
            "Korvane.Slot.Pimmarel.PrespinParserCmd_Pimmarel.FreeGameBGMSetting") {
    using Setting = Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel::FreeGameBGMSetting;
    type.Field("roundIndex", &Setting::roundIndex).Field("bgmName", &Setting::bgmName);
}

ENGINE_TYPE(Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel, "Korvane.Slot.Pimmarel.PrespinParserCmd_Pimmarel") {
    using Korvane::Slot::Pimmarel::PrespinParserCmd_Pimmarel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &PrespinParserCmd_Pimmarel::spinProxy, {{"inject"}})
        .Field("soundService", &PrespinParserCmd_Pimmarel::soundService, {{"inject"}})
        .Field("setting", &PrespinParserCmd_Pimmarel::setting);
}
