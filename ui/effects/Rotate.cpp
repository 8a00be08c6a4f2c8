/*
 * Reads the angles once in Start, adds to y in that copy and writes all three back at each update,
 * so rotation set from elsewhere in between is overwritten.
 */
#include "ui/effects/Rotate.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"

ENGINE_TYPE(Rotate, "Rotate") { type.Base<engine::Behaviour>(); }

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * 100;
    transform()->SetEulerAngles(angle);
}
