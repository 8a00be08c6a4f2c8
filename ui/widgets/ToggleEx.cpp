/*
 * Adds a click sound to the standard toggle and leaves the toggling to the base class.
 */
#include "ui/widgets/ToggleEx.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/ClickSound.h"

ENGINE_TYPE(ToggleEx, "ToggleEx") {
    type.Base<engine::Toggle>()
        .Field("clickSound", &ToggleEx::clickSound)
        .Field("soundUrl", &ToggleEx::soundUrl)
        .Field("soundVersion", &ToggleEx::soundVersion);
}

void ToggleEx::OnPointerClick(engine::PointerEventData& eventData) {
    // Tested before the base handler runs, since its listeners could change interactability.
    if (IsInteractable()) ClickSound::Play(clickSound, soundUrl, soundVersion);
    Toggle::OnPointerClick(eventData);
}
