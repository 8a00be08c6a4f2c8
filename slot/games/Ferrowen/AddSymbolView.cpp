#include "slot/games/Ferrowen/AddSymbolView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/AddSymbolViewMediator.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

namespace Korvane::Slot::Ferrowen {

AddSymbolView::AddSymbolView(const AddSymbolView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      soundService(other.soundService),
      reelCount(other.reelCount),
      showSymbolMoveDelay(other.showSymbolMoveDelay),
      showSymbolMoveDuration(other.showSymbolMoveDuration),
      addSymbolMoveDuration(other.addSymbolMoveDuration),
      m1PushDownSoundName(other.m1PushDownSoundName),
      m1AddSoundName(other.m1AddSoundName) {}

AddSymbolView::~AddSymbolView() { KillAllTween(); }

void AddSymbolView::Awake() {
    Injector::Inject(this);
    reels_.resize(static_cast<size_t>(std::max(reelCount, 0)));
}

void AddSymbolView::OnEnable() {
    if (mediator) mediator->Register(this);
    Hide();
}

void AddSymbolView::OnDisable() {
    KillAllTween();
    if (mediator) mediator->Deregister(this);
}

AddSymbolView::Reel* AddSymbolView::At(int32_t reel) {
    return reel >= 0 && static_cast<size_t>(reel) < reels_.size() ? &reels_[static_cast<size_t>(reel)] : nullptr;
}

const AddSymbolView::Reel* AddSymbolView::At(int32_t reel) const { return const_cast<AddSymbolView*>(this)->At(reel); }

void AddSymbolView::Hide() {
    for (Reel& reel : reels_) reel.shown = false;
}

void AddSymbolView::SetSymbol(const std::vector<std::vector<int32_t>>& symbols) {
    for (size_t reel = 0; reel < reels_.size(); ++reel)
        reels_[reel].cells = reel < symbols.size() ? symbols[reel] : std::vector<int32_t>();
}

void AddSymbolView::KillAllTween() {
    for (Reel& reel : reels_) {
        if (reel.slide) reel.slide.Kill();
        reel.slide = {};
    }
}

void AddSymbolView::ResetAllSymbol() {
    KillAllTween();
    for (Reel& reel : reels_) reel.slides = 0;
}

void AddSymbolView::ShowMSymbol(const std::vector<bool>& needShowReels) {
    KillAllTween();
    int32_t lastIndex = 0;
    for (size_t reel = 0; reel < needShowReels.size(); ++reel)
        if (needShowReels[reel]) lastIndex = static_cast<int32_t>(reel);
    int32_t started = 0;
    for (size_t j = 0; j < needShowReels.size() && j < reels_.size(); ++j) {
        if (!needShowReels[j]) continue;
        const auto reel = static_cast<int32_t>(j);
        reels_[j].shown = true;
        const float at = static_cast<float>(started++) * showSymbolMoveDelay + showSymbolMoveDuration;
        reels_[j].slide = engine::Tweens::DelayedCall(at, [this, reel, lastIndex] {
            Reel* done = At(reel);
            if (done) {
                done->slide = {};
                done->slides = 1;
            }
            if (reel == lastIndex && mediator) mediator->OnShowMSymbolComplete();
        });
    }
    if (started > 0 && soundService) soundService->PlayFX(m1PushDownSoundName, Sound::Channel::Effets);
}

void AddSymbolView::PlayInsertSymbol(int32_t index) {
    Reel* reel = At(index);
    if (!reel) return;
    if (reel->slide) reel->slide.Kill();
    reel->slide = engine::Tweens::DelayedCall(addSymbolMoveDuration, [this, index] {
        if (Reel* done = At(index)) {
            done->slide = {};
            done->slides = 2;
        }
    });
    if (soundService) soundService->PlayFX(m1AddSoundName, Sound::Channel::Effets);
}

bool AddSymbolView::IsShown(int32_t reel) const {
    const Reel* one = At(reel);
    return one && one->shown;
}

int32_t AddSymbolView::Slides(int32_t reel) const {
    const Reel* one = At(reel);
    return one ? one->slides : 0;
}

std::vector<int32_t> AddSymbolView::Column(int32_t reel) const {
    const Reel* one = At(reel);
    if (!one || one->cells.size() < 2) return {};
    const size_t rows = one->cells.size() - 1;
    std::vector<int32_t> column(one->cells.begin() + 1, one->cells.end());
    // Each slide brings one M1 in on top and moves the rows down.
    for (int32_t slide = 0; slide < one->slides; ++slide) {
        column.insert(column.begin(), FeatureProxy::kM1);
        column.resize(rows);
    }
    return column;
}

void AddSymbolView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line;
    for (size_t reel = 0; reel < reels_.size(); ++reel)
        if (reels_[reel].shown && reels_[reel].slides > 0)
            line += (line.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " " +
                    std::to_string(reels_[reel].slides) + " x M1";
    if (!line.empty()) lines.push_back("added wilds: " + line);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::AddSymbolView, "Korvane.Slot.Ferrowen.AddSymbolView") {
    using Korvane::Slot::Ferrowen::AddSymbolView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &AddSymbolView::mediator, {{"inject"}})
        .Field("soundService", &AddSymbolView::soundService, {{"inject"}})
        .Field("reelCount", &AddSymbolView::reelCount)
        .Field("showSymbolMoveDelay", &AddSymbolView::showSymbolMoveDelay)
        .Field("showSymbolMoveDuration", &AddSymbolView::showSymbolMoveDuration)
        .Field("addSymbolMoveDuration", &AddSymbolView::addSymbolMoveDuration)
        .Field("m1PushDownSoundName", &AddSymbolView::m1PushDownSoundName)
        .Field("m1AddSoundName", &AddSymbolView::m1AddSoundName);
}
