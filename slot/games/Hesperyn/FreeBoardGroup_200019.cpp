/*
 * Moves spins one by one from the next-round counter into the free-spin total, with a sound and an
 * animator trigger at each step. PlayBoard stores the callback and starts the CountOut coroutine.
 * Both the end of that coroutine and OnDisable finish through End, which hands the callback back
 * at most once for each count.
 */
#include "slot/games/Hesperyn/FreeBoardGroup_200019.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <charconv>
#include <utility>

namespace Korvane::Slot::Hesperyn {

void FreeBoardGroup_200019::Awake() {
    FreeBoardGroup::Awake();
    Injector::Inject(this);
    // Only references that are still empty are looked up, so ones already set are kept.
    if (!nextRoundCountView) nextRoundCountView = engine::Object::FindObjectOfType<NextRoundCountView>(true);
    if (!freeMaxCountText)
        if (engine::GameObject* total = engine::GameObject::Find(freeMaxCountTextName))
            freeMaxCountText = total->GetComponent<engine::Text>();
}

std::string FreeBoardGroup_200019::AddNumIndex(int32_t i) {
    // Step 0 gives "01" and step 9 gives "10"; step 10 gives (10 - 9) % 21 = 1, so "01" again.
    const int32_t index = i <= 9 ? i + 1 : (i - 9) % 21;
    return (index < 10 ? "0" : "") + std::to_string(index);
}

void FreeBoardGroup_200019::PlayBoard(const std::string&, const std::shared_ptr<engine::Sprite>&, Callback callBack) {
    // A board that cannot run its count still ends, so the next bout starts.
    if (!isActiveAndEnabled()) {
        if (callBack) callBack();
        return;
    }
    // Stored before the coroutine starts, because End can only finish a count whose callback is
    // held here.
    counting_ = std::move(callBack);
    StartCoroutine(CountOut());
}

void FreeBoardGroup_200019::OnDisable() {
    // A board hidden before its count ends still ends, so the next bout starts.
    End();
}

void FreeBoardGroup_200019::End() {
    // Emptied before the call: a callback that hides this board can come back in through
    // OnDisable, and must then find nothing left to call.
    Callback done = std::exchange(counting_, {});
    if (done) done();
}

engine::Coroutine FreeBoardGroup_200019::CountOut() {
    // Read once up front, because the loop lowers this same counter; comparing i with the live
    // value would stop about halfway.
    const int32_t spins = nextRoundCountView ? nextRoundCountView->nextRoundSpinTimes() : 0;
    int32_t total = 0;
    if (freeMaxCountText) {
        const std::string& shown = freeMaxCountText->text();
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), total);
        // The parse must also reach the end of the text, so "12x" is refused just as empty text
        // is.
        if (error != std::errc() || end != shown.data() + shown.size()) {
            engine::Log::Error("FreeBoardGroup_200019",
                               "The free-spin total \"" + shown + "\" is no number; the count-out adds to 0");
            total = 0;
        }
    }
    for (int32_t i = 0, added = 0; i < spins; ++i) {
        if (nextRoundCountView) nextRoundCountView->SetnextRoundSpinTimes(nextRoundCountView->nextRoundSpinTimes() - 1);
        ++added;
        if (lable) lable->Settext(std::to_string(added));
        // Added in 64 bits, so a total near the int32_t limit does not overflow. A total of 10
        // with 3 spins shows 11, 12, 13.
        if (freeMaxCountText) freeMaxCountText->SetText(std::to_string(int64_t{total} + added));
        if (soundService) soundService->PlayFX(addNumSoundName + AddNumIndex(i));
        if (timesAnimator) timesAnimator->SetTrigger(addNumTrigger);
        co_yield engine::WaitForSecondsRealtime(addInterval);
    }
    co_yield engine::WaitForSecondsRealtime(delayCompleteTime);
    End();
}

}  // namespace Korvane::Slot::Hesperyn

ENGINE_TYPE(Korvane::Slot::Hesperyn::FreeBoardGroup_200019, "Korvane.Slot.Hesperyn.FreeBoardGroup_200019") {
    using Korvane::Slot::Hesperyn::FreeBoardGroup_200019;
    type.Base<Korvane::Slot::FreeBoardGroup>()
        .Field("soundService", &FreeBoardGroup_200019::soundService, {{"inject"}})
        .Field("addInterval", &FreeBoardGroup_200019::addInterval)
        .Field("addNumSoundName", &FreeBoardGroup_200019::addNumSoundName)
        .Field("delayCompleteTime", &FreeBoardGroup_200019::delayCompleteTime)
        .Field("timesAnimator", &FreeBoardGroup_200019::timesAnimator)
        .Field("addNumTrigger", &FreeBoardGroup_200019::addNumTrigger)
        .Field("freeMaxCountTextName", &FreeBoardGroup_200019::freeMaxCountTextName);
}
