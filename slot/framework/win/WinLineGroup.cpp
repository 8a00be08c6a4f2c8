/*
 * Prepares the line renderers and badge sprites found below the group, then shows and hides them
 * by line index. RefreshLineTex, run from Awake, fills winLines and lineNumbers as parallel lists,
 * so one index serves both. Start builds the masks that SetLineMask later hands out in turn,
 * turning the sprite mask on when it is off. Clear switches lines, badges and masks off but keeps
 * the objects for the next win.
 */
#include "slot/framework/win/WinLineGroup.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "slot/framework/reels/IndexRange.h"

namespace Korvane::Slot {

namespace {

template <class T, class Found>
T* AtOrAdd(Found* found) {
    T* component = found->gameObject()->template GetComponent<T>();
    return component ? component : found->gameObject()->template AddComponent<T>();
}

engine::Color Opaque(engine::Color color) {
    color.a = 1;
    return color;
}

}  // namespace

// Copies the settings only. The found or created objects stay empty in the copy, so it gathers its
// own lines, badges and masks in Awake and Start instead of steering those of the source.
WinLineGroup::WinLineGroup(const WinLineGroup& other)
    : engine::Behaviour(other),
      lineTextures(other.lineTextures),
      lineAlphaBlended(other.lineAlphaBlended),
      lineColors(other.lineColors),
      lineMaskPrefab(other.lineMaskPrefab),
      maxLineMaskCount(other.maxLineMaskCount),
      defaultLayer(other.defaultLayer) {}

void WinLineGroup::Awake() {
    spriteMask = GetComponentInChildren<engine::SpriteMask>(true);
    RefreshLineTex();
}

void WinLineGroup::Start() {
    lineMasks.clear();
    // Without a sprite mask there is no parent for the parts, so the ring stays empty and
    // SetLineMask does nothing.
    if (!spriteMask) return;
    if (lineMaskPrefab) {
        for (int32_t i = 0; i < maxLineMaskCount; ++i) {
            SpriteMaskingPart* part = engine::Object::Instantiate(*lineMaskPrefab.Get(), spriteMask->transform());
            if (!part) continue;
            part->gameObject()->SetActive(false);
            lineMasks.emplace_back(part);
        }
    }
    spriteMask->SetEnabled(false);
}

void WinLineGroup::RefreshLineTex() {
    const std::vector<engine::LineRenderer*> lines = GetComponentsInChildren<engine::LineRenderer>(true);
    const std::vector<engine::SpriteRenderer*> badges = GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (!lines.empty()) {
        // The textures go on the shared material of the first line alone; other lines show them
        // only when they use that same material.
        if (std::shared_ptr<engine::Material> material = lines.front()->sharedMaterial()) {
            material->SetTexture("_MainTex", lineTextures);
            if (lineAlphaBlended) material->SetTexture("_BlendTex", lineAlphaBlended);
        }
    }
    // Slots start null so that a line without a badge keeps an empty entry at its index, which
    // NumberAt hands on as null.
    winLines.assign(lines.size(), nullptr);
    lineNumbers.assign(lines.size(), nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        const engine::Color color = i < lineColors.size() ? Opaque(lineColors[i]) : engine::Color::white();
        WinLine* line = AtOrAdd<WinLine>(lines[i]);
        winLines[i] = line;
        line->SetSortLayer(defaultLayer);
        line->SetSortOrder(index);
        line->SetColor(color);
        line->Hide();
        if (i >= badges.size()) continue;
        WinLineNumber* badge = AtOrAdd<WinLineNumber>(badges[i]);
        lineNumbers[i] = badge;
        badge->SetSortLayer(defaultLayer);
        badge->SetSortOrder(index + 100);
        badge->SetColor(color);
        badge->Hide();
    }
    if (badges.size() < lines.size())
        engine::Log::Error("WinLineGroup", "RefreshLineTex: " + std::to_string(lines.size()) + " lines but " +
                                               std::to_string(badges.size()) + " badges; the lines beyond show none");
}

void WinLineGroup::SetLineMask(engine::Vector3 symbolPos) {
    if (spriteMask && !spriteMask->enabled()) spriteMask->SetEnabled(true);
    if (lineMasks.empty()) return;
    const int32_t count = static_cast<int32_t>(lineMasks.size());
    // Steps before use: with five masks and a start at 0 the order is 1, 2, 3, 4, 0, and then 1 is
    // moved again. Clear leaves the index alone, so the next win goes on from there.
    curUseIndex = (curUseIndex + 1) % count;
    SpriteMaskingPart* part = lineMasks[Index(curUseIndex)].Get();
    if (!part) return;
    part->gameObject()->SetActive(true);
    part->transform()->SetPosition(engine::Vector3(symbolPos.x, symbolPos.y, 0));
}

void WinLineGroup::Clear() {
    if (spriteMask) spriteMask->SetEnabled(false);
    for (const auto& part : lineMasks)
        if (part) part->gameObject()->SetActive(false);
    for (const auto& line : winLines)
        if (line) line->Hide();
    for (const auto& badge : lineNumbers)
        if (badge) badge->Hide();
}

WinLine* WinLineGroup::LineAt(int32_t lineIndex) {
    if (InRange(winLines, lineIndex) && winLines[Index(lineIndex)]) return winLines[Index(lineIndex)].Get();
    engine::Log::Error("WinLineGroup", "no pay line " + std::to_string(lineIndex) + " is drawn");
    return nullptr;
}

// Gives null without logging, as RefreshLineTex has already reported a shortage of badges; LineAt
// does log a missing line.
WinLineNumber* WinLineGroup::NumberAt(int32_t lineIndex) {
    return InRange(lineNumbers, lineIndex) ? lineNumbers[Index(lineIndex)].Get() : nullptr;
}

void WinLineGroup::HideLine(int32_t lineIndex) {
    if (WinLine* line = LineAt(lineIndex)) line->Hide();
    if (WinLineNumber* badge = NumberAt(lineIndex)) badge->Hide();
}

void WinLineGroup::ShowLine(int32_t lineIndex, bool showLineNumber) {
    if (WinLine* line = LineAt(lineIndex)) line->Show();
    if (WinLineNumber* badge = NumberAt(lineIndex)) {
        // Without a number the badge is hidden outright, since an earlier call for the same line
        // may have left it on.
        if (showLineNumber)
            badge->Show();
        else
            badge->Hide();
    }
}

engine::Color WinLineGroup::GetLineColor(int32_t lineIndex) {
    WinLine* line = LineAt(lineIndex);
    return line ? line->GetColor() : engine::Color::white();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinLineGroup, "Korvane.Slot.WinLineGroup") {
    using Korvane::Slot::WinLineGroup;
    type.Base<engine::Behaviour>()
        .Field("lineTextures", &WinLineGroup::lineTextures)
        .Field("lineAlphaBlended", &WinLineGroup::lineAlphaBlended)
        .Field("lineColors", &WinLineGroup::lineColors)
        .Field("lineMaskPrefab", &WinLineGroup::lineMaskPrefab)
        .Field("maxLineMaskCount", &WinLineGroup::maxLineMaskCount)
        .Field("defaultLayer", &WinLineGroup::defaultLayer)
        .Method("RefreshLineTex", &WinLineGroup::RefreshLineTex);
}
