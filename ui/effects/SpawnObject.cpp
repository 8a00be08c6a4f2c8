/*
 * Start checks the setup and switches the component off when the plane or the template list is
 * missing, so Update normally runs only with both present. While space is held, Update places a
 * copy of a random template at a random point around the plane, then sets nextInput to hold back
 * the next one.
 */
#include "ui/effects/SpawnObject.h"

#include "core/DebugEx.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Random.h"

using namespace engine;

ENGINE_TYPE(SpawnObject, "SpawnObject") {
    type.Base<Behaviour>()
        .Field("delay", &SpawnObject::delay)
        .Field("objectParent", &SpawnObject::objectParent)
        .Field("spawnPlane", &SpawnObject::spawnPlane)
        .Field("objects", &SpawnObject::objects);
}

void SpawnObject::Start() {
    if (!spawnPlane) {
        DebugEx::LogError("Spawn Parent must be set on the SpawnObject script !");
        SetEnabled(false);
        return;
    }
    if (objects.empty()) {
        DebugEx::LogError("Objects to spawn must be set on the SpawnObject script !");
        SetEnabled(false);
        return;
    }
    // Only the parent is optional: the copies get an empty object at the origin instead, so they
    // stay grouped under one transform.
    if (!objectParent) {
        DebugEx::LogWarning("No parent set on the SpawnObject script: making an empty one");
        GameObject* parent = GameObject::Create("_ObjectParent");
        parent->transform()->SetPosition(Vector3::zero());
        objectParent = parent->transform();
    }
    nextInput = 0;
}

void SpawnObject::Update() {
    // The time must be strictly past nextInput: with a delay of 0.15, a spawn at 2.0 holds off the
    // next until after 2.15.
    if (Time::time() <= nextInput || !Input::GetKey(KeyCode::Space)) return;
    Transform* plane = spawnPlane.Get();
    // Checked again because the plane can be destroyed and the public list emptied after Start.
    if (!plane || objects.empty()) return;
    const Vector3 p = plane->position();
    const Vector3 s = plane->localScale();
    Random& random = Random::Global();
    // The half width is five times the scale: a plane at x = 2 with scale 3 gives a range from -13
    // to 17. Height is not random; it is the plane's own.
    const float x = random.Range(p.x - 5 * s.x, p.x + 5 * s.x);
    const float z = random.Range(p.z - 5 * s.z, p.z + 5 * s.z);
    GameObject* shape = objects[static_cast<size_t>(random.Next(0, static_cast<int32_t>(objects.size())))].Get();
    // An empty slot in the list spawns nothing but still uses up the delay.
    if (shape) {
        GameObject* copy = Object::Instantiate(*shape, objectParent.Get(), false);
        copy->transform()->SetPosition({x, p.y, z});
        copy->transform()->SetEulerAngles(Vector3::zero());
    }
    nextInput = static_cast<float>(Time::time()) + delay;
}
