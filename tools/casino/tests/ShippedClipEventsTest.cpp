// Every event a slot title's shipped clips fire reaches a method, on the object that plays the clip
// or through its relay (`TA.Tools.AnimationEventListener`) to another; and every view operation
// that a title's animation calls is fired by the clip that calls it. An event nothing receives is
// lost without a trace in play, and a view operation no clip fires leaves its sound unplayed or
// its phase unended.
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/BuildPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shippedclipevents {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kRelay = "TA.Tools.AnimationEventListener";

struct ClipEvent {
    std::string state;
    std::string function;
    std::string text;  // the string the event passes, if any
};

struct SceneObject {
    std::string file;                                      // the scene or prefab file's name
    std::string path;                                      // from the file's root, "FreeScene/Stage/Animation"
    std::vector<std::pair<std::string, json>> components;  // type, fields
};

// One title's bundle: its clips' events by controller, and the objects of its scenes and prefabs.
struct Bundle {
    std::map<std::string, std::vector<ClipEvent>> events;  // controller name -> its events
    std::vector<SceneObject> objects;

    const SceneObject* Find(const std::string& file, const std::string& path) const {
        for (const SceneObject& object : objects)
            if (object.file == file && object.path == path) return &object;
        return nullptr;
    }
    // The controllers an object's animator plays: its own, or the one a component of the object
    // hands it (a symbol view's).
    static std::set<std::string> Plays(const SceneObject& object) {
        std::set<std::string> controllers;
        const bool animated = std::any_of(object.components.begin(), object.components.end(),
                                          [](const auto& component) { return component.first == "engine.Animator"; });
        if (!animated) return controllers;
        for (const auto& [type, fields] : object.components)
            for (const char* key : {"runtimeAnimatorController", "animatorController"})
                if (fields.contains(key) && fields[key].is_object() && fields[key].contains("asset"))
                    controllers.insert(fields[key]["asset"].get<std::string>());
        return controllers;
    }
    std::vector<const SceneObject*> Playing(const std::string& controller) const {
        std::vector<const SceneObject*> found;
        for (const SceneObject& object : objects)
            if (Plays(object).contains(controller)) found.push_back(&object);
        return found;
    }
    // The objects the events of `object` reach: itself, or the targets of its relays.
    std::vector<const SceneObject*> Reached(const SceneObject& object, bool relayed) const {
        if (!relayed) return {&object};
        std::vector<const SceneObject*> targets;
        for (const auto& [type, fields] : object.components) {
            if (type != kRelay || !fields.contains("_animEventListener")) continue;
            const json& target = fields["_animEventListener"];
            if (target.is_object() && target.contains("ref"))
                if (const SceneObject* found = Find(object.file, target["ref"].get<std::string>()))
                    targets.push_back(found);
        }
        return targets;
    }
};

bool Relayed(const ClipEvent& event) {
    return event.function == "SentAnimEvent" || event.function == "SentAnimEventTimeParmeter";
}

// The method an event calls in the end: a relayed one is named by its text ("method" or
// "method,seconds").
std::string Called(const ClipEvent& event) {
    return Relayed(event) ? event.text.substr(0, event.text.find(',')) : event.function;
}

// Whether a component of `object` whose class is `receiver` (or derives from it) has `method`.
bool Receives(const SceneObject& object, const std::string& method, const std::string& receiver = {}) {
    const engine::TypeInfo* wanted = receiver.empty() ? nullptr : engine::TypeRegistry::Find(receiver);
    if (!receiver.empty() && !wanted) return false;
    return std::any_of(object.components.begin(), object.components.end(), [&](const auto& component) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(component.first);
        return type && (!wanted || type->IsA(*wanted)) && !type->FindMethods(method).empty();
    });
}

void ReadObjects(const json& node, const std::string& file, const std::string& parent, Bundle& bundle) {
    if (node.is_array()) {
        for (const json& item : node) ReadObjects(item, file, parent, bundle);
        return;
    }
    if (!node.is_object()) return;
    if (!node.contains("name") || (!node.contains("components") && !node.contains("children"))) {
        for (const auto& item : node.items()) ReadObjects(item.value(), file, parent, bundle);
        return;
    }
    SceneObject object;
    object.file = file;
    object.path = (parent.empty() ? "" : parent + "/") + node["name"].get<std::string>();
    for (const json& component : node.value("components", json::array()))
        if (component.is_object() && component.contains("type"))
            object.components.emplace_back(component["type"].get<std::string>(),
                                           component.value("fields", json::object()));
    const std::string path = object.path;
    bundle.objects.push_back(std::move(object));
    ReadObjects(node.value("children", json::array()), file, path, bundle);
}

Bundle ReadBundle(const fs::path& folder) {
    Bundle bundle;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool controller = name.ends_with(".controller.json");
        if (!controller && !name.ends_with(".scene.json") && !name.ends_with(".prefab.json")) continue;
        const json document = json::parse(std::ifstream(entry.path()));
        if (!controller) {
            ReadObjects(document, name, "", bundle);
            continue;
        }
        std::vector<ClipEvent>& events = bundle.events[document.at("name").get<std::string>()];
        for (const json& event : document.value("events", json::array()))
            events.push_back({event.at("state").get<std::string>(), event.at("function").get<std::string>(),
                              event.value("string", std::string())});
    }
    return bundle;
}

// The slot titles' bundles, by game id.
std::map<std::string, Bundle> SlotBundles() {
    std::map<std::string, Bundle> bundles;
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::BuildPaths::Content() / "bundles")) {
        const std::string id = entry.path().filename().string();
        if (entry.is_directory() && id.size() == 6 && id.starts_with("2000")) bundles[id] = ReadBundle(entry.path());
    }
    return bundles;
}

std::string Describe(const ClipEvent& event) {
    return event.function + (event.text.empty() ? "" : "(\"" + event.text + "\")");
}

TEST(ShippedClipEvents, EveryEventASlotClipFiresReachesAMethodOfAnObjectThatPlaysIt) {
    const std::map<std::string, Bundle> bundles = SlotBundles();
    ASSERT_GE(bundles.size(), 27u);
    std::vector<std::string> problems;
    size_t checked = 0;
    for (const auto& [id, bundle] : bundles)
        for (const auto& [controller, events] : bundle.events) {
            // A controller the code hands to objects it makes is held by the table below.
            const std::vector<const SceneObject*> playing = bundle.Playing(controller);
            if (playing.empty()) continue;
            for (const ClipEvent& event : events) {
                ++checked;
                const bool reached = std::any_of(playing.begin(), playing.end(), [&](const SceneObject* object) {
                    const std::vector<const SceneObject*> targets = bundle.Reached(*object, Relayed(event));
                    return std::any_of(targets.begin(), targets.end(),
                                       [&](const SceneObject* target) { return Receives(*target, Called(event)); });
                });
                if (!reached)
                    problems.push_back(id + ": " + controller + ", state " + event.state + ": " + Describe(event) +
                                       " reaches no method of the objects that play it");
            }
        }
    EXPECT_GT(checked, 50u);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// A view operation a title's animation calls: the clip (controller and state) that fires it, and
// the class that receives it. `played` names the object of a prefab that the code hands the
// controller to, where no file of the bundle does.
struct AnimationCall {
    std::string bundle;
    std::string receiver;
    std::string method;
    std::string controller;
    std::string state;  // empty: any state of the controller
    std::string played = {};
};

std::vector<AnimationCall> AnimationCalls() {
    std::vector<AnimationCall> calls = {
        // Norvessa Fire and Water: the counter's exit clip ends the collect board's wait.
        {"200043", "Korvane.Slot.Norvessa_Fire.LinkRespinTimesView_200043", "OnShowCollectBoardComplete", "Counter",
         "Free_SpinTimesExit"},
        {"200044", "Korvane.Slot.LinkRespinBoardView", "OnShowCollectBoardComplete", "Counter", "Free_SpinTimesExit"},
        // Ombrettu: the wild's clips start the pot and shake the screen.
        {"200002", "Korvane.Slot.Ombrettu.Slot82_RespinView", "StartShowPot", "Ombrettu", ""},
        {"200002", "Korvane.Slot.Ombrettu.Slot82_FreeGameView", "ShakeScreen", "Ombrettu", ""},
        // Zellarine: the archer's start brings the arrow and ends in the draw; the shot, the end,
        // and the huge bird's end.
        {"200005", "Korvane.Slot.Zellarine.ArrowAnimationView", "PlayArrowStart", "Hero", "Free_SymbolC201_Start"},
        {"200005", "Korvane.Slot.Zellarine.HobrevinShowEffectView", "PlayHeroHolding", "Hero", "Free_SymbolC201_Start"},
        {"200005", "Korvane.Slot.Zellarine.HeroAndBowView", "PlayHeroShot", "Hero", "Free_SymbolC201_Shoot01"},
        {"200005", "Korvane.Slot.Zellarine.HeroAndBowView", "PlayHeroShot", "Hero", "Free_SymbolC201_Shoot02"},
        {"200005", "Korvane.Slot.Zellarine.HeroAndBowView", "PlayHeroShot", "Hero", "Free_SymbolC201_Shoot03"},
        {"200005", "Korvane.Slot.Zellarine.HeroAndBowView", "Hide", "Hero", "Free_SymbolC201_Shot"},
        {"200005", "Korvane.Slot.Zellarine.HugeBirdView", "StopHugeBirdsAnimation", "HugeBird", "Free_SymbolWWBig"},
        // Ellowyn: the stage change's clip turns the captions and ends the change.
        {"200028", "Korvane.Slot.Ellowyn.RoundInfoView", "DisableNextStageRoundByAnimation", "EllowynSymbols",
         "FreeGame_FeatureAdd"},
        {"200028", "Korvane.Slot.Ellowyn.RoundInfoView", "ChangeTextToFinalRoundByAnimation", "EllowynSymbols",
         "FreeGame_FeatureAdd"},
        {"200028", "Korvane.Slot.Ellowyn.RoundInfoView", "OnAnimationOddsZoomCompleted", "EllowynSymbols",
         "FreeGame_FeatureAdd"},
        // Sabrethil: the added rounds' board and the multiplier end their animations.
        {"200041", "Korvane.Slot.Sabrethil.FreeAddRoundActionView", "OnAnimationCompleteFunction", "ExtraRoundBoard",
         ""},
        {"200041", "Korvane.Slot.Sabrethil.FreeAddMultipliesActionView", "OnAnimationCompleteFunction", "Multiple", ""},
        // Kestavar: the scroll bar's new scroll asks for the big message, a figure's throw frame
        // throws, a landing figure's clip ends its jump.
        {"200033", "Korvane.Slot.Kestavar.Kestavar_Round1_ScrollRoot", "CheckNeedChangeText", "ScrollBarClips", ""},
        {"200033", "Korvane.Slot.Kestavar.ShootShuriken", "Shoot", "FigureClips", "2", "Figure.prefab.json:Figure"},
        {"200033", "Korvane.Slot.Kestavar.Kestavar_JumpInMove", "OnClipComplete", "JumpInClips", ""},
        // Ferrowen: the reel firework reaches its reel.
        {"200034", "Korvane.Slot.Ferrowen.FireWorkAnimationEventView", "OnReachTarget", "FireWorkClips",
         "ReelFireWork"},
        // Joskavel: the huge face goes out with its sound.
        {"200040", "Korvane.Slot.Joskavel.FreeGameView_Joskavel", "OnFaceTrasitOut_Huge", "HugeFace", ""},
        // Ilvanta's free-game curtain.
        {"200004", "Korvane.Slot.TransitionView_Extra", "OnShowComplete", "FreeGameTransition", "Show"},
        {"200004", "Korvane.Slot.TransitionView_Extra", "OnHideComplete", "FreeGameTransition", "Hide"},
    };
    // Every title's curtain reports that it covers the screen and that it has opened.
    for (const char* id : {"200001", "200002", "200003", "200004", "200005", "200006", "200007", "200008", "200009",
                           "200019", "200028", "200029", "200030", "200031", "200032", "200033", "200034", "200035",
                           "200036", "200037", "200038", "200039", "200040", "200041", "200042", "200043", "200044"}) {
        const std::string title = id;
        const std::string curtain = title == "200004"   ? "Korvane.Slot.TransitionView_Extra"
                                    : title == "200033" ? "Korvane.Slot.Kestavar.KestavarTransitionView"
                                                        : "Korvane.Slot.TransitionView";
        calls.push_back({id, curtain, "OnShowComplete", "Transition", "Show"});
        calls.push_back({id, curtain, "OnHideComplete", "Transition", "Hide"});
    }
    return calls;
}

TEST(ShippedClipEvents, EachViewOperationATitlesAnimationCallsIsFiredByItsClip) {
    const std::map<std::string, Bundle> bundles = SlotBundles();
    std::vector<std::string> problems;
    for (const AnimationCall& call : AnimationCalls()) {
        const std::string where = call.bundle + ": " + call.receiver + "." + call.method;
        const auto bundle = bundles.find(call.bundle);
        ASSERT_NE(bundle, bundles.end()) << where;
        ASSERT_NE(engine::TypeRegistry::Find(call.receiver), nullptr) << where;
        const auto events = bundle->second.events.find(call.controller);
        if (events == bundle->second.events.end()) {
            problems.push_back(where + ": the bundle has no controller " + call.controller);
            continue;
        }
        std::vector<const SceneObject*> playing = bundle->second.Playing(call.controller);
        if (!call.played.empty()) {
            const size_t colon = call.played.find(':');
            if (const SceneObject* object =
                    bundle->second.Find(call.played.substr(0, colon), call.played.substr(colon + 1)))
                playing.push_back(object);
        }
        const bool fired = std::any_of(events->second.begin(), events->second.end(), [&](const ClipEvent& event) {
            if ((!call.state.empty() && event.state != call.state) || Called(event) != call.method) return false;
            return std::any_of(playing.begin(), playing.end(), [&](const SceneObject* object) {
                const std::vector<const SceneObject*> targets = bundle->second.Reached(*object, Relayed(event));
                return std::any_of(targets.begin(), targets.end(), [&](const SceneObject* target) {
                    return Receives(*target, call.method, call.receiver);
                });
            });
        });
        if (!fired)
            problems.push_back(where + ": no event of " + call.controller +
                               (call.state.empty() ? "" : ", state " + call.state) + " reaches it");
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace shippedclipevents
