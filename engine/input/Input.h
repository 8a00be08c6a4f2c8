#pragma once

#include "engine/input/KeyCode.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where the touch began
    Vector2 deltaPosition;  // movement since the previous frame
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Touches, mouse and keys as plain state. Nothing reads a device: a presenter or a test injects
// what happened, and the game reads it as it would read the device.
//
// "This frame" (GetKeyDown, GetMouseButtonUp, a touch's Began phase, inputString) means the frame
// in which the injection is seen: injected between frames, it is seen during the next frame (and
// by reads made before that frame starts); injected during a frame, for the rest of that frame.
// The state ages by itself as frames pass; BeginFrame() ages it at once.
class Input {
public:
    static int32_t touchCount();
    // Throws std::out_of_range outside 0 .. touchCount() - 1.
    static Touch GetTouch(int32_t index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    // When off, touches beyond the first are dropped.
    static void SetMultiTouchEnabled(bool enabled);
    // When on (the default), the first touch also moves the mouse and presses its left button.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Whether a mouse has been used: set by the mouse injections (not by touches simulating it).
    static bool mousePresent();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By the engine's key name (KeyCodeFromName); an unknown name throws std::invalid_argument.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // Any key or mouse button held / gone down this frame.
    // Named buttons ("Fire1", "Submit", ...): each name stands for one or more keys, read from the
    // settings file "input" ({"buttons": {"Fire1": ["left ctrl", "mouse 0"], ...}}) on first use.
    // A button is held while any of its keys is, and goes down or up when one of them does. An
    // unknown name reads false.
    static bool HasButton(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // The keys of a named button, in the order the table gives them; empty for an unknown name.
    static std::vector<KeyCode> ButtonKeys(std::string_view name);
    // What is at fault in the settings file's table (the first fault), empty when nothing is; a
    // file that is no JSON object throws, as Settings::Get does.
    static std::string ButtonSettingsProblem();
    // Puts a table in place of the settings file's (tests); nullopt goes back to the file.
    static void SetButtons(std::optional<std::vector<std::pair<std::string, std::vector<KeyCode>>>> buttons);
    static bool anyKey();
    static bool anyKeyDown();
    // The characters typed this frame, UTF-8; '\b' for backspace, '\n' for return.
    static std::string inputString();

    static void InjectTouch(int32_t fingerId, Vector2 position, TouchPhase phase);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int32_t button, bool down);
    static void InjectMouseScroll(Vector2 delta);
    static void InjectKey(KeyCode key, bool down);
    // Characters typed (what the keyboard produced), read through inputString().
    static void InjectText(std::string_view text);

    // Ages the state to the current frame: gone-down and gone-up become held and released, touch
    // phases become Stationary and ended touches go. Reads do this by themselves.
    static void BeginFrame();
    // Nothing held, nothing injected; multi-touch and mouse simulation on (tests).
    static void Reset();
};

}  // namespace engine
