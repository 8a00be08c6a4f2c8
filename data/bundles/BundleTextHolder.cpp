#include "data/bundles/BundleTextHolder.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(BundleTextHolder, "BundleTextHolder") { type.Base<engine::Behaviour>(); }
