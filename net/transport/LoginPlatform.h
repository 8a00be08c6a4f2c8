#pragma once

// How the player signs in; stored as an integer in request-id payloads.
enum class LoginPlatform { Guest = 0, Facebook = 1, Apple = 2 };
