/*
 * Keeps the reels' shared record: captured cells, hit flags and the latest symbol request.
 * SetAllSymbolPos has to come first, since its columns and rows give the shape from which the hit
 * flags are built. A request stores its payload in a field and then broadcasts a bare name, so
 * listeners read the details from this object. Hit flags are created per key on first use and stay
 * until ClearHitDictionary; ResetProxy does not touch them.
 */
#include "slot/framework/reels/ReelProxy.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/reels/SymbolView.h"

#include <string>

namespace Korvane::Slot {

void ReelRollingInfo::Reset(int32_t reelCount) {
    // A zero or negative count empties the arrays. The scalar fields, such as curReelIndex and
    // reelState, keep their values.
    const size_t count = reelCount > 0 ? static_cast<size_t>(reelCount) : 0;
    rngInfo.assign(count, 0);
    needSlowMotion.assign(count, false);
    hitSounds.assign(count, std::string());
    dampingSounds.assign(count, std::string());
    slowMotionSounds.assign(count, std::string());
}

void ReelProxy::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void ReelProxy::SetAllSymbolPos(const std::vector<std::vector<SymbolView*>>& input) {
    allSymbols.assign(input.size(), {});
    scatterHit.assign(input.size(), {});
    for (size_t x = 0; x < input.size(); ++x) {
        for (SymbolView* view : input[x]) {
            // A null view still adds a default entry, so rows keep their index: in {A, null, B}, B
            // stays at row 2.
            SymbolViewInfo info;
            if (view) {
                const engine::Vector3 world = view->transform()->position();
                info.position = engine::Vector2(world.x, world.y);
                if (view->foreground) {
                    info.sortingLayerName = view->foreground->sortingLayerName();
                    info.sortingOrder = view->foreground->sortingOrder();
                }
            }
            allSymbols[x].push_back(std::move(info));
        }
        scatterHit[x].assign(input[x].size(), false);
    }
    // Sent last, so listeners find both grids already in the new shape.
    Broadcast(ReelProxyEvent::ON_SYMBOL_SETUP);
}

void ReelProxy::ResetProxy() {
    // Columns keep their lengths; only the values return to false.
    for (auto& column : scatterHit) column.assign(column.size(), false);
    symbolItemType = 0;
}

void ReelProxy::RequestChangeSymbol(const ChangeSymbolInfo& info) {
    // The three request methods share this one slot, so it must be filled before the broadcast,
    // and the next request overwrites it.
    changeSymbolInfo = info;
    Broadcast(ReelProxyEvent::ON_SYMBOL_CHANGE);
}

void ReelProxy::RequestToggleSymbol(const ChangeSymbolInfo& info) {
    changeSymbolInfo = info;
    Broadcast(ReelProxyEvent::ON_TOGGLE_SYMBOL_VISIBLE);
}

void ReelProxy::ForcePlaySymbol(const ChangeSymbolInfo& info) {
    changeSymbolInfo = info;
    Broadcast(ReelProxyEvent::ON_FORCE_SYMBOL_PLAY);
}

void ReelProxy::SetHitDictionary(int32_t key, int32_t x, int32_t y, bool value) {
    // The grid takes the captured shape at the key's first use. A later capture does not resize it
    // until ClearHitDictionary drops the key.
    if (!symbolHit.ContainsKey(key)) {
        std::vector<std::vector<bool>> flags;
        for (const auto& column : allSymbols) flags.emplace_back(column.size(), false);
        symbolHit.Add(key, std::move(flags));
    }
    auto& flags = symbolHit[key];
    // The x tests must precede flags[x], which would otherwise read outside the grid.
    if (x < 0 || static_cast<size_t>(x) >= flags.size() || y < 0 || static_cast<size_t>(y) >= flags[x].size()) {
        if (logger)
            logger->LogError("SetHitDictionary: no cell (" + std::to_string(x) + ", " + std::to_string(y) +
                             ") in the captured reel cells");
        return;
    }
    flags[static_cast<size_t>(x)][static_cast<size_t>(y)] = value;
}

void ReelProxy::SetColumnFlag(engine::OrderedMap<int32_t, std::vector<bool>>& map, int32_t key, int32_t reel,
                              bool value) {
    // Gives the key one flag per captured column. With five columns, reels 0 to 4 are accepted and
    // 5 is logged, though the key's entry exists by then.
    if (!map.ContainsKey(key)) map.Add(key, std::vector<bool>(allSymbols.size(), false));
    auto& flags = map[key];
    if (reel < 0 || static_cast<size_t>(reel) >= flags.size()) {
        if (logger) logger->LogError("hit flags: no column " + std::to_string(reel) + " in the captured reel cells");
        return;
    }
    flags[static_cast<size_t>(reel)] = value;
}

void ReelProxy::SetHitCancelDictionary(int32_t key, int32_t reel, bool value) {
    SetColumnFlag(symbolHitCancel, key, reel, value);
}

void ReelProxy::SetHitStartDictionary(int32_t key, int32_t reel, bool value) {
    SetColumnFlag(symbolHitStart, key, reel, value);
}

void ReelProxy::ClearHitDictionary() {
    symbolHit.Clear();
    symbolHitCancel.Clear();
    symbolHitStart.Clear();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ReelProxy, "Korvane.Slot.ReelProxy") {
    using Korvane::Slot::ReelProxy;
    type.Base<Korvane::IProxy>()
        .Field("symbolItemType", &ReelProxy::symbolItemType)
        .Field("respinReelIndex", &ReelProxy::respinReelIndex);
}
