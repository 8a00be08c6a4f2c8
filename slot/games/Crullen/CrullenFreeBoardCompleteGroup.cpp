/*
 * Plays a text of up to three parts, separated by bars, as a board whose labels appear one after
 * another. PlayBoard has SetText split the text and hide the labels, then starts ShowLabels, a
 * coroutine that reveals them with a sound and a pause each. The callback runs when the result
 * sound ends, or after the last pause if there is no such sound. showing_ holds the running
 * coroutine so that a new board can replace it.
 */
#include "slot/games/Crullen/CrullenFreeBoardCompleteGroup.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace Korvane::Slot::Crullen {

void CrullenFreeBoardCompleteGroup::Awake() {
    FreeBoardGroup::Awake();
    Injector::Inject(this);
}

void CrullenFreeBoardCompleteGroup::PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>&,
                                              Callback callback) {
    SetVisible(true);
    SetText(text);
    // Two runs at once would reveal the new labels out of step. A run stopped before its result
    // sound starts does not call its callback.
    if (showing_) StopCoroutine(showing_);
    showing_ = StartCoroutine(ShowLabels(std::move(callback)));
}

void CrullenFreeBoardCompleteGroup::SetText(const std::string& text) {
    // An empty text changes nothing: the labels keep their words and stay shown or hidden as they
    // were.
    if (text.empty()) return;
    std::vector<std::string> parts;
    size_t from = 0;
    // "50|4|200" gives "50" and "4" here and "200" from the push after the loop. A text without a
    // bar becomes a single part.
    for (size_t bar; (bar = text.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(text.substr(from, bar - from));
    parts.push_back(text.substr(from));
    const engine::Ref<engine::Text>* labels[] = {&beforeMultiplyLabel, &multiplierLabel, &afterMultiplyLabel};
    // Missing parts blank their labels, and parts past the third are dropped.
    for (size_t i = 0; i < 3; ++i) {
        engine::Text* label = labels[i]->Get();
        if (!label) continue;
        label->SetText(i < parts.size() ? parts[i] : std::string());
        label->gameObject()->SetActive(false);
    }
}

engine::Coroutine CrullenFreeBoardCompleteGroup::ShowLabels(Callback callback) {
    const auto show = [](const engine::Ref<engine::Text>& label) {
        if (label) label->gameObject()->SetActive(true);
    };
    if (soundService) soundService->PlayFX(showLabelSound);
    show(beforeMultiplyLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    if (soundService) soundService->PlayFX(showLabelSound);
    show(multiplierLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    // A null service gives a null result, so the test below reaches soundService only when it is
    // set.
    std::shared_ptr<SoundBehavior> result = soundService ? soundService->PlayFX(resultSound) : nullptr;
    // Without the result sound the board ends with its last figure, as the sound would have.
    const bool silent = !result || result == soundService->nullSoundBehavior;
    if (!silent)
        result->RemoveOnComplete().OnComplete([callback](SoundBehavior& sound) {
            sound.RemoveOnComplete();
            if (callback) callback();
        });
    show(afterMultiplyLabel);
    co_yield engine::WaitForSecondsRealtime(showLabelDelay);
    // Cleared before the silent callback, so a board started from that callback keeps its own
    // handle.
    showing_ = {};
    if (silent && callback) callback();
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardCompleteGroup,
            "Korvane.Slot.Crullen.CrullenFreeBoardCompleteGroup") {
    using Korvane::Slot::Crullen::CrullenFreeBoardCompleteGroup;
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("showLabelDelay", &CrullenFreeBoardCompleteGroup::showLabelDelay)
        .Field("showLabelSound", &CrullenFreeBoardCompleteGroup::showLabelSound)
        .Field("resultSound", &CrullenFreeBoardCompleteGroup::resultSound)
        .Field("beforeMultiplyLabel", &CrullenFreeBoardCompleteGroup::beforeMultiplyLabel)
        .Field("multiplierLabel", &CrullenFreeBoardCompleteGroup::multiplierLabel)
        .Field("afterMultiplyLabel", &CrullenFreeBoardCompleteGroup::afterMultiplyLabel)
        .Field("soundService", &CrullenFreeBoardCompleteGroup::soundService, {{"inject"}});
}
