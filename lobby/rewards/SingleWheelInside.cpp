/*
 * Writes one wheel segment's credit and switches the segment on or off.
 */
#include "lobby/rewards/SingleWheelInside.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/RewardViews.h"

#include <string>

ENGINE_TYPE(SingleWheelInside, "SingleWheelInside") {
    type.Base<engine::Behaviour>().Field("scoreText", &SingleWheelInside::scoreText);
}

// Integer division drops the part below a thousand: 2500000 reads 2500K, 1999 reads 1K and 999
// reads 0K. The tag makes the K smaller.
void SingleWheelInside::SetScoreText(int64_t score) {
    RewardViews::SetText(scoreText, std::to_string(score / 1000) + "<size=80%>K");
}

void SingleWheelInside::Show() {
    if (gameObject()) gameObject()->SetActive(true);
}

void SingleWheelInside::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}
