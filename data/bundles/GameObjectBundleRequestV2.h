#pragma once

#include "data/bundles/BundleRequestBaseV2.h"
#include "engine/object/GameObject.h"

class GameObjectBundleRequestV2 : public TypedBundleRequestV2<engine::GameObject> {
public:
    using TypedBundleRequestV2::TypedBundleRequestV2;
};
