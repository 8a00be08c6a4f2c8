/*
 * Shows one reached multiplier as a label with a shadow behind it, and switches the whole object
 * on or off.
 */
#include "lobby/rewards/SingleArrivalMultiple.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"
#include "lobby/rewards/WheelInsideView.h"

ENGINE_TYPE(SingleArrivalMultiple, "SingleArrivalMultiple") {
    type.Base<engine::Behaviour>()
        .Field("multipleText", &SingleArrivalMultiple::multipleText)
        .Field("multipleShadowText", &SingleArrivalMultiple::multipleShadowText);
}

// Both labels take the same text, formatted by WheelInsideView; a change to one alone would leave
// the shadow showing another number. Either label may be missing.
void SingleArrivalMultiple::SetArrivalMultiple(int32_t multiple) {
    RewardViews::SetText(multipleText, WheelInsideView::MultipleText(multiple));
    RewardViews::SetText(multipleShadowText, WheelInsideView::MultipleText(multiple));
}

void SingleArrivalMultiple::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void SingleArrivalMultiple::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}
