#pragma once

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/link/LinkGrandJPWinView.h"
#include "slot/framework/tests/ShippedSceneParts.h"

#include <gtest/gtest.h>

#include <string>

namespace slottest {

// What a grand board's digit row reads, from the digit pictures ("GrandNumber0" .. "GrandNumber9",
// "GrandNumberComma") it shows in order.
inline std::string GrandDigitsShown(const engine::GameObject& row) {
    std::string read;
    for (int32_t i = 0; i < row.transform()->childCount(); ++i) {
        const engine::Transform* item = row.transform()->GetChild(i);
        const auto* digit = item->GetComponent<engine::SpriteRenderer>();
        if (!item->gameObject()->activeSelf() || !digit || !digit->sprite()) continue;
        const std::string& name = digit->sprite()->name;
        read += name == "GrandNumberComma" ? std::string(",") : name.substr(std::string("GrandNumber").size());
    }
    return read;
}

// The Link scene's grand board of `bundle` as shipped: it counts the Grand up in its digit row over
// its seven seconds and ends on the amount. The game's fixture provides the container and the clock.
inline void ExpectShippedGrandBoardCountsUp(const std::string& bundle) {
    SCOPED_TRACE(bundle);
    ShippedSceneParts parts(bundle, "NorvessaLink.scene.json", {"Grand", "Collect", "Locks"});
    auto* grand = parts.Get<Korvane::Slot::LinkGrandJPWinView>("Grand");
    engine::GameObject* row = parts.Find("Grand/Board/Number");
    ASSERT_TRUE(grand && row);
    ASSERT_TRUE(grand->grandWinNumber) << "the board's digit row";
    grand->ShowGrandWin(12500);
    EXPECT_TRUE(parts.Find("Grand/Board")->activeSelf());
    engine::Engine::RunFor(3.5);
    const std::string counting = GrandDigitsShown(*row);
    EXPECT_FALSE(counting.empty());
    EXPECT_NE(counting, "12,500") << "still counting up";
    engine::Engine::RunFor(3.6);
    EXPECT_EQ(GrandDigitsShown(*row), "12,500");
    engine::Engine::RunFor(10);
}

}  // namespace slottest
