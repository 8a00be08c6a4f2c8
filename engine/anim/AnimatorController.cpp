/*
 * Turns the JSON text of a state machine into a RuntimeAnimatorController and finds its states and
 * parameters by name or hash. FromJson runs four readers over one controller, in the order
 * parameters, states, transitions, events, because the later ones resolve names against what the
 * earlier ones stored. Resolved references are kept as indices into the controller's vectors, so
 * reordering or erasing states or parameters after loading would make them point elsewhere. Faults
 * go through the Fail calls of JsonFields, and the code after such a call relies on it not
 * returning. A static initialiser registers the asset loader that feeds FromJson.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

using detail::JsonFields;

// The match is exact and case-sensitive: "Float" is accepted, "float" fails.
AnimatorControllerParameterType ParameterType(const JsonFields& fields) {
    static const std::map<std::string, AnimatorControllerParameterType, std::less<>> kTypes{
        {"Float", AnimatorControllerParameterType::Float},
        {"Int", AnimatorControllerParameterType::Int},
        {"Bool", AnimatorControllerParameterType::Bool},
        {"Trigger", AnimatorControllerParameterType::Trigger}};
    const std::string text = fields.RequireString("type");
    auto it = kTypes.find(text);
    // Fail must leave the function by throwing, as the next line would otherwise dereference
    // end().
    if (it == kTypes.end()) fields.Fail("type", "must be Float, Int, Bool or Trigger (not \"" + text + "\")");
    return it->second;
}

AnimatorConditionMode ConditionMode(const JsonFields& fields) {
    static const std::map<std::string, AnimatorConditionMode, std::less<>> kModes{
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    const std::string text = fields.RequireString("mode");
    auto it = kModes.find(text);
    if (it == kModes.end())
        fields.Fail("mode", "must be If, IfNot, Greater, Less, Equals or NotEqual (not \"" + text + "\")");
    return it->second;
}

// Tells whether a condition mode makes sense for a parameter type. Equality is for Int alone:
// "Equals" on a Float is refused, while "Greater" works on both Int and Float.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less: return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == Type::Int;
    }
    // The switch handles each listed mode, so only a value outside them arrives here, and it fits
    // no type.
    return false;
}

// A parameter's place in the file becomes its index, which conditions store.
void ReadParameters(const JsonFields& root, RuntimeAnimatorController& controller) {
    for (const JsonFields& fields : root.Objects("parameters")) {
        AnimatorControllerParameter parameter;
        parameter.name = fields.RequireString("name");
        if (parameter.name.empty()) fields.Fail("name", "must not be empty");
        // Looks only at parameters already pushed, so the first use of a name passes and the
        // second one fails.
        if (controller.FindParameter(parameter.name) >= 0)
            fields.Fail("name", "\"" + parameter.name + "\" is used by an earlier parameter");
        parameter.nameHash = Animator::StringToHash(parameter.name);
        parameter.type = ParameterType(fields);
        // Only the default that belongs to the type is read; the other two keep their zero or
        // false from the struct.
        switch (parameter.type) {
            case AnimatorControllerParameterType::Float: parameter.defaultFloat = fields.Number("default", 0); break;
            case AnimatorControllerParameterType::Int: parameter.defaultInt = fields.Integer("default", 0); break;
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger: parameter.defaultBool = fields.Bool("default", false); break;
        }
        controller.parameters.push_back(std::move(parameter));
    }
}

// Fills the states in file order, then resolves the default state. That comes last because it may
// name a state from anywhere in the list.
void ReadStates(const JsonFields& root, RuntimeAnimatorController& controller) {
    if (!root.Has("states")) root.Fail("states", "is missing");
    std::vector<JsonFields> states = root.Objects("states");
    // An empty list is refused because defaultState starts at 0 and needs a state to refer to.
    if (states.empty()) root.Fail("states", "must list at least one state");
    for (const JsonFields& fields : states) {
        AnimatorStateData state;
        state.name = fields.RequireString("name");
        if (state.name.empty()) fields.Fail("name", "must not be empty");
        if (controller.FindState(state.name) >= 0)
            fields.Fail("name", "\"" + state.name + "\" is used by an earlier state");
        state.nameHash = Animator::StringToHash(state.name);
        // The layer name is part of the path, so a state "Idle" on "Base Layer" gets the hash of
        // "Base Layer.Idle".
        state.fullPathHash = Animator::StringToHash(controller.layerName + "." + state.name);
        state.length = fields.RequireNumber("length");
        // Zero passes, so code that divides by the length has to cope with it.
        if (state.length < 0) fields.Fail("length", "must not be negative");
        state.loop = fields.Bool("loop", false);
        state.speed = fields.Number("speed", 1);
        state.tag = fields.String("tag", "");
        state.tagHash = Animator::StringToHash(state.tag);
        if (fields.Has("curves")) {
            // The clip takes its length and wrapping from the state, so its curves cover the same
            // span as the state's own time. It is filled before the move, since the state holds it
            // as a pointer to const.
            auto motion = std::make_shared<AnimationClip>(state.name, state.length,
                                                          state.loop ? WrapMode::Loop : WrapMode::Clamp);
            motion->ReadCurves(fields);
            state.motion = std::move(motion);
        }
        controller.states.push_back(std::move(state));
    }
    // Without this member the index stays 0, which makes the first state in the file the default.
    if (root.Has("defaultState")) {
        const std::string name = root.RequireString("defaultState");
        controller.defaultState = controller.FindState(name);
        if (controller.defaultState < 0) root.Fail("defaultState", "names no state (\"" + name + "\")");
    }
}

// Resolves a state name held in the given member. The same member is passed to Fail, so the error
// points at "from", "to" or "state" as the case may be.
int32_t StateNamed(const JsonFields& fields, std::string_view member, const RuntimeAnimatorController& controller) {
    const std::string name = fields.RequireString(member);
    const int32_t index = controller.FindState(name);
    if (index < 0) fields.Fail(member, "names no state (\"" + name + "\")");
    return index;
}

// Needs parameters and states complete, as both ends of a transition and its conditions become
// indices here.
void ReadTransitions(const JsonFields& root, RuntimeAnimatorController& controller) {
    std::vector<AnimatorStateTransition> fromAny, fromStates;
    for (const JsonFields& fields : root.Objects("transitions")) {
        AnimatorStateTransition transition;
        // "Any State" is tested before the state names, so as a source it always means the
        // wildcard, even if a state bears that name.
        transition.from = fields.RequireString("from") == "Any State" ? AnimatorStateTransition::kAnyState
                                                                      : StateNamed(fields, "from", controller);
        transition.to = StateNamed(fields, "to", controller);
        for (const JsonFields& condition : fields.Objects("conditions")) {
            AnimatorCondition read;
            read.mode = ConditionMode(condition);
            const std::string parameter = condition.RequireString("parameter");
            read.parameter = controller.FindParameter(parameter);
            if (read.parameter < 0) condition.Fail("parameter", "names no parameter (\"" + parameter + "\")");
            // The index is known to be non-negative here because of the check above, which the
            // cast to size_t depends on.
            if (!ModeFits(read.mode, controller.parameters[static_cast<size_t>(read.parameter)].type))
                condition.Fail("mode", "does not fit the type of parameter \"" + parameter + "\"");
            read.threshold = condition.Number("threshold", 0);
            transition.conditions.push_back(read);
        }
        transition.hasExitTime = fields.Bool("hasExitTime", false);
        transition.exitTime = fields.Number("exitTime", 1);
        if (transition.exitTime < 0) fields.Fail("exitTime", "must not be negative");
        transition.duration = fields.Number("duration", 0);
        if (transition.duration < 0) fields.Fail("duration", "must not be negative");
        transition.offset = fields.Number("offset", 0);
        transition.canTransitionToSelf = fields.Bool("canTransitionToSelf", true);
        // Something must hold a transition back. From "Closed", an exit time without conditions is
        // enough; from "Any State" it is not, and at least one condition is required.
        if (transition.conditions.empty() &&
            (!transition.hasExitTime || transition.from == AnimatorStateTransition::kAnyState))
            fields.FailHere("has neither conditions nor an exit time");
        (transition.from == AnimatorStateTransition::kAnyState ? fromAny : fromStates).push_back(std::move(transition));
    }
    // Builds the priority order: with A from "Closed", B from "Any State", C from "Open" and D
    // from "Any State" in the file, the result is B, D, A, C.
    controller.transitions = std::move(fromAny);
    controller.transitions.insert(controller.transitions.end(), fromStates.begin(), fromStates.end());
}

// Hands each event to the state it names. One state's events may be scattered over the list, so
// sorting waits until all are in place.
void ReadEvents(const JsonFields& root, RuntimeAnimatorController& controller) {
    for (const JsonFields& fields : root.Objects("events")) {
        const int32_t state = StateNamed(fields, "state", controller);
        AnimationEvent event = AnimationEvent::FromJson(fields);
        if (event.time < 0) fields.Fail("time", "must not be negative");
        controller.states[static_cast<size_t>(state)].events.push_back(std::move(event));
    }
    // The sort must be stable: times 0.5, 0.2, 0.5 become 0.2, 0.5, 0.5, with the two equal ones
    // still in file order.
    for (AnimatorStateData& state : controller.states)
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Takes the part after the last '/' and cuts it at its first dot: "anim/Door.controller.json"
// gives "Door". A name that starts with a dot gives an empty string.
std::string StemOf(const std::string& fileName) {
    const size_t slash = fileName.find_last_of('/');
    std::string stem = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const size_t dot = stem.find('.');
    return dot == std::string::npos ? stem : stem.substr(0, dot);
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(std::string_view text,
                                                                               const std::string& fileName) {
    const nlohmann::json document = JsonFields::ParseObject(text, fileName);
    const JsonFields root(document, fileName, "");
    // Creates the derived AnimatorController although the result is returned as its base, so the
    // object's dynamic type is the authored one.
    auto controller = std::make_shared<AnimatorController>();
    controller->name = root.String("name", StemOf(fileName));
    ReadParameters(root, *controller);
    ReadStates(root, *controller);
    ReadTransitions(root, *controller);
    ReadEvents(root, *controller);
    return controller;
}

// A linear scan with exact comparison. It also serves during loading, when it sees just the states
// pushed so far.
int32_t RuntimeAnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int32_t>(i);
    return -1;
}

// Accepts either hash; if several states match, the one with the lowest index wins.
int32_t RuntimeAnimatorController::FindStateByHash(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int32_t>(i);
    return -1;
}

int32_t RuntimeAnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int32_t>(i);
    return -1;
}

int32_t RuntimeAnimatorController::FindParameterByHash(int32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == hash) return static_cast<int32_t>(i);
    return -1;
}

namespace {
// The lambda runs during static initialisation for its side effect; the constant itself carries no
// information.
const bool kControllerLoader = [] {
    AssetLoaders::Register<RuntimeAnimatorController>("AnimatorController", [](const AssetSource& source) {
        const std::string text(source.bytes.begin(), source.bytes.end());
        // The asset name takes the place of a file name: it appears in errors and supplies the
        // controller's name if the JSON has none.
        return RuntimeAnimatorController::FromJson(text, source.assetName);
    });
    return true;
}();
}  // namespace

}  // namespace engine

ENGINE_TYPE(engine::RuntimeAnimatorController, "engine.RuntimeAnimatorController") {
    type.Field("name", &engine::RuntimeAnimatorController::name);
}
ENGINE_TYPE(engine::AnimatorController, "engine.AnimatorController") { type.Base<engine::RuntimeAnimatorController>(); }
