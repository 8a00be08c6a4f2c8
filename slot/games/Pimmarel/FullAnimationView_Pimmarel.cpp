/*
 * Shows one full-screen animation over a background with a sound, and reports its end through a
 * callback. Awake injects the mediator, and OnEnable and OnDisable register and deregister the
 * view with it, so the mediator can call ShowFullAnimation. The playing_ field holds the symbol on
 * show and is negative when idle, which AppendConsoleLines uses to decide whether to print.
 */
#include "slot/games/Pimmarel/FullAnimationView_Pimmarel.h"

#include "core/Injector.h"
#include "engine/assets/ValueConverters.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Pimmarel/FullAnimationMediator_Pimmarel.h"
#include "slot/games/Pimmarel/PimmarelSymbols.h"

namespace Korvane::Slot::Pimmarel {

namespace {
// The constant exists for its initializer, which registers the FullSetting record during static
// initialization; its value is not needed.
[[maybe_unused]] const bool kFullSettingRead = [] {
    engine::ValueConverters::RegisterRecord<FullAnimationView_Pimmarel::FullSetting>();
    return true;
}();
}  // namespace

void FullAnimationView_Pimmarel::Awake() { Injector::Inject(this); }

void FullAnimationView_Pimmarel::OnEnable() {
    if (mediator) mediator->Register(this);
}

void FullAnimationView_Pimmarel::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The count is unnamed because the mediator has already tested it; only the symbol, clip, sound
// and callback matter here.
void FullAnimationView_Pimmarel::ShowFullAnimation(int32_t setting_symbolID, int32_t,
                                                   const std::string& setting_clipName,
                                                   const std::string& setting_soundName,
                                                   std::function<void()> callback) {
    playing_ = setting_symbolID;
    if (background) background->SetActive(true);
    if (soundService) soundService->PlayFX(setting_soundName);
    // Holds its own copy of the callback, since the animation can end after this function has
    // returned.
    const auto ended = engine::WeakBind(this, [callback](FullAnimationView_Pimmarel& view) {
        view.playing_ = -1;
        if (view.background) view.background->SetActive(false);
        if (view.fullAnimation) view.fullAnimation->StopAnimation();
        // Called last, with the view already idle and its background hidden, because it leads on
        // to the completion broadcast and the wins.
        if (callback) callback();
    });
    // Without an animation object the end runs at once, so the caller still gets its callback and
    // does not wait.
    if (!fullAnimation) return ended();
    fullAnimation->Show();
    PlayThen(fullAnimation.Get(), setting_clipName, ended);
}

void FullAnimationView_Pimmarel::AppendConsoleLines(std::vector<std::string>& lines) const {
    // Zero counts as a symbol on show; only negative values mean idle.
    if (playing_ < 0) return;
    // Ids from M1 to M5 print one lower than their value, so an id of 4 in that range reads as M3;
    // others print the plain number.
    const std::string name = playing_ >= SymbolID::M1 && playing_ <= SymbolID::M5
                                 ? "M" + std::to_string(playing_ - 1)
                                 : "symbol " + std::to_string(playing_);
    lines.push_back("full screen: " + name + " fills the screen with the wilds, its animation playing");
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::FullAnimationView_Pimmarel::FullSetting,
            "Korvane.Slot.Pimmarel.FullAnimationView_Pimmarel.FullSetting") {
    using Setting = Korvane::Slot::Pimmarel::FullAnimationView_Pimmarel::FullSetting;
    type.Field("symbolID", &Setting::symbolID)
        .Field("fullCount", &Setting::fullCount)
        .Field("clipName", &Setting::clipName)
        .Field("soundName", &Setting::soundName);
}

ENGINE_TYPE(Korvane::Slot::Pimmarel::FullAnimationView_Pimmarel, "Korvane.Slot.Pimmarel.FullAnimationView_Pimmarel") {
    using Korvane::Slot::Pimmarel::FullAnimationView_Pimmarel;
    type.Base<engine::Behaviour>()
        .Field("mediator", &FullAnimationView_Pimmarel::mediator, {{"inject"}})
        .Field("soundService", &FullAnimationView_Pimmarel::soundService, {{"inject"}})
        .Field("background", &FullAnimationView_Pimmarel::background)
        .Field("fullAnimation", &FullAnimationView_Pimmarel::fullAnimation)
        .Field("setting", &FullAnimationView_Pimmarel::setting);
}
