/*
 * Builds one overlay cell per screen position and keeps a parallel grid of lock flags that drives
 * nearly every decision here. Outside Link, reel stops highlight and count link symbols;
 * FirstTimeLockSymbol and SwitchSymbolState then carry the cells into the feature, where each stop
 * locks new symbols. The number of locks decides when the near-full sound plays and when the grand
 * is announced. InitSymbol has to run before the other grid methods have cells to work on, and
 * ResetView clears the flags between plays without removing cells.
 */
#include "slot/framework/link/LinkLockSymbolControlView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkLockSymbolControlMediator.h"
#include "slot/framework/link/LinkRespinGameResult.h"
#include "ui/effects/SoundBehavior.h"

namespace Korvane::Slot {

namespace {

// Jackpot codes count up from this value in the order grand, major, minor, mini, which the
// animation table in ShowLockSymbolWhenStop relies on.
constexpr int32_t kGrand = LinkRespinGameResult::kJackpotCode;

// Answers -1 for a missing grid or a position outside it, so callers can treat a short or absent
// record like a cell without a symbol.
int32_t CodeAt(const LinkLockSymbolControlView::Grid* grid, size_t reel, size_t row) {
    if (!grid || reel >= grid->size() || row >= (*grid)[reel].size()) return -1;
    return (*grid)[reel][row];
}

}  // namespace

// OnEnable needs the mediator that injection fills in; without it the view would not register and
// no bus message would reach the grid.
void LinkLockSymbolControlView::Awake() { Injector::Inject(this); }

void LinkLockSymbolControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LinkLockSymbolControlView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

LinkLockSymbolView* LinkLockSymbolControlView::CellAt(size_t reel, size_t row) const {
    if (reel >= symbolViews_.size() || row >= symbolViews_[reel].size()) return nullptr;
    return symbolViews_[reel][row].Get();
}

bool LinkLockSymbolControlView::IsLinkSymbol(const std::shared_ptr<SymbolSettingCollection>& settings,
                                             int32_t id) const {
    const SymbolSetting* setting = LinkLockSymbolView::SettingOf(settings, id);
    return setting && setting->isLinkSymbol;
}

void LinkLockSymbolControlView::PlayFX(const std::string& name) {
    if (soundService) soundService->PlayFX(name, Sound::Channel::Effets);
}

void LinkLockSymbolControlView::InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos) {
    // Cells are created once. Later calls skip the block, so reelCount is not added to twice and
    // existing references stay valid.
    if (symbolViews_.empty() && symbolPrefab) {
        engine::Transform* parent = symbolRoot ? symbolRoot->transform() : transform();
        for (size_t reel = 0; reel < allSymbolPos.size(); ++reel) {
            auto& cells = symbolViews_.emplace_back();
            // With three rows, reel 0 gets orders -2, -1, 0 and reel 1 gets -5, -4, -3, so the
            // ranges of neighbouring reels do not overlap.
            const int32_t rows = static_cast<int32_t>(allSymbolPos[reel].size());
            for (size_t row = 0; row < allSymbolPos[reel].size(); ++row) {
                LinkLockSymbolView* cell = engine::Object::Instantiate(*symbolPrefab.Get(), parent);
                const engine::Vector2 at = allSymbolPos[reel][row].position;
                cell->transform()->SetPosition({at.x, at.y, 0});
                cell->SetRuntimeAnimatorController(animatorController);
                // Reel 0 draws above reel 1, a lower row above the row over it.
                const int32_t order = -rows * static_cast<int32_t>(reel + 1) + static_cast<int32_t>(row) + 1;
                cell->SetlinkGameSymbolSortingOrder(extendLinkForgroundStartLayer + order);
                cell->SetSortingOrder(extendForgroundStartLayer + order);
                cell->ParseSymbolSetting(baseSymbolSetting, linkSymbolSetting);
                cell->Hide();
                cells.emplace_back(cell);
                // Counts cells despite its name: five reels of three rows give 15, the number
                // GetLockCount is compared with.
                ++reelCount;
            }
        }
    }
    // The flag keeps a repeated setup from wiping locks that are already in place.
    if (!hasInitSymbolHasLocked) InitSymbolHasLocked();
    // Handed over last, when the grid is filled.
    if (linkCollectPointView) linkCollectPointView->ParseLockSymbolView(symbolViews_);
}

void LinkLockSymbolControlView::InitSymbolHasLocked() {
    symbolHasLocked_.clear();
    for (const auto& reel : symbolViews_) symbolHasLocked_.emplace_back(reel.size(), false);
    hasInitSymbolHasLocked = true;
}

void LinkLockSymbolControlView::ResetView() {
    // The flags are set to false in place, so the lock grid keeps the shape of the cell grid and
    // can still be indexed by the same reel and row.
    for (auto& reel : symbolHasLocked_) std::fill(reel.begin(), reel.end(), false);
    isMiGrand = false;
    if (mediator) mediator->SetIsMiGrand(false);
    c2Count = 0;
}

void LinkLockSymbolControlView::HideAllSymbol() {
    for (const auto& reel : symbolViews_)
        for (const auto& cell : reel)
            if (cell) cell->Hide();
}

int32_t LinkLockSymbolControlView::GetLockCount() const {
    int32_t count = 0;
    for (const auto& reel : symbolHasLocked_) count += static_cast<int32_t>(std::count(reel.begin(), reel.end(), true));
    return count;
}

void LinkLockSymbolControlView::ChangeSymbol(LinkLockSymbolView& cell, int32_t id) {
    // Codes above 9999 are jackpots and have no symbol picture of their own here: the cell takes
    // the c2 symbol's art first, then the jackpot sprite for the real code. An id without a
    // setting clears the foreground.
    const int32_t shown = id > 9999 ? c2SymbolID : id;
    const SymbolSetting* setting = LinkLockSymbolView::SettingOf(baseSymbolSetting, shown);
    cell.SetForeground(setting ? setting->foreground : nullptr);
    cell.SetLinkSpriteById(shown);
    if (id > 9999) cell.SetJackpotSprite(id);
}

// Highlights the link symbols of one stopped reel in a base or free spin. The rows are gathered
// first, because the tests on the last two reels need this reel's total before any cell is marked
// or counted.
void LinkLockSymbolControlView::ShowLockSymbolWhenStopOutsideLink(const Grid* state, int32_t reel) {
    if (reel < 0 || reel >= static_cast<int32_t>(symbolViews_.size())) return;
    const auto at = static_cast<size_t>(reel);
    std::vector<size_t> rows;
    for (size_t row = 0; row < symbolViews_[at].size(); ++row) {
        const int32_t code = CodeAt(state, at, row);
        if (code != -1 && IsLinkSymbol(baseSymbolSetting, code)) rows.push_back(row);
    }
    const int32_t count = c2Count + static_cast<int32_t>(rows.size());
    const int32_t reels = static_cast<int32_t>(symbolViews_.size());
    // The last two reels highlight only while the count can still reach the trigger.
    if (reel == reels - 1 && count < c2CountToLink) return;
    // With three rows and a trigger of 6, the last reel can add at most 3, so 3 must be reached by
    // now. One counted earlier plus one here makes 2, and the reel stays plain.
    if (reel == reels - 2 && count < static_cast<int32_t>(symbolViews_.front().size())) return;
    bool shown = false;
    for (const size_t row : rows) {
        // A cell already marked is neither counted nor animated again if the same stop is reported
        // twice.
        if (symbolHasLocked_[at][row]) continue;
        ++c2Count;
        symbolHasLocked_[at][row] = true;
        LinkLockSymbolView* cell = CellAt(at, row);
        if (!cell) continue;
        cell->SetRuntimeAnimatorController(animatorController);
        cell->Show();
        cell->PlayAnimation(link_SymbolC2Hit, 0, 0);
        shown = true;
    }
    // Played once per reel, however many of its rows were highlighted.
    if (shown) PlayFX(sound_BaseSymbolC2Hit);
}

void LinkLockSymbolControlView::ParseLockSymbol(const Grid* state,
                                                const std::array<std::array<int64_t, 3>, 5>& values) {
    for (size_t reel = 0; reel < symbolViews_.size(); ++reel)
        for (size_t row = 0; row < symbolViews_[reel].size(); ++row) {
            LinkLockSymbolView* cell = CellAt(reel, row);
            const int32_t code = CodeAt(state, reel, row);
            if (!cell) continue;
            const int64_t value = reel < values.size() && row < values[reel].size() ? values[reel][row] : 0;
            // Value symbols need both an id from 1 to 9999 and a positive value. Jackpots take the
            // other branch and get no number; a code of 0 or -1 leaves the cell as it was.
            if (code >= 1 && code <= 9999 && value > 0) {
                cell->SetLinkNum(value);
                cell->SetTextMaterial(code);
                ChangeSymbol(*cell, code);
                const SymbolSetting* setting = LinkLockSymbolView::SettingOf(linkSymbolSetting, code);
                // A locked cell keeps its number's visibility, so parsing a new record does not
                // hide a value already on show.
                if (setting && !symbolHasLocked_[reel][row]) cell->SetNumberActive(!setting->defaultHideText);
            } else if (code > 9999) {
                ChangeSymbol(*cell, code);
            }
        }
}

void LinkLockSymbolControlView::FirstTimeLockSymbol(const Grid& screen,
                                                    const std::array<std::array<int64_t, 3>, 5>& values,
                                                    GameScene scene) {
    PlayFX(firstLockSound);
    for (size_t reel = 0; reel < symbolViews_.size(); ++reel)
        for (size_t row = 0; row < symbolViews_[reel].size(); ++row) {
            LinkLockSymbolView* cell = CellAt(reel, row);
            if (!cell) continue;
            const int32_t id = CodeAt(&screen, reel, row);
            ChangeSymbol(*cell, id);
            // The triggering symbols lock with their credit value; the other cells are shown too,
            // but with -1 in place of a number and their lock flag unchanged.
            if (id == c2SymbolID) {
                cell->SetLinkNum(reel < values.size() && row < values[reel].size() ? values[reel][row] : 0);
                symbolHasLocked_[reel][row] = true;
            } else {
                cell->SetLinkNum(-1);
            }
            cell->SetBackGroundSprite(scene);
            cell->Show();
            if (id != -1 && IsLinkSymbol(linkSymbolSetting, id)) {
                // When the lock animation ends, the foreground turns fully transparent, so it no
                // longer covers what is drawn beneath it.
                cell->PlayAnimation(link_SymbolC2Lock, 0.0f, SymbolView::CallBack([](SymbolView* played) {
                                        played->StopAnimation();
                                        if (played->foreground) played->foreground->color = engine::Color{1, 1, 1, 0};
                                    }));
            }
        }
    // Sent as soon as the loop has started the animations, without waiting for them to end.
    if (mediator) mediator->FirstLockComplete();
}

void LinkLockSymbolControlView::SwitchSymbolState(GameScene scene, const Grid& screen) {
    for (size_t reel = 0; reel < symbolViews_.size(); ++reel)
        for (size_t row = 0; row < symbolViews_[reel].size(); ++row) {
            LinkLockSymbolView* cell = CellAt(reel, row);
            if (!cell) continue;
            std::function<void()> done;
            // The first cell alone carries the callback, so the end of the switch is announced
            // once and not once per cell. The weak pointer keeps a pending callback from holding
            // the mediator alive.
            if (reel == 0 && row == 0 && mediator) {
                std::weak_ptr<LinkLockSymbolControlMediator> weak = mediator;
                done = [weak] {
                    if (const auto held = weak.lock()) held->SwitchDone();
                };
            }
            cell->SwitchSymbolState(scene, CodeAt(&screen, reel, row), std::move(done));
        }
}

void LinkLockSymbolControlView::ShowLockSymbolWhenStop(const Grid* state, int32_t reel) {
    if (reel < 0 || reel >= static_cast<int32_t>(symbolViews_.size())) return;
    const auto at = static_cast<size_t>(reel);
    for (size_t row = 0; row < symbolViews_[at].size(); ++row) {
        const int32_t code = CodeAt(state, at, row);
        LinkLockSymbolView* cell = CellAt(at, row);
        // Symbols locked in earlier rounds are skipped, so they neither replay their hit nor
        // refill the spin counter.
        if (!cell || symbolHasLocked_[at][row]) continue;
        if (code >= 1 && IsLinkSymbol(linkSymbolSetting, code)) {
            cell->StopAnimation();
            symbolHasLocked_[at][row] = true;
            cell->SetRuntimeAnimatorController(animatorController);
            cell->Show();
            cell->PlayAnimation(link_SymbolC2Hit, 0, 0);
            if (code == c2SymbolID) PlayFX(sound_BaseSymbolC2Hit);
            if (code == c3SymbolID) PlayFX(sound_LinkSymbolC3Hit);
        } else if (code > 9999) {
            // Marked before the sound is chosen, so GetLockCount includes this cell. As the 15th
            // of 15 it plays firstLockSound; with cells still open it plays sound_LinkJackpot.
            symbolHasLocked_[at][row] = true;
            cell->SetRuntimeAnimatorController(animatorController);
            cell->Show();
            PlayFX(GetLockCount() < reelCount ? sound_LinkJackpot : firstLockSound);
            const std::array<const std::string*, 4> states{&link_Grand, &link_Major, &link_Minor, &link_Mini};
            // The offset picks the animation: kGrand + 2 plays link_Minor. A code four or more
            // above kGrand still locks the cell but plays nothing.
            if (code - kGrand < static_cast<int32_t>(states.size()))
                cell->PlayAnimation(*states[static_cast<size_t>(code - kGrand)], 0, 0);
        } else {
            continue;
        }
        // Two new symbols in the same round ask for the refill once; OnReelStartRolling in the
        // mediator clears the flag for the next round.
        if (!hasSwitchSpinTimes) {
            hasSwitchSpinTimes = true;
            if (mediator) mediator->RequestSwitchSpinTimes();
        }
    }
    // Tested after the whole reel, so several locks in one stop are all counted before the grand
    // is announced.
    if (GetLockCount() == reelCount && mediator) mediator->EmgStopWhenHitGrand();
}

// Acts when exactly one cell is open, such as 14 locks of 15. The music is lowered once, guarded
// by isMiGrand until ResetView, while the effect sound restarts and the emergency stop is disabled
// every round.
void LinkLockSymbolControlView::CheckMiGrand() {
    if (!IsMiGrand()) return;
    if (mediator) mediator->SetIsMiGrand(true);
    if (!isMiGrand && soundService) {
        if (const auto music = soundService->GetBGMSoundBehavior()) music->Fade(1, 0.4f, 1);
        isMiGrand = true;
    }
    if (soundService) miGrandSoundBehavior = soundService->PlayFX(sound_LinkMiGrand, Sound::Channel::Effets);
    if (mediator) mediator->RequestActiveEmgStop(false);
}

void LinkLockSymbolControlView::FadeOutMiGrandSound() {
    if (!miGrandSoundBehavior) return;
    const engine::AudioSource* source = miGrandSoundBehavior->audioSource();
    // The name check leaves the behaviour alone if it now holds another clip, which would
    // otherwise be faded by mistake.
    if (!source || !source->clip() || source->clip()->name() != sound_LinkMiGrand) return;
    std::shared_ptr<SoundBehavior> playing = miGrandSoundBehavior;
    const auto faded = engine::WeakBind(this, [playing](LinkLockSymbolControlView& view, SoundBehavior&) {
        if (view.soundService) view.soundService->StopFX(view.sound_LinkMiGrand, Sound::Channel::Effets);
        // The fade ended at 0, so the volume is restored for the next use of this behaviour.
        playing->SetVolume(1);
        // A new round may have stored another sound during the fade; the reference is dropped only
        // if it is still the faded one.
        if (view.miGrandSoundBehavior == playing) view.miGrandSoundBehavior.reset();
    });
    playing->Fade(1, 0, miGrandSoundFadeOutTime, faded);
}

}  // namespace Korvane::Slot

// The prefab, settings, animation names, sounds and layers are exposed by name. Running state such
// as c2Count, reelCount and isMiGrand is left out and starts from the defaults in the class.
ENGINE_TYPE(Korvane::Slot::LinkLockSymbolControlView, "Korvane.Slot.LinkLockSymbolControlView") {
    using Korvane::Slot::LinkLockSymbolControlView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &LinkLockSymbolControlView::mediator, {{"inject"}})
        .Field("soundService", &LinkLockSymbolControlView::soundService, {{"inject"}})
        .Field("symbolPrefab", &LinkLockSymbolControlView::symbolPrefab)
        .Field("symbolRoot", &LinkLockSymbolControlView::symbolRoot)
        .Field("linkCollectPointView", &LinkLockSymbolControlView::linkCollectPointView)
        .Field("animatorController", &LinkLockSymbolControlView::animatorController)
        .Field("baseSymbolSetting", &LinkLockSymbolControlView::baseSymbolSetting)
        .Field("linkSymbolSetting", &LinkLockSymbolControlView::linkSymbolSetting)
        .Field("c2SymbolID", &LinkLockSymbolControlView::c2SymbolID)
        .Field("c3SymbolID", &LinkLockSymbolControlView::c3SymbolID)
        .Field("c2CountToLink", &LinkLockSymbolControlView::c2CountToLink)
        .Field("sound_BaseSymbolC2Hit", &LinkLockSymbolControlView::sound_BaseSymbolC2Hit)
        .Field("sound_LinkSymbolC3Hit", &LinkLockSymbolControlView::sound_LinkSymbolC3Hit)
        .Field("firstLockSound", &LinkLockSymbolControlView::firstLockSound)
        .Field("sound_LinkJackpot", &LinkLockSymbolControlView::sound_LinkJackpot)
        .Field("sound_LinkMiGrand", &LinkLockSymbolControlView::sound_LinkMiGrand)
        .Field("miGrandSoundFadeOutTime", &LinkLockSymbolControlView::miGrandSoundFadeOutTime)
        .Field("link_SymbolC2Hit", &LinkLockSymbolControlView::link_SymbolC2Hit)
        .Field("link_SymbolC2Lock", &LinkLockSymbolControlView::link_SymbolC2Lock)
        .Field("link_Mini", &LinkLockSymbolControlView::link_Mini)
        .Field("link_Minor", &LinkLockSymbolControlView::link_Minor)
        .Field("link_Major", &LinkLockSymbolControlView::link_Major)
        .Field("link_Grand", &LinkLockSymbolControlView::link_Grand)
        .Field("extendForgroundStartLayer", &LinkLockSymbolControlView::extendForgroundStartLayer)
        .Field("extendLinkForgroundStartLayer", &LinkLockSymbolControlView::extendLinkForgroundStartLayer);
}
