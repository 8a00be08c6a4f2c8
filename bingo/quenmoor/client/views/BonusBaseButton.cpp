/*
 * Registers three button types, two of which take all their behaviour from the common client
 * classes. The extra button handles touches itself: a press changes the look and then reports
 * through onTouched, while a release only restores the look.
 */
#include "bingo/quenmoor/client/views/BonusBaseButton.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusBaseButton, "Korvane.Bingo.Quenmoor.BonusBaseButton") {
    type.Base<Korvane::Bingo::Client::BonusBaseButton>();
}
ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusButtonPlay, "Korvane.Bingo.Quenmoor.BonusButtonPlay") {
    type.Base<Korvane::Bingo::Client::BonusButtonPlay>();
}
ENGINE_TYPE(Korvane::Bingo::Quenmoor::BonusExtraButton, "Korvane.Bingo.Quenmoor.BonusExtraButton") {
    using C = Korvane::Bingo::Quenmoor::BonusExtraButton;
    type.Base<engine::Behaviour>().Method("OnMouseDown", &C::OnMouseDown).Method("OnMouseUp", &C::OnMouseUp);
}

namespace Korvane::Bingo::Quenmoor {

void BonusExtraButton::OnMouseDown() {
    Client::SetBonusButtonLook(gameObject(), {0.5f, 0});
    // An empty std::function throws when called, so a button with no listener just changes its
    // look.
    if (onTouched) onTouched();
}
void BonusExtraButton::OnMouseUp() { Client::SetBonusButtonLook(gameObject(), {0, 0}); }

}  // namespace Korvane::Bingo::Quenmoor
