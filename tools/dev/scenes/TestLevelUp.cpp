/*
 * The immediate-mode button and the registered method both end in ShareFX, which does nothing
 * while no animator is set.
 */
#include "tools/dev/scenes/TestLevelUp.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/GUI.h"

void TestLevelUp::ShareFX() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("Share");
}

void TestLevelUp::OnGUI() {
    if (engine::GUI::Button({20, 20, 120, 40}, "Share")) ShareFX();
}

ENGINE_TYPE(TestLevelUp, "TestLevelUp") {
    type.Base<engine::Behaviour>().Field("anim", &TestLevelUp::anim).Method("ShareFX", &TestLevelUp::ShareFX);
}
