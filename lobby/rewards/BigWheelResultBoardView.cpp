/*
 * Writes the result board's three labels and, each time the board is enabled, plays ShowClip at
 * once and TotalClip 0.8 seconds later. The setters work out nothing themselves, so the caller
 * must pass a total that agrees with the other two values.
 */
#include "lobby/rewards/BigWheelResultBoardView.h"

#include "core/extensions/NumberExtension.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"

#include <string>

ENGINE_TYPE(BigWheelResultBoardView, "BigWheelResultBoardView") {
    type.Base<engine::Behaviour>()
        .Field("wheelBonus", &BigWheelResultBoardView::wheelBonus)
        .Field("multiple", &BigWheelResultBoardView::multiple)
        .Field("totalBonus", &BigWheelResultBoardView::totalBonus)
        .Field("audioManager", &BigWheelResultBoardView::audioManager);
}

void BigWheelResultBoardView::SetWheelBonusText(int64_t value) {
    RewardViews::SetText(wheelBonus, NumberExtension::ExFormatNumberWithComma(value));
}

void BigWheelResultBoardView::SetMultipleText(int32_t value) { RewardViews::SetText(multiple, std::to_string(value)); }

void BigWheelResultBoardView::SetTotalBonusText(int64_t value) {
    RewardViews::SetText(totalBonus, NumberExtension::ExFormatNumberWithComma(value));
}

void BigWheelResultBoardView::OnEnable() {
    // A board without its sound player, or without these clips, shows silently.
    if (!audioManager) return;
    PlayClip(ShowClip);
    StartCoroutine([](engine::Ref<BigWheelResultBoardView> board) -> engine::Coroutine {
        co_yield engine::WaitForSeconds(TotalClipDelay);
        // The board may be gone once the wait ends, so the Ref is resolved again here instead of
        // relying on this.
        if (BigWheelResultBoardView* live = board.Get()) live->PlayClip(TotalClip);
    }(engine::Ref<BigWheelResultBoardView>(this)));
}

void BigWheelResultBoardView::PlayClip(size_t index) {
    Tools::AudioManager* sound = audioManager.Get();
    // TotalClip is index 6, so a list with fewer than seven clips skips it.
    if (sound && index < sound->AudioClips().size()) sound->Play(sound->AudioClips()[index]);
}
