/*
 * Plays one sound after the all-win presentation and holds the command open until that sound ends.
 * The listener method takes the win multiple from the balance proxy, SettingFor picks a threshold,
 * and the sound service plays its name. The registrations at the end tie the method to its
 * message.
 */
#include "slot/games/Kestavar/AfterShowAllWin_EffectSoundCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot::Kestavar {

namespace {
// The sounds' thresholds are written inline in the free scene's file.
[[maybe_unused]] const bool kSpecialWinSettingRead = [] {
    engine::ValueConverters::RegisterRecord<SpecialWinEffectSetting>();
    return true;
}();
}  // namespace

// The list order decides the result, so higher thresholds must come first. With 20, 10, 5 and a
// 12x win, 20 is skipped and 10 is returned; with 5 first, 5 would win. The pointer refers into
// settings and lasts only while that vector is unchanged.
const SpecialWinEffectSetting* AfterShowAllWin_EffectSoundCmd::SettingFor(double winMultiple) const {
    for (const SpecialWinEffectSetting& setting : settings)
        if (setting.multiple <= winMultiple) return &setting;
    return nullptr;
}

void AfterShowAllWin_EffectSoundCmd::OnShowAllWinComplete() {
    const SpecialWinEffectSetting* setting = balanceProxy ? SettingFor(balanceProxy->WinMultiple()) : nullptr;
    std::shared_ptr<SoundBehavior> sound =
        setting && soundService ? soundService->PlayFX(setting->specialSoundName, Sound::Channel::Effets) : nullptr;
    // With no proxy, matching setting, service or sound, nothing would call back later, so the job
    // completes here.
    if (!sound) {
        SetisJobComplete(true);
        return;
    }
    // A sound cut short ends the wait as its end does.
    const auto done = [this](SoundBehavior&) { SetisJobComplete(true); };
    sound->OnComplete(done).OnKill(done);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::SpecialWinEffectSetting, "Korvane.Slot.Kestavar.SpecialWinEffectSetting") {
    using Korvane::Slot::Kestavar::SpecialWinEffectSetting;
    type.Field("multiple", &SpecialWinEffectSetting::multiple)
        .Field("specialSoundName", &SpecialWinEffectSetting::specialSoundName);
}

ENGINE_TYPE(Korvane::Slot::Kestavar::AfterShowAllWin_EffectSoundCmd,
            "Korvane.Slot.Kestavar.AfterShowAllWin_EffectSoundCmd") {
    using Korvane::Slot::Kestavar::AfterShowAllWin_EffectSoundCmd;
    type.Base<Korvane::ICommand>()
        .Field("balanceProxy", &AfterShowAllWin_EffectSoundCmd::balanceProxy, {{"inject"}})
        .Field("soundService", &AfterShowAllWin_EffectSoundCmd::soundService, {{"inject"}})
        .Field("settings", &AfterShowAllWin_EffectSoundCmd::settings)
        .Method("OnShowAllWinComplete", &AfterShowAllWin_EffectSoundCmd::OnShowAllWinComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SHOW_ALL_WIN_COMPLETE)});
}
