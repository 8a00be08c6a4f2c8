/*
 * Draws the text box anew on each GUI call from the current screen size, so it follows a resize; a
 * width of 800 gives 760.
 */
#include "tools/dev/cameras/DisplayInstructions.h"

#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/GUI.h"

void DisplayInstructions::OnGUI() {
    engine::GUI::Box(
        {20, 20, static_cast<float>(engine::Screen::width() - 40), static_cast<float>(engine::Screen::height() - 40)},
        instructions);
}

ENGINE_TYPE(DisplayInstructions, "DisplayInstructions") {
    type.Base<engine::Behaviour>().Field("instructions", &DisplayInstructions::instructions);
}
