#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The test scenes and demos a developer opens from the debug panel: the list of them beside the
// panel, and the one open beside the list, with its buttons and what it reports of itself.
class DevScenes {
public:
    // The list, over the lobby's canvas; null without one.
    static engine::GameObject* OpenList();
    // Opens the scene of that name in place of the one open; null for a name not listed.
    static engine::GameObject* Open(const std::string& name);
    static std::vector<std::string> Names();
};
