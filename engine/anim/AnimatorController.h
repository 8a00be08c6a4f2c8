#pragma once

#include "engine/anim/AnimationEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// The numbers may be stored in scene files or sent: do not renumber.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int32_t parameter = 0;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorStateData {
    std::string name;
    int32_t nameHash = 0;      // of the name
    int32_t fullPathHash = 0;  // of "Base Layer.<name>"
    std::string tag;
    int32_t tagHash = 0;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;  // at normalised times, in time order
    // What the state animates below the animator's object (an object shown, a position), sampled
    // at the state's time each step; none for a state that only keeps time.
    std::shared_ptr<const AnimationClip> motion;
};

struct AnimatorStateTransition {
    static constexpr int32_t kAnyState = -1;
    int32_t from = kAnyState;  // state index, or kAnyState
    int32_t to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised
    float duration = 0;  // seconds
    float offset = 0;    // normalised start time in the destination
    bool canTransitionToSelf = true;
};

// A state machine of one layer ("Base Layer"), read from a JSON file:
//   {"name": "Door", "defaultState": "Closed",
//    "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "states": [{"name": "Closed", "length": 1, "loop": true, "speed": 1, "tag": "Idle",
//                "curves": [{"path": "Glow", "type": "engine.GameObject", "property": "m_IsActive",
//                            "interpolation": "constant", "keys": [{"time": 0, "value": 1}]}]}, ...],
//    "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"mode": "If", "parameter": "Open"}],
//                     "hasExitTime": false, "exitTime": 1, "duration": 0, "offset": 0}],
//    "events": [{"state": "Opening", "time": 0.5, "function": "OnHalfOpen", "int": 3}]}
// "from" may be "Any State". Condition modes: If, IfNot (Bool, Trigger), Greater, Less (Float, Int),
// Equals, NotEqual (Int).
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    // Throws AnimationAssetError naming `fileName` and the place of the first fault.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string_view text, const std::string& fileName);

    std::string name;
    std::string layerName = "Base Layer";
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateTransition> transitions;  // in priority order, "Any State" ones first
    int32_t defaultState = 0;

    // -1 when absent.
    int32_t FindState(std::string_view stateName) const;
    int32_t FindStateByHash(int32_t hash) const;  // short name or full path hash
    int32_t FindParameter(std::string_view parameterName) const;
    int32_t FindParameterByHash(int32_t hash) const;
};

// The authored controller; the same thing at run time here.
class AnimatorController : public RuntimeAnimatorController {};

}  // namespace engine
