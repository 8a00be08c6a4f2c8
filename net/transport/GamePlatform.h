#pragma once

// The store platform the app runs on (the lobby shell's Config.Platform); stored as an integer in
// request-id payloads.
enum class GamePlatform { Unknown = 0, Google = 1, Apple = 2 };
