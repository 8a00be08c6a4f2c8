/*
 * Counts the active masks above the image and builds a material whose stencil test passes where
 * those masks have not all been drawn. maskDepth finds the sorting canvas and counts up to it, and
 * materialForRendering caches one stencil material for that depth.
 */
#include "ui/effects/InvertImage.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

using namespace engine;

ENGINE_TYPE(InvertImage, "InvertImage") { type.Base<Image>(); }

namespace {

// Stencil comparison and operation values the UI shaders read.
constexpr int32_t kCompareNotEqual = 6;
constexpr int32_t kStencilKeep = 0;
constexpr int32_t kColorWriteAll = 15;

// Several masks on one object still count as a single level.
bool HasActiveMask(const GameObject& object) {
    for (Mask* mask : object.GetComponents<Mask>())
        if (mask->MaskEnabled()) return true;
    return false;
}

// The canvas whose sorting the image is drawn in: the outermost one, or the nearest that sorts on
// its own.
const Transform* SortingRoot(const Transform& from) {
    // Stays null when no enabled canvas is found; maskDepth then counts up to the top of the
    // hierarchy.
    const Transform* root = nullptr;
    for (const Transform* node = &from; node; node = node->parent()) {
        Canvas* canvas = node->gameObject()->GetComponent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        root = node;
        if (canvas->overrideSorting()) break;
    }
    return root;
}

}  // namespace

int32_t InvertImage::maskDepth() const {
    if (!maskable()) return 0;
    const Transform* stopAfter = SortingRoot(*transform());
    if (stopAfter == transform()) return 0;
    int32_t depth = 0;
    for (const Transform* node = transform()->parent(); node; node = node->parent()) {
        // Counted before the stop test, so a mask on the sorting canvas itself is included.
        if (HasActiveMask(*node->gameObject())) ++depth;
        if (node == stopAfter) break;
    }
    return depth;
}

std::shared_ptr<Material> InvertImage::materialForRendering() const {
    const int32_t depth = maskDepth();
    if (depth < 1 || HasActiveMask(*gameObject())) return material();
    if (!stencilMaterial_ || stencilDepth_ != depth) {
        // A new one replaces (and so releases) the one made for the previous depth.
        auto stencil = material() ? std::make_shared<Material>(*material())
                                  : std::make_shared<Material>(Shader::Find("UI/Default"));
        // One bit per mask level, at most the eight bits of a stencil value: depth 2 gives 3, so a
        // pixel holding 3 is rejected and one holding 1 is drawn.
        const int32_t bits = depth >= 8 ? 255 : (1 << depth) - 1;
        stencil->SetInt("_Stencil", bits);
        stencil->SetInt("_StencilReadMask", bits);
        // Nothing is written, so the mask bits stay intact for what is drawn next.
        stencil->SetInt("_StencilWriteMask", 0);
        stencil->SetInt("_StencilComp", kCompareNotEqual);
        stencil->SetInt("_StencilOp", kStencilKeep);
        stencil->SetInt("_ColorMask", kColorWriteAll);
        stencilMaterial_ = std::move(stencil);
        stencilDepth_ = depth;
    }
    return stencilMaterial_;
}
