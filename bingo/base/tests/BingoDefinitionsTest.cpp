/*
 * Covers the demo-time reader with real files in a temporary folder, then the small shared pieces:
 * error texts, array shifts, the end-of-game record and title names. One config object reads the
 * files in turn, so an expected value can depend on the cases before it.
 */
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBBaseDefine.h"
#include "bingo/base/PBBaseUtil.h"
#include "bingo/base/REDazedurConfig.h"
#include "bingo/base/TGameEndInfo.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// mkdtemp replaces the X's in the pattern itself and creates the folder, so the string must be
// writable and its parent must exist first. The caller removes the folder.
std::filesystem::path FreshFolder() {
    const char* base = std::getenv("CASINO_TEST_TMP");
    std::string pattern = (std::filesystem::path(base ? base : "/tmp") / "bingo-config-XXXXXX").string();
    std::filesystem::create_directories(std::filesystem::path(pattern).parent_path());
    return std::filesystem::path(mkdtemp(pattern.data()));
}
}  // namespace

TEST(REDazedurConfigTest, DemoTimeIsTheWholeSecondsOfTheNodeTextAndBadFilesKeepIt) {
    auto folder = FreshFolder();
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    REDazedurConfig config;
    EXPECT_EQ(config.fIdleToDemo(), 0.0f);
    EXPECT_TRUE(config.bHasIOButton());

    // The order matters: the first two files set 30 and then 45, and the other three must leave
    // that 45 in place.
    struct Case {
        std::string file, body;
        float after;
    } cases[] = {
        {"a.xml", "<Config><IdleToDemo>30.9</IdleToDemo></Config>", 30},
        {"b.xml", "<Config><IdleToDemo>45</IdleToDemo></Config>", 45},
        {"c.xml", "<Config><IdleToDemo>soon</IdleToDemo></Config>", 45},
        {"d.xml", "<Config>", 45},
        {"e.xml", "<Config><Other>3</Other></Config>", 45},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        config.UpdateIdleToDemoTimeFromFile(write(c.file, c.body));
        EXPECT_EQ(config.fIdleToDemo(), c.after) << c.body;
    }
    config.UpdateIdleToDemoTimeFromFile((folder / "missing.xml").string());
    EXPECT_EQ(config.fIdleToDemo(), 45.0f);
    EXPECT_TRUE(log.Contains("Trying to load demo video config fail. Path:"));
    std::filesystem::remove_all(folder);
}

TEST(BingoDefinitionsTest, SharedTablesAndUtilities) {
    auto texts = PBBaseDefine::ary_sErrorMsg();
    ASSERT_EQ(texts.size(), 7u);
    // texts is a copy, so this write must not reach the shared table.
    texts[6] = "changed";
    EXPECT_EQ(PBBaseDefine::ary_sErrorMsg()[6], "Credit Limit Reach Lock");

    // A left shift moves the first entry to the end and a right shift moves the last to the front;
    // one or no entries stay as they are.
    struct Case {
        std::vector<int32_t> in, left, right;
    } cases[] = {{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}, {{4}, {4}, {4}}, {{}, {}, {}}};
    for (const Case& c : cases) {
        auto l = c.in, r = c.in;
        PBBaseUtil::LeftShiftArray(l);
        PBBaseUtil::RightShiftArray(r);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(r, c.right);
    }

    RIZori::TGameEndInfo info;
    info.Init();
    (*info.ary_iNumbers)[3] = 9;
    RIZori::TGameEndInfo copy = info;  // copies share the arrays
    (*copy.ary_bWild)[14] = true;
    EXPECT_TRUE((*info.ary_bWild)[14]);
    // The arrays exist by now, so Reset clears them in place: the 9 and the true written above
    // must both be gone.
    info.Reset();
    EXPECT_EQ(*info.ary_iNumbers, std::vector<int32_t>(15, 0));
    EXPECT_EQ(*info.ary_bWild, std::vector<bool>(15, false));

    EXPECT_EQ(BingoProtocol::GameTypeName(BingoProtocol::GameType::Mirazel), "Mirazel");
    EXPECT_EQ(BingoProtocol::GameTypeFromName("Tovenar"), BingoProtocol::GameType::Tovenar);
    // Title names are matched by exact case, and an unknown name gives no value.
    EXPECT_EQ(BingoProtocol::GameTypeFromName("tovenar"), std::nullopt);
}
