/*
 * Registers VegetableType and Vegetable with reflection, field by field.
 */
#include "data/models/Vegetable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

// The numbers and names repeat the enum by hand, so a new or renumbered kind has to be entered
// here too.
ENGINE_ENUM(VegetableType, "VegetableType", {{0, "Bulb"}, {1, "Grain"}, {2, "Fruit"}, {3, "Plant"}, {4, "Squash"}});
ENGINE_TYPE(Vegetable, "Vegetable") {
    type.Field("name", &Vegetable::name);
    type.Field("plantHeight", &Vegetable::plantHeight);
    type.Field("vegetableType", &Vegetable::vegetableType);
    type.Field("image", &Vegetable::image);
    type.Field("component", &Vegetable::component);
    type.Field("namedMonoBeahviour", &Vegetable::namedMonoBeahviour);
    type.Field("aaa", &Vegetable::aaa);
}
