/*
 * Keeps a single pointer to the registered sound service and hands it out whole, or as null where
 * the service does not play the music or jingles asked for.
 */
#include "bingo/common/client/views/ITitleSounds.h"

namespace Korvane::Bingo::Client {

namespace {
ITitleSounds* g_titleSounds = nullptr;
}  // namespace

ITitleSounds* ITitleSounds::Current() { return g_titleSounds; }

void ITitleSounds::Register(ITitleSounds* sounds) { g_titleSounds = sounds; }

// Clears the slot if it still holds this service, so one that goes after its successor has
// registered does not remove the successor.
void ITitleSounds::Unregister(const ITitleSounds* sounds) {
    if (g_titleSounds == sounds) g_titleSounds = nullptr;
}

ITitleSounds* ITitleSounds::Music() {
    return g_titleSounds && g_titleSounds->PlaysTitleMusic() ? g_titleSounds : nullptr;
}

ITitleSounds* ITitleSounds::Jingles() {
    return g_titleSounds && g_titleSounds->PlaysPatternJingles() ? g_titleSounds : nullptr;
}

}  // namespace Korvane::Bingo::Client
