/*
 * Shows the three wild multipliers on the board and runs the timed steps of the card feature:
 * warning light, box burst, cards and change of multiplier. Each timed step ends by calling the
 * mediator: StartFeature leads to its PlayOpenBoxAnim, the burst to StartShowCard and the change
 * to CompleteSelectCard. Awake has to come first, since it fills in the mediator and reads the
 * clip lengths that set the waits. The delayed steps hold their own shared_ptr to the mediator and
 * reach the view through WeakBind. Scene references may be empty, and a method then leaves that
 * part out.
 */
#include "slot/games/Drosmere/WildMultiplierView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"
#include "slot/games/Drosmere/WildMultiplierMediator.h"
#include "slot/games/Drosmere/WildMultiplierSlots.h"

namespace Korvane::Slot::Drosmere {
// The board and feature view.

void WildMultiplierView::Awake() {
    // Injection comes first: the mediator is null until then, and both the registration and the
    // replay lookup below go through it.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
    SetAnimClipTime();
    if (cardsController) {
        // Without a mediator or a recovery proxy the cards are set up as in a game that is not a
        // replay.
        const std::shared_ptr<RecoveryProxy> recovery = mediator ? mediator->GetRecoveryProxy() : nullptr;
        cardsController->Init(this, recovery && recovery->isReplay);
    }
}

void WildMultiplierView::OnDestroy() { engine::Tweens::Kill(this); }

// Rebuilds the table that ClipTime reads. It is cleared before the early return, so a feature
// object without a controller leaves no lengths of an earlier one behind, and the waits taken from
// the table become 0.
void WildMultiplierView::SetAnimClipTime() {
    animClipsTime.clear();
    const auto* controller = FeatureAnimObj ? FeatureAnimObj->runtimeAnimatorController().get() : nullptr;
    if (!controller) return;
    // emplace keeps the first entry, so of two states with the same name the first one's length
    // counts.
    for (const engine::AnimatorStateData& state : controller->states) animClipsTime.emplace(state.name, state.length);
}

float WildMultiplierView::ClipTime(const std::string& state) const {
    const auto it = animClipsTime.find(state);
    return it == animClipsTime.end() ? 0.f : it->second;
}

// Replaces the first "{0}" and leaves a text without one as it is. Free_SymbolWWGoldChange_{0}X
// with 16 gives Free_SymbolWWGoldChange_16X.
std::string WildMultiplierView::Fill(const std::string& format, int32_t value) {
    std::string text = format;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

// A multiplier of 1 reads WILD rather than 1X; 8 reads 8X.
std::string WildMultiplierView::MultiplierText(int32_t value) {
    return value == 1 ? "WILD" : std::to_string(value) + "X";
}

// Index i of values belongs to wild i + 1, which is why the box sprite is asked for with i + 1.
// The values are kept even when an image or text is missing from the scene, so the console line
// still reports them.
void WildMultiplierView::UpdateWildMultiplier(const std::array<int32_t, 3>& values) {
    shownMultipliers = values;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t value = values[static_cast<size_t>(i)];
        if (engine::Image* box = At(WildMultiplierImage, i); box && symbolMultiplierContainer)
            box->SetSprite(symbolMultiplierContainer->GetBoxSprite(i + 1, value));
        if (engine::Text* text = At(textWildMultiplier, i)) {
            text->SetText(MultiplierText(value));
            // Larger values get their own size: 32 takes the X32 size, 1, 2 and 4 the X2X4 size,
            // and what lies between, such as 8 and 16, the X8X16 size.
            text->SetFontSize(value >= 17  ? MultiplierFontSizeX32
                              : value <= 4 ? MultiplierFontSizeX2X4
                                           : MultiplierFontSizeX8X16);
        }
    }
}

// The box opens when the light has finished, or at once when the scene has no light. The callback
// captures keep instead of this, so it needs nothing of the view and the mediator lives until it
// has run.
void WildMultiplierView::StartFeature() {
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    if (!warningLight) {
        if (keep) keep->PlayOpenBoxAnim();
        return;
    }
    warningLight->Play([keep] {
        if (keep) keep->PlayOpenBoxAnim();
    });
}

void WildMultiplierView::DoWildLogoEvent(eWildLogoEvent event, int32_t id) {
    if (WildLogo) WildLogo->DoEvent(event, id);
}

void WildMultiplierView::PlayFeatureState(const std::string& state) {
    if (!FeatureAnimObj) return;
    // Activated before Play, because the end of a burst or SetFeatureObjVisble(false) may have
    // left the object inactive.
    FeatureAnimObj->gameObject()->SetActive(true);
    FeatureAnimObj->Play(state, 0, 0);
}

// Plays the burst over the hit wild, then lets the cards out. Only the row in position.y is used,
// since x is fixed at 0. The wait is the offset of the chosen level plus the clip length: a
// multiplier of 8 with an offset of 0.5 and a clip of 1 second waits 1.5 seconds.
void WildMultiplierView::PlayOpenBoxAnim(engine::Vector2 position, int32_t multiplier) {
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    // Without the feature object there is no burst to wait for: the cards come out at once.
    if (!FeatureAnimObj) {
        if (keep) keep->StartShowCard();
        return;
    }
    engine::Transform* object = FeatureAnimObj->transform();
    object->SetPosition(engine::Vector3(0, WildY(position.y), 0));
    std::string state = "Free_SymbolWWGoldExplode_1";
    const std::string* sound = nullptr;
    float wait = 0;
    const auto offset = [this](int32_t level) {
        // A list with fewer than three offsets adds no extra wait for the levels it lacks.
        return InRange(BoxOpenTimeOffset, level) ? BoxOpenTimeOffset[Index(level)] : 0.f;
    };
    // A multiplier outside these three groups, such as 32, keeps the first burst's state and gets
    // neither a sound nor an offset.
    if (multiplier == 1 || multiplier == 2) {
        sound = &sound_FreeWildExplode_1;
        wait = offset(0);
    } else if (multiplier == 4 || multiplier == 8) {
        state = "Free_SymbolWWGoldExplode_2";
        sound = &sound_FreeWildExplode_2;
        wait = offset(1);
    } else if (multiplier == 16) {
        state = "Free_SymbolWWGoldExplode_3";
        // Only this burst is enlarged, so hideFeature sets the scale back to 1 before the object
        // is used for the next state.
        object->SetLocalScale(engine::Vector3(2, 2, 1));
        sound = &sound_FreeWildExplode_3;
        wait = offset(2);
    }
    PlayFeatureState(state);
    if (sound && soundService) soundService->PlayFX(*sound, Sound::Channel::SuperSound);
    const auto hideFeature = engine::WeakBind(this, [](WildMultiplierView& view) {
        if (!view.FeatureAnimObj) return;
        view.FeatureAnimObj->gameObject()->SetActive(false);
        view.FeatureAnimObj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    });
    // The cards come out even when the view has gone.
    engine::Tweens::DelayedCall(wait + ClipTime(state), [keep, hideFeature] {
        if (keep) keep->StartShowCard();
        hideFeature();
    }).SetTarget(this);
}

// Plays the change to the new multiplier, then shows the logo's result and completes the
// selection. Wild 2 going to 8 plays Free_SymbolWWSliverChange_8X and
// Sound_FreeMultiplierChange_8X. A state with no known clip gives a wait of 0.
void WildMultiplierView::ShowChangeMultiplier(int32_t wildID, int32_t multiplier) {
    // wildID counts from 1 and the list from 0. An id outside the list plays no state, but the
    // sound and the completion still follow.
    const std::string state = InRange(showMultiplierClipNames, wildID - 1)
                                  ? Fill(showMultiplierClipNames[Index(wildID - 1)], multiplier)
                                  : std::string();
    if (!state.empty()) PlayFeatureState(state);
    if (soundService) soundService->PlayFX(Fill(sound_MultiplierChange, multiplier), Sound::Channel::Effets);
    std::shared_ptr<WildMultiplierMediator> keep = mediator;
    const auto showResult =
        engine::WeakBind(this, [](WildMultiplierView& view) { view.DoWildLogoEvent(eWildLogoEvent::Result); });
    // The selection completes even when the view has gone.
    engine::Tweens::DelayedCall(ClipTime(state), [showResult, keep] {
        showResult();
        if (keep) keep->CompleteSelectCard();
    }).SetTarget(this);
}

// Puts the wild's multiplier sprite on the hit row. Without a container the sprite is cleared
// rather than left from the last wild. The feature object is shown even when there is no sprite
// renderer.
void WildMultiplierView::SetWildMultiplierImage(int32_t wildID, int32_t multiplier, engine::Vector2 position) {
    if (FeatureSR) {
        FeatureSR->transform()->SetPosition(engine::Vector3(0, WildY(position.y), 0));
        FeatureSR->SetSprite(symbolMultiplierContainer ? symbolMultiplierContainer->GetSprite(wildID, multiplier)
                                                       : nullptr);
    }
    SetFeatureObjVisble(true);
}

void WildMultiplierView::Show32xEffect(int32_t wildID) {
    static const char* const states[] = {"Free_SymbolWWGold", "Free_SymbolWWSliver", "Free_SymbolWWCopper"};
    // The check keeps wildID - 1 within the three names; any id that is not a wild plays nothing.
    if (FeatureProxy_Drosmere::IsWild(wildID)) PlayFeatureState(states[wildID - 1]);
}

// Switches the object on or off without choosing a state; PlayFeatureState does both.
void WildMultiplierView::SetFeatureObjVisble(bool visible) {
    if (FeatureAnimObj) FeatureAnimObj->gameObject()->SetActive(visible);
}

void WildMultiplierView::StartCardsShow(float row, int32_t cardValue, int32_t multiplier,
                                        std::function<void()> callBack) {
    // Without a controller nothing is shown and callBack is not called.
    if (cardsController) cardsController->StartCardsShow(row, cardValue, multiplier, std::move(callBack));
}

void WildMultiplierView::DoCameraShake(int32_t level) {
    if (mediator) mediator->RequestShake(level);
}

// Adds one line for the board and, when the controller has something to tell, one for the cards.
// The values 4, 2 and 1 give "wild multipliers: gold 4X, silver 2X, copper WILD"; a value of 0,
// before the first update, prints as "-".
void WildMultiplierView::AppendConsoleLines(std::vector<std::string>& lines) const {
    static const char* const names[] = {"gold", "silver", "copper"};
    std::string line = "wild multipliers:";
    for (size_t i = 0; i < shownMultipliers.size(); ++i)
        line += std::string(i == 0 ? " " : ", ") + names[i] + " " +
                (shownMultipliers[i] > 0 ? MultiplierText(shownMultipliers[i]) : "-");
    lines.push_back(line);
    if (cardsController)
        if (std::string cards = cardsController->ConsoleLine(); !cards.empty()) lines.push_back(std::move(cards));
}

}  // namespace Korvane::Slot::Drosmere

// The two fields marked inject are filled by Injector::Inject in Awake. The clip table and the
// shown multipliers are not listed, since the view works them out while it runs.
ENGINE_TYPE(Korvane::Slot::Drosmere::WildMultiplierView, "Korvane.Slot.Drosmere.WildMultiplierView") {
    using Korvane::Slot::Drosmere::WildMultiplierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &WildMultiplierView::mediator, {{"inject"}})
        .Field("soundService", &WildMultiplierView::soundService, {{"inject"}})
        .Field("BoxOpenTimeOffset", &WildMultiplierView::BoxOpenTimeOffset)
        .Field("textWildMultiplier", &WildMultiplierView::textWildMultiplier)
        .Field("MultiplierFontSizeX32", &WildMultiplierView::MultiplierFontSizeX32)
        .Field("MultiplierFontSizeX8X16", &WildMultiplierView::MultiplierFontSizeX8X16)
        .Field("MultiplierFontSizeX2X4", &WildMultiplierView::MultiplierFontSizeX2X4)
        .Field("WildMultiplierImage", &WildMultiplierView::WildMultiplierImage)
        .Field("FeatureAnimObj", &WildMultiplierView::FeatureAnimObj)
        .Field("FeatureSR", &WildMultiplierView::FeatureSR)
        .Field("WildLogo", &WildMultiplierView::WildLogo)
        .Field("cardsController", &WildMultiplierView::cardsController)
        .Field("symbolMultiplierContainer", &WildMultiplierView::symbolMultiplierContainer)
        .Field("showMultiplierClipNames", &WildMultiplierView::showMultiplierClipNames)
        .Field("sound_MultiplierChange", &WildMultiplierView::sound_MultiplierChange)
        .Field("sound_FreeWildExplode_1", &WildMultiplierView::sound_FreeWildExplode_1)
        .Field("sound_FreeWildExplode_2", &WildMultiplierView::sound_FreeWildExplode_2)
        .Field("sound_FreeWildExplode_3", &WildMultiplierView::sound_FreeWildExplode_3)
        .Field("warningLight", &WildMultiplierView::warningLight);
}
