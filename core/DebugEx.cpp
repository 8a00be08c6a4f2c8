/*
 * Cuts overlong log text, measuring it in UTF-16 terms rather than in bytes.
 */
#include "core/DebugEx.h"

#include "engine/runtime/Utf16.h"

namespace {

constexpr size_t kLimit = 16353;
constexpr size_t kKept = 16349;

}  // namespace

// At 16,353 it becomes 16,349 plus three dots, 16,352 in all, so shortening it again changes
// nothing.
std::string DebugEx::Shorten(std::string message) {
    if (engine::utf16::Length(message) < kLimit) return message;
    return engine::utf16::Substring(message, 0, kKept) + "...";
}
