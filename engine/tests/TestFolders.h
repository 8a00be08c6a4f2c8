#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::testing {

// A new empty folder under $CASINO_TEST_TMP (or /tmp), named after `prefix`.
inline std::filesystem::path FreshFolder(const std::string& prefix = "test") {
    const char* base = std::getenv("CASINO_TEST_TMP");
    std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::path("/tmp");
    std::filesystem::create_directories(root);
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + root.string());
    return pattern;
}

}  // namespace engine::testing
