/*
 * A bundle request typed to sprites, with the construction and behaviour of its base.
 */
#pragma once

#include "data/bundles/BundleRequestBaseV2.h"
#include "engine/render/Sprite.h"

class SpriteBundleRequestV2 : public TypedBundleRequestV2<engine::Sprite> {
public:
    using TypedBundleRequestV2::TypedBundleRequestV2;
};
