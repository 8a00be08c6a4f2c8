/*
 * Runs the Free scene of the respins, from its init through the start board to the lucky wheel.
 * The init puts the base game's strips on the reels, the start command waits for a click, and each
 * spin's data refills the strips around their stop symbols. When the locks are done,
 * LuckyWheelStartCmd may hand over to the wheel, whose mediator has the locks recoloured if needed
 * and then reports back to end the command. These classes meet through broadcast messages, bound
 * in the ENGINE_TYPE blocks at the end, and share their data through featureProxy and spinProxy.
 */
#include "slot/games/Quibbert/FreeGame.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/win/SpinBGMEvent.h"
#include "slot/games/Quibbert/FeatureEvent.h"

#include <charconv>

namespace Korvane::Slot::Quibbert {

namespace {
constexpr const char* kFreeMusic = "Sound_Free_Background";
}

void FreeInitFlow_Quibbert::Execute(engine::Behaviour* host) {
    // A series resumed in this scene has none of what the base spin's steps set up: its locks, the
    // pay table and wheel layouts, the win it pays with the base game's. The base scene replays the
    // recorded spin, whose trigger starts the series again.
    if (recoveryProxy && recoveryProxy->isRecoverySpin && !featureProxy->currentBaseExtendInfo) {
        // The job is closed and the framework's init skipped, since this scene is being left. A
        // recovery spin that does have currentBaseExtendInfo runs the normal init below.
        SetisJobComplete(true);
        gameStateProxy->RequestChangeScene(GameScene::Base);
        return;
    }
    FreeInitFlowCmd::Execute(host);
}

// The round index is ignored: whatever the round, the reels get strip table 0 of the base game.
void FreeInitFlow_Quibbert::SetupFreeDefaultStrip(int32_t) {
    // Each link is tested before the next is followed; `setting` then points at the settings' own
    // tables and copies nothing.
    const auto* setting = initProxy && initProxy->entity && initProxy->entity->executeSetting &&
                                  initProxy->entity->executeSetting->baseGameSetting
                              ? &initProxy->entity->executeSetting->baseGameSetting->wheelData
                              : nullptr;
    if (!setting || !*setting || (*setting)->empty() || !(**setting)[0]) {
        if (logger) logger->LogError("The base game's settings have no strip table 0; the reels keep their strips");
        return;
    }
    spinProxy->strips.clear();
    for (const Protocol::WheelData& reel : *(**setting)[0]) spinProxy->strips.push_back(Protocol::StripSymbols(reel));
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    // One entry per cell, row by row, each holding its reel's strip length. With 3 by 3 cells and
    // strips of 30, 32 and 34 symbols the list is 30, 32, 34 three times over; a reel without a
    // strip keeps 0.
    std::vector<int32_t> positions(static_cast<size_t>(Reel_X * Reel_Y), 0);
    for (int32_t row = 0; row < Reel_Y; ++row)
        for (int32_t reel = 0; reel < Reel_X && static_cast<size_t>(reel) < spinProxy->strips.size(); ++reel)
            positions[static_cast<size_t>(reel + Reel_X * row)] =
                static_cast<int32_t>(spinProxy->strips[static_cast<size_t>(reel)].size());
    reelProxy->refreshStripPos = std::move(positions);
    if (featureProxy && featureProxy->useDummyData) {
        spinProxy->roundInfo = Protocol::RoundInfo{0, 10, 0};
        reelProxy->refreshScreenSymbol_DampingSymbol.reset();
    }
}

void FeatureStartCmd_Quibbert::Execute(engine::Behaviour*) {
    if (listener) {
        // This only sends a request, and the job stays open; OnClickScreen is what closes it.
        listener->Broadcast(featureProxy->baseFullSeven() ? FeatureEvent::REQUEST_SHOW_FULLSEVEN
                                                          : FreeBoardEvent::REQUEST_SHOW_START_BOARD);
        // Sent before the free track starts, so that the request does not apply to the new music.
        listener->Broadcast(SpinBGMEvent::REQUEST_STOP_BGM);
    }
    if (soundService)
        if (auto music = soundService->PlayBGM(kFreeMusic)) music->Fade(0.0f, 1.0f, 1.0f);
}

void FeatureStartCmd_Quibbert::OnWaitClickBoardShow() {
    if (recoveryProxy && recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void FeatureStartCmd_Quibbert::OnClickScreen() {
    // Later clicks stop here, so neither the record nor the state change is handled twice.
    if (isJobComplete()) return;
    SetisJobComplete(true);
    if (!featureProxy->baseFullSeven()) return gameStateProxy->RequestChangeState(GameState::Idle);
    // Nine sevens: nothing to respin; the reply's one round is the result.
    spinProxy->SetData(spinProxy->entity);
    std::string error;
    // The record comes from extendInfo, so SetData has to take in the reply before this read.
    auto record = Protocol::ReadExtendRecord<FeatureExtendGameResult>(spinProxy->extendInfo, error);
    if (!record) {
        if (logger) logger->LogError("The full screen's respin record " + error);
        record.emplace();
        // With no stored screen the grid is empty, so SetFreeExtendInfo receives a record either
        // way.
        record->lockScreen = featureProxy->screenSymbolState.value_or(FeatureProxy::Grid{});
        record->respinRound = {0, 0};
    }
    featureProxy->SetFreeExtendInfo(std::move(*record));
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

void FeatureStartMediator_Quibbert::ShowStartBoard() {
    if (!view) return;
    // The flow waits for a click even when the board is left out, so a delayed one is sent in its
    // place.
    if (view->needShowStartBoard) {
        view->ShowStartBoard(std::to_string(Round().totalRound), nullptr);
        return;
    }
    // A pending click is dropped first; two calls in a row would otherwise click twice.
    if (click_) click_.Kill();
    click_ = engine::Tweens::DelayedCall(view->delayTimeWithoutStartBoard, [this] {
        // Emptied before the event goes out, because the event may lead back here and the fired
        // tween must not be killed.
        click_ = {};
        SendClickScreenEvent();
    });
}

void FeatureStartMediator_Quibbert::OnStartBoardComplete() {
    if (view) view->HideStartGroup();
    Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    // The wait-for-touch board is not opened here; ChangeReelBoardComplete does that once
    // ON_SWITCH_SYMBOL_DONE reports the locks switched.
    Broadcast(FeatureEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_FREEGAME);
    Broadcast(FeatureEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    Broadcast(FeatureEvent::REQUEST_SWITCH_BACKGROUND);
}

void FeatureStartMediator_Quibbert::ChangeReelBoardComplete() { ShowWaitClickOrClick(); }

// Rebuilds every strip when a spin's data is set up: changeStrip first, then random symbols from 1
// to 9 up to the old length, then the old symbols put back where the reel stops. With a
// changeStrip of 4 symbols and a strip of 30, 26 are random; a changeStrip of 30 or more adds
// none.
void ChangeFreeGameStripCmd::ChangeStrip() {
    engine::Random& random = engine::Random::Global();
    for (size_t s = 0; s < spinProxy->strips.size(); ++s) {
        std::vector<int32_t>& strip = spinProxy->strips[s];
        // One copy per strip, so no strip's stop symbols overwrite another's.
        std::vector<int32_t> replacement = changeStrip;
        while (replacement.size() < strip.size())
            replacement.push_back(random.Next(RANDOM_SYMBOL_FROM, RANDOM_SYMBOL_TO));
        // Every row of the window the reel stops at keeps the strip's symbol, so the reel shows the
        // screen the server sent; a stop the strip does not have keeps nothing.
        const auto length = static_cast<int32_t>(strip.size());
        // A reel that has no column in screenSymbol keeps just the symbol at its stop.
        const size_t rows = s < spinProxy->screenSymbol.size() ? spinProxy->screenSymbol[s].size() : 1;
        if (s < spinProxy->rngInfo.size() && length > 0 && spinProxy->rngInfo[s] >= 0) {
            for (size_t row = 0; row < rows; ++row) {
                // The window wraps round the end of the strip: stop 29 on a strip of 30 with three
                // rows keeps positions 29, 0 and 1.
                const auto at = static_cast<size_t>((spinProxy->rngInfo[s] + static_cast<int32_t>(row)) % length);
                if (at < replacement.size()) replacement[at] = strip[at];
            }
        }
        strip = std::move(replacement);
    }
    // Sent after the loop, so the listeners find all strips replaced.
    if (listener) listener->Broadcast(ReelEvent::REFRESH_STRIP);
    SetisJobComplete(true);
}

void ChangeFreeGameStripCmd::SetStrip() {
    // Starting from empty makes a repeated call replace the list and not append to it.
    changeStrip.clear();
    std::string text;
    // Tabs and line breaks are dropped but spaces stay, and from_chars accepts no leading space:
    // "3, 4" yields only 3.
    for (char c : changeStripStr)
        if (c != '\t' && c != '\n' && c != '\r') text += c;
    size_t start = 0;
    // The last part has no comma, so text.size() stands in for it and moves `start` one past the
    // size, which ends the loop. For "1,2" the parts start at 0 and 2, and `start` is then 4. An
    // empty text gives one empty part, which adds nothing.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + comma, value);
        // A part that is no number is left out rather than read as 0.
        if (error == std::errc() && end == text.data() + comma) changeStrip.push_back(value);
        start = comma + 1;
    }
}

void FreeGameInfoView::Start() {
    if (TMP_FreeSpinRound) {
        engine::Transform* label = TMP_FreeSpinRound->transform();
        // The drop is relative to the current position, so a second run would lower the label by
        // 62 and not 31.
        label->SetLocalPosition(label->localPosition() + engine::Vector3{0, -LABEL_DROP, 0});
        TMP_FreeSpinRound->gameObject()->SetActive(true);
        const LanguageService* language = LanguageService::Instance();
        // Without a language service the text id itself is shown.
        TMP_FreeSpinRound->SetText(language ? language->GetContent(LABEL_TEXT_ID, false) : std::string(LABEL_TEXT_ID));
    }
    if (FreeSpinTimesGroup) FreeSpinTimesGroup->SetActive(false);
    isSetup = true;
}

// Broadcast's result tells whether the request was answered. If it was, the job stays open until
// WheelRollingCompleted closes it, which can happen inside that very call when the mediator has no
// view; the return therefore leaves the job alone.
void LuckyWheelStartCmd::StartLuckyWheel() {
    if (isJobComplete()) return;
    // Without a wheel view nobody answers; the round goes on without it.
    if (featureProxy->needRollWheel && listener && listener->Broadcast(FeatureEvent::REQUEST_START_SHOW_WHEEL)) return;
    SetisJobComplete(true);
}

void LuckyWheelStartCmd::WheelRollingCompleted() { SetisJobComplete(true); }

// OnEnable and OnDisable register through the injected mediator and skip it when it is null, so
// the injection has to come first.
void LuckyWheelView::Awake() { Injector::Inject(this); }

void LuckyWheelView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LuckyWheelView::OnDisable() {
    // The pending steps capture `this` and each one schedules the next, so killing them halts the
    // sequence where it stands. This is also the one place where the handles, which gather with
    // every wheel shown, are dropped.
    for (engine::Tween& step : steps_)
        if (step) step.Kill();
    steps_.clear();
    if (mediator) mediator->Deregister(this);
}

void LuckyWheelView::Broadcast(const char* name) {
    if (mediator && mediator->listener) mediator->listener->Broadcast(name);
}

float LuckyWheelView::angle() const { return angle_; }

void LuckyWheelView::Later(float seconds, std::function<void()> step) {
    steps_.push_back(engine::Tweens::DelayedCall(seconds, std::move(step)));
}

void LuckyWheelView::PlayLayer(const char* state, int32_t layer) {
    // Layer 0 carries the wheel's own states and layer 1 its bulbs, so the bulbs can change while
    // the wheel's state runs on. The last argument starts the state from its beginning.
    if (animator && animator->runtimeAnimatorController()) animator->Play(state, layer, 0);
}

void LuckyWheelView::WheelEnter(const std::vector<int32_t>& layout, int32_t stop, int32_t changeSymbol,
                                int32_t sevens) {
    changeSymbolId = changeSymbol;
    // Kept as a copy, because OnRollingComplete reads it long after the caller's list may have
    // gone.
    layout_ = layout;
    segmentValue = -1;
    // An index outside the list yields a null sprite instead of a read past its end.
    const auto spriteOf = [](const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < sprites.size() ? sprites[static_cast<size_t>(i)] : nullptr;
    };
    for (size_t k = 0; k < rotationItems.size() && k < layout.size(); ++k)
        if (rotationItems[k]) rotationItems[k]->SetSprite(spriteOf(bingoMaskSprites, layout[k]));
    if (bingo7SR) bingo7SR->SetSprite(spriteOf(wheelSevenSprite, changeSymbolId));
    targetIndex = stop;
    // FinalAngle is absolute, so each spin starts from 0 and not from where the last one rested.
    angle_ = 0;
    if (rollingRoot) rollingRoot->transform()->SetLocalEulerAngles({0, 0, 0});
    if (soundService) soundService->PlayFX("Sound_Free_WheelShowUp");
    Later(beforeWheelEnter, [this, sevens] {
        PlayLayer("Free_WheelEnter", 0);
        PlayLayer("Free_WheelBulbIdle", 1);
        Broadcast(FeatureEvent::REQUEST_SHOW_WHEELENTER_BACKGROUND);
        Later(beforeStartRolling, [this, sevens] {
            // The plus set takes over at the threshold itself: with the default of 7, seven sevens
            // use it and six do not.
            const bool plus = sevens >= plusRollingCount;
            const auto& curves = plus ? spinCurves_plus : spinCurves;
            const auto& durations = plus ? spinDuration_plus : spinDuration;
            const auto& rounds = plus ? spinRounds_plus : spinRounds;
            // A curve, a duration and a round count at one index belong together, so the shortest
            // list sets the limit: 3 curves, 2 durations and 3 rounds give 2 sets. With none the
            // wheel jumps straight to its stop.
            const size_t sets = std::min({curves.size(), durations.size(), rounds.size()});
            if (sets == 0) return Spin(0, 0, nullptr);
            const auto i = static_cast<size_t>(engine::Random::Global().Next(static_cast<int32_t>(sets)));
            // The curve is passed as a pointer into the member list, which must not be resized
            // while the wheel turns.
            Spin(rounds[i], durations[i], &curves[i]);
        });
    });
}

void LuckyWheelView::Spin(int32_t rounds, float duration, const engine::AnimationCurve* curve) {
    PlayLayer("Free_WheelBulbSpin", 1);
    if (soundService) soundService->PlayFX("Sound_Free_WheelSpinning");
    // The angle is negative and holds one whole turn more than `rounds`. For 3 rounds and stop 2
    // it is -(1080 + 120 + 360) = -1560 degrees, four full turns and then 120, which is two
    // segments of 60.
    const float final = FinalAngle(rounds, targetIndex);
    const auto turn = [this, final, curve](float t) {
        // A curve has to end at 1, since the resting angle is `final` times its value at t = 1. It
        // may go past 1 on the way, which swings the wheel beyond the stop and back.
        angle_ = final * (curve ? curve->Evaluate(t) : t);
        if (rollingRoot) rollingRoot->transform()->SetLocalEulerAngles({0, 0, angle_});
    };
    // Without a duration there is no tween: the end angle is set at once and the sequence goes on.
    if (duration <= 0) {
        turn(1.0f);
        return OnRollingComplete();
    }
    // The curve shapes the turn; the tween itself runs evenly.
    steps_.push_back(engine::Tweens::Value(0.0f, 1.0f, duration, turn).SetEase(engine::Ease::Linear).OnComplete([this] {
        OnRollingComplete();
    }));
}

void LuckyWheelView::OnRollingComplete() {
    // A stop outside the layout leaves segmentValue at -1, and the sprite chosen below is then
    // null.
    if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < layout_.size())
        segmentValue = layout_[static_cast<size_t>(targetIndex)];
    // Zero means that the locks keep their symbols, so the highlight is left out and only the
    // sound, a shorter pause and the exit follow.
    if (changeSymbolId != 0) {
        if (bingoParticle) bingoParticle->SetActive(true);
        if (bingo7SR) bingo7SR->gameObject()->SetActive(true);
        if (lightSweepA) lightSweepA->SetActive(true);
        if (lightSweepB) lightSweepB->SetActive(true);
        const auto sprite = segmentValue >= 0 && static_cast<size_t>(segmentValue) < bingoMaskSprites.size()
                                ? bingoMaskSprites[static_cast<size_t>(segmentValue)]
                                : nullptr;
        if (bingoSR) bingoSR->SetSprite(sprite);
        if (bingoMask) bingoMask->SetSprite(sprite);
        if (bingoRoot) bingoRoot->SetActive(true);
        PlayLayer("Free_Wheel_Selected", 0);
        PlayLayer("Free_WheelBulbIdle", 1);
        Broadcast(FeatureEvent::REQUEST_SHOW_COLOR_SEVEN_BACKGROUND);
    }
    // The symbol id completes the sound's name: 2 plays Sound_Free_WheelLockM2, and no change
    // plays Sound_Free_WheelLockM0.
    if (soundService) soundService->PlayFX("Sound_Free_WheelLockM" + std::to_string(changeSymbolId));
    Later(changeSymbolId != 0 ? afterRollingComplete : afterRollingComplete_nothing, [this] {
        if (soundService) soundService->PlayFX("Sound_Free_WheelBack");
        PlayLayer("Free_WheelExit", 0);
        // The particles and light sweeps go out with the exit, but bingoRoot and bingo7SR stay
        // active until ChangeToDefault.
        if (bingoParticle) bingoParticle->SetActive(false);
        if (lightSweepA) lightSweepA->SetActive(false);
        if (lightSweepB) lightSweepB->SetActive(false);
        Later(afterHideWheel, [this] {
            if (mediator) mediator->AfterHideWheel();
        });
    });
}

void LuckyWheelView::ChangeToDefault() {
    if (bingo7SR) bingo7SR->gameObject()->SetActive(false);
    if (bingoRoot) bingoRoot->SetActive(false);
    // Only a wheel in its exit state is sent back to the default one, so a request that comes
    // while it enters or shows its result does not cut the animation short.
    if (animator && animator->runtimeAnimatorController() &&
        animator->GetCurrentAnimatorStateInfo(0).IsName("Free_WheelExit"))
        animator->Play("Free_WheelDefault", 0, 0);
}

void LuckyWheelMediator::StartShowWheel() {
    // Without a respin record the count is 0, which selects the ordinary spin set unless the
    // threshold is 0 or less.
    const int32_t sevens = featureProxy->currentFreeExtendInfo ? featureProxy->currentFreeExtendInfo->numberOfM1M2 : 0;
    if (view)
        return view->WheelEnter(featureProxy->WheelInfo(), featureProxy->WheelPos(), featureProxy->changeSymbolID,
                                sevens);
    // With no view the animation is skipped but not its outcome: the locks are still recoloured,
    // or the wheel reported done.
    AfterHideWheel();
}

void LuckyWheelMediator::AfterHideWheel() {
    if (!listener) return;
    // Ids below 1 stand for no change, so the end is reported at once. Otherwise
    // ChangeSymbolCompleted reports it after the recolouring; LuckyWheelStartCmd waits for this
    // message in both cases.
    if (featureProxy->changeSymbolID < 1) {
        listener->Broadcast(FeatureEvent::ON_WHEEL_SHOW_ALL_COMPLETED);
        return;
    }
    listener->Broadcast(FeatureEvent::REQUEST_CHANGE_SYMBOL);
}

void LuckyWheelMediator::ChangeSymbolCompleted() {
    if (listener) listener->Broadcast(FeatureEvent::ON_WHEEL_SHOW_ALL_COMPLETED);
}

void LuckyWheelMediator::ChangeToDefault() {
    if (view) view->ChangeToDefault();
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;
using Korvane::Slot::FreeBoardEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::FreeInitFlow_Quibbert, "Korvane.Slot.Quibbert.FreeInitFlow_Quibbert") {
    using C = Q::FreeInitFlow_Quibbert;
    type.Base<Korvane::Slot::FreeInitFlowCmd>()
        .Field("Reel_X", &C::Reel_X)
        .Field("Reel_Y", &C::Reel_Y)
        .Field("featureProxy", &C::featureProxy, {{"inject"}});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartCmd_Quibbert, "Korvane.Slot.Quibbert.FeatureStartCmd_Quibbert") {
    using C = Q::FeatureStartCmd_Quibbert;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &C::recoveryProxy, {{"inject"}})
        .Field("soundService", &C::soundService, {{"inject"}})
        .Method("OnWaitClickBoardShow", &C::OnWaitClickBoardShow, {L(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &C::OnClickScreen, {L(FreeBoardEvent::ON_CLICK_SCREEN)});
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartView_Quibbert, "Korvane.Slot.Quibbert.FeatureStartView_Quibbert") {
    type.Base<Korvane::Slot::FreeBoardView>();
}

// The two overrides are reached through the base class, so only the handler this class adds is
// bound to a message.
ENGINE_TYPE(Korvane::Slot::Quibbert::FeatureStartMediator_Quibbert,
            "Korvane.Slot.Quibbert.FeatureStartMediator_Quibbert") {
    type.Base<Korvane::Slot::FreeBoardViewMediator>().Method("ChangeReelBoardComplete",
                                                             &Q::FeatureStartMediator_Quibbert::ChangeReelBoardComplete,
                                                             {L(QE::ON_SWITCH_SYMBOL_DONE)});
}

// Execute is empty, so the binding to ON_SPIN_DATA_SETUP is what sets ChangeStrip going; SetStrip
// is registered without a message.
ENGINE_TYPE(Korvane::Slot::Quibbert::ChangeFreeGameStripCmd, "Korvane.Slot.Quibbert.ChangeFreeGameStripCmd") {
    using C = Q::ChangeFreeGameStripCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("changeStripStr", &C::changeStripStr)
        .Field("changeStrip", &C::changeStrip)
        .Method("ChangeStrip", &C::ChangeStrip, {L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)})
        .Method("SetStrip", &C::SetStrip);
}

ENGINE_TYPE(Korvane::Slot::Quibbert::FreeGameInfoView, "Korvane.Slot.Quibbert.FreeGameInfoView") {
    using V = Q::FreeGameInfoView;
    type.Base<engine::Behaviour>()
        .Field("FreeSpinTimesGroup", &V::FreeSpinTimesGroup)
        .Field("TMP_FreeSpinRound", &V::TMP_FreeSpinRound);
}

// These two messages open and close the wheel's part of the round; Execute does nothing.
ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelStartCmd, "Korvane.Slot.Quibbert.LuckyWheelStartCmd") {
    using C = Q::LuckyWheelStartCmd;
    type.Base<Korvane::ICommand>()
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Method("StartLuckyWheel", &C::StartLuckyWheel, {L(QE::ON_LOCK_SYMBOL_COMPLETE)})
        .Method("WheelRollingCompleted", &C::WheelRollingCompleted, {L(QE::ON_WHEEL_SHOW_ALL_COMPLETED)});
}

// Only the mediator and the sound service carry the inject tag. The state of a running wheel, such
// as targetIndex and segmentValue, is not registered, as WheelEnter sets it anew.
ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelView, "Korvane.Slot.Quibbert.LuckyWheelView") {
    using V = Q::LuckyWheelView;
    type.Base<engine::Behaviour>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("animator", &V::animator)
        .Field("rotationItems", &V::rotationItems)
        .Field("plusRollingCount", &V::plusRollingCount)
        .Field("rollingRoot", &V::rollingRoot)
        .Field("spinCurves", &V::spinCurves)
        .Field("spinDuration", &V::spinDuration)
        .Field("spinRounds", &V::spinRounds)
        .Field("spinCurves_plus", &V::spinCurves_plus)
        .Field("spinDuration_plus", &V::spinDuration_plus)
        .Field("spinRounds_plus", &V::spinRounds_plus)
        .Field("bingoRoot", &V::bingoRoot)
        .Field("bingoMask", &V::bingoMask)
        .Field("bingoParticle", &V::bingoParticle)
        .Field("bingoSR", &V::bingoSR)
        .Field("bingo7SR", &V::bingo7SR)
        .Field("lightSweepA", &V::lightSweepA)
        .Field("lightSweepB", &V::lightSweepB)
        .Field("bingoMaskSprites", &V::bingoMaskSprites)
        .Field("wheelSevenSprite", &V::wheelSevenSprite)
        .Field("beforeWheelEnter", &V::beforeWheelEnter)
        .Field("beforeStartRolling", &V::beforeStartRolling)
        .Field("afterRollingComplete", &V::afterRollingComplete)
        .Field("afterRollingComplete_nothing", &V::afterRollingComplete_nothing)
        .Field("afterHideWheel", &V::afterHideWheel);
}

// AfterHideWheel is absent because the view calls it directly and not through a message.
ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelMediator, "Korvane.Slot.Quibbert.LuckyWheelMediator") {
    using M = Q::LuckyWheelMediator;
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("StartShowWheel", &M::StartShowWheel, {L(QE::REQUEST_START_SHOW_WHEEL)})
        .Method("ChangeSymbolCompleted", &M::ChangeSymbolCompleted, {L(QE::ON_CHANGE_SYMBOL_COMPLETED)})
        .Method("ChangeToDefault", &M::ChangeToDefault, {L(QE::REQUEST_WHEEL_DEFAULT)});
}
