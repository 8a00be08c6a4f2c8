/*
 * Registers the overlay label for reflection on top of IBoardLabel, exposing its text component.
 */
#include "slot/framework/ui/UITextBoardLabel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::UITextBoardLabel, "Korvane.Slot.UITextBoardLabel") {
    type.Base<Korvane::Slot::IBoardLabel>().Field("tmpLabel", &Korvane::Slot::UITextBoardLabel::tmpLabel);
}
