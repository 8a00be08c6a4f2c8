/*
 * Registers WaitingPage for reflection and exposes Show and Hide by name.
 */
#include "ui/core/WaitingPage.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(WaitingPage, "WaitingPage") {
    type.Base<Behaviour>().Method("Show", &WaitingPage::Show).Method("Hide", &WaitingPage::Hide);
}
