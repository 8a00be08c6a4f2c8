/*
 * A bundle request typed to 2D textures, with the construction and behaviour of its base.
 */
#pragma once

#include "data/bundles/BundleRequestBaseV2.h"
#include "engine/render/Texture2D.h"

class TextureBundleRequestV2 : public TypedBundleRequestV2<engine::Texture2D> {
public:
    using TypedBundleRequestV2::TypedBundleRequestV2;
};
