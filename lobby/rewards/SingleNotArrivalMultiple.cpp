/*
 * Shows one multiplier still to be reached, as a single label without a shadow, and switches its
 * object on or off.
 */
#include "lobby/rewards/SingleNotArrivalMultiple.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/WheelInsideView.h"

ENGINE_TYPE(SingleNotArrivalMultiple, "SingleNotArrivalMultiple") {
    type.Base<engine::Behaviour>().Field("multipleText", &SingleNotArrivalMultiple::multipleText);
}

// Uses the same WheelInsideView format as SingleArrivalMultiple, so a multiplier reads alike
// before and after it is reached.
void SingleNotArrivalMultiple::SetNotArrivalMultiple(int32_t multiple) {
    RewardViews::SetText(multipleText, WheelInsideView::MultipleText(multiple));
}

void SingleNotArrivalMultiple::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void SingleNotArrivalMultiple::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}
