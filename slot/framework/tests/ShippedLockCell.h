/*
 * Builds the bundle in a folder, makes its LockCell prefab and takes the cell from its plain
 * foreground to its link picture, reading the outcome from two renderers. The settings table is
 * parsed before a picture is set by id or the switch is asked for, and the switch reports its end
 * through a callback that must have come before the colours are read.
 */
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/reels/SymbolSettingCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace slottest {

// The lock cell the bundle in `folder` ships, in the Link scene: its foreground fades out and its
// ball picture shows the locked symbol (C2). The game's fixture provides the container.
inline void ExpectTheLockCellsBallShowsTheLockedSymbol(const std::filesystem::path& folder, const std::string& name) {
    SCOPED_TRACE(name);
    engine::Engine::UseManualClock(1.0f / 60);
    auto bundle = engine::AssetBundle::LoadFromMemory(engine::BundleWriter::FromFolder(folder).Build(), name);
    const auto prefab = bundle->LoadAsset<engine::GameObject>("LockCell");
    const auto c2 = bundle->LoadAsset<engine::Sprite>("C2");
    ASSERT_TRUE(prefab && c2);
    engine::GameObject* cellObject = engine::Object::Instantiate(*prefab);
    auto* cell = cellObject->GetComponent<Korvane::Slot::LinkLockSymbolView>();
    ASSERT_TRUE(cell && cell->foreground);
    ASSERT_TRUE(cell->linkGameSymbol) << "the cell has a renderer for its link picture";
    // One renderer could not pass: the foreground must end at alpha 0 while the link picture ends
    // at alpha 1.
    EXPECT_NE(cell->linkGameSymbol.Get(), cell->foreground.Get());
    auto settings = std::make_shared<Korvane::Slot::SymbolSettingCollection>();
    // Settings are looked up by symbol id, so id 2 needs a table of at least three entries;
    // entries 0 and 1 keep their defaults.
    settings->symbolSettings.resize(3);
    settings->symbolSettings[2].foreground = c2;
    settings->symbolSettings[2].isLinkSymbol = true;
    cell->ParseSymbolSetting(settings, settings);
    cell->SetForeground(c2);
    cell->SetLinkSpriteById(2);
    cell->Show();
    bool switched = false;
    cell->SwitchSymbolState(Korvane::Slot::GameScene::Link, 2, [&] { switched = true; });
    // At 1/60 of a second a frame this is about 66 frames, within which the callback must have
    // run.
    engine::Engine::RunFor(1.1f);
    ASSERT_TRUE(switched);
    EXPECT_EQ(cell->foreground->color.a, 0.0f) << "the foreground has faded out";
    EXPECT_TRUE(cellObject->activeSelf());
    EXPECT_EQ(cell->linkGameSymbol->sprite(), c2) << "the ball shows the locked symbol";
    EXPECT_EQ(cell->linkGameSymbol->color.a, 1.0f);
    engine::Object::DestroyImmediate(cellObject);
}

}  // namespace slottest
