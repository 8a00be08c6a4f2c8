#include "net/tests/NetTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The platform mapper of the lobby records.
using PlatformJson = nlohmann::ordered_json;

using nettest::CorpusDir;
using nettest::ReadFile;

// n_ files the platform parser accepts by design, each with its reason.
const std::set<std::string> kAcceptedByDesign = {
    // Its lexer reads a NUL byte as the end of the input, so "123\0" is the number 123.
    "n_multidigit_number_then_00.json",
};

bool Accepts(const std::string& text) { return !PlatformJson::parse(text, nullptr, false).is_discarded(); }

TEST(PlatformMapperCorpus, RejectsTheMalformedFilesItMust) {
    const fs::path dir = CorpusDir() / "test_parsing";
    if (!fs::is_directory(dir)) GTEST_SKIP() << nettest::CorpusMissing(dir);
    int checked = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("n_", 0) != 0) continue;
        ++checked;
        const bool accepted = Accepts(ReadFile(entry.path()));
        EXPECT_EQ(accepted, kAcceptedByDesign.count(name) == 1) << name;
    }
    EXPECT_GT(checked, 100);
}

TEST(PlatformMapperCorpus, AcceptsTheWellFormedFiles) {
    const fs::path dir = CorpusDir() / "test_parsing";
    if (!fs::is_directory(dir)) GTEST_SKIP() << nettest::CorpusMissing(dir);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("y_", 0) == 0) {
            EXPECT_TRUE(Accepts(ReadFile(entry.path()))) << name;
        }
    }
}

}  // namespace
