#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

struct EventData {
    std::string Name;
    int32_t Int = 0;
    float Float = 0;
    std::string String;
};

// An event key of an animation, or one that fired (Time in seconds of the animation).
struct Event {
    EventData Data;
    float Time = 0;
    int32_t Int = 0;
    float Float = 0;
    std::string String;
};

// A named animation of a skeleton: its duration and event keys (in time order). No bone timelines.
struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<Event> Events;
};

// The skeleton asset as the players need it:
//   {"name": "hero", "skins": ["default", "gold"],
//    "animations": [{"name": "idle", "duration": 1.5,
//                    "events": [{"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "left"}]}]}
class SkeletonData {
public:
    // Throws AnimationAssetError naming the file and the place of the first fault.
    static std::shared_ptr<SkeletonData> FromJson(std::string_view text, const std::string& fileName);

    // Null when absent.
    const Animation* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;
    // The animation an empty track entry plays: no keys, duration 0.
    static const Animation& EmptyAnimation();

    std::string Name;
    std::vector<std::string> Skins{"default"};
    std::vector<Animation> Animations;
};

}  // namespace engine::skeleton
