/*
 * Keeps touches, mouse, keys and typed text in one state object that injections write and reads
 * query. Changes are stamped with the frame in which they are to be seen, and a read compares that
 * stamp with the current one, so "went down this frame" lapses without being cleared. Touches
 * carry a phase instead, which Sync() rewrites as frames pass; the injections and the
 * frame-dependent reads call it first. Named buttons are lists of keys laid over the key reads,
 * loaded on first use, and key names come from one table searched in both directions.
 */
#include "engine/input/Input.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// The frame in which an injection made now is seen.
int64_t CurrentStamp() {
    // Between frames the answer is the coming frame. After frame 10 an injection is stamped 11, a
    // read made before the next frame also computes 11 and sees it at once, and reads during frame
    // 11 still match.
    const int64_t frame = Time::frameCount();
    return Engine::inFrame() ? frame : frame + 1;
}

// Down and up are stamps beside the held flag, so a tap that starts and ends within one frame
// reads as gone down and gone up although held is already false. A stamp of -1 means it has not
// happened.
struct ButtonState {
    bool held = false;
    int64_t downStamp = -1;
    int64_t upStamp = -1;
};

struct TouchState {
    Touch touch;
    int64_t stamp = 0;  // of the last change
    // Unlike stamp, this stays fixed after the touch starts, so InjectTouch can tell a touch that
    // began this frame from an older one.
    int64_t beganStamp = 0;
    bool simulated = false;  // drives the mouse
};

struct InputState {
    int64_t syncedStamp = -1;
    std::vector<TouchState> touches;
    bool multiTouch = true;
    bool simulateMouse = true;
    bool mousePresent = false;
    Vector2 mouse;
    Vector2 scroll;
    int64_t scrollStamp = -1;
    std::array<ButtonState, 3> buttons;
    std::map<KeyCode, ButtonState> keys;
    std::string typed;
    int64_t typedStamp = -1;
};

InputState& State() {
    static InputState state;
    return state;
}

// Brings the state up to the current stamp; further calls with the same stamp return at once.
// Buttons, keys, scroll and text need no ageing here, because their stamps stop matching by
// themselves.
void Sync() {
    InputState& s = State();
    const int64_t now = CurrentStamp();
    if (now == s.syncedStamp) return;
    if (now < s.syncedStamp) {  // the clocks restarted (engine reset): nothing carries over
        // Old stamps would match again in the new run: a key stamped 50 would read as going down
        // when the new count reaches 50. The three settings are saved first because the assignment
        // below puts them back to defaults.
        const bool multiTouch = s.multiTouch, simulate = s.simulateMouse, mouse = s.mousePresent;
        s = InputState();
        s.multiTouch = multiTouch;
        s.simulateMouse = simulate;
        s.mousePresent = mouse;
    }
    s.syncedStamp = now;
    // Ended touches stay listed through the frame in which they ended, so the game can see the
    // phase. They must go before the loop below, which would turn Ended into Stationary and keep
    // them for good.
    std::erase_if(s.touches, [now](const TouchState& t) {
        return t.stamp < now && (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled);
    });
    // A finger with no injection this frame is still down but resting, so its last movement must
    // not be read a second time.
    for (TouchState& t : s.touches) {
        if (t.stamp < now) {
            t.touch.phase = TouchPhase::Stationary;
            t.touch.deltaPosition = {};
        }
    }
}

// Looks up without inserting, so polling a key that was never injected does not grow the map.
// Returns null for such a key.
ButtonState* Key(KeyCode key) {
    auto found = State().keys.find(key);
    return found == State().keys.end() ? nullptr : &found->second;
}

// Repeating the current state changes nothing, so a key-down repeated while the key is held does
// not read as a fresh press. The stamp moves only on a real change.
void Press(ButtonState& b, bool down) {
    if (down == b.held) return;
    b.held = down;
    (down ? b.downStamp : b.upStamp) = CurrentStamp();
}

bool IsNow(int64_t stamp) { return stamp == CurrentStamp(); }

KeyCode ParseOrThrow(std::string_view name) {
    auto key = KeyCodeFromName(name);
    if (!key) throw std::invalid_argument("Input Key named: " + std::string(name) + " is unknown");
    return *key;
}

}  // namespace

int32_t Input::touchCount() {
    Sync();
    return static_cast<int32_t>(State().touches.size());
}

// Touches are listed in the order they began, and later ones move down when an earlier one is
// dropped. Follow a finger across frames by fingerId, not by index.
Touch Input::GetTouch(int32_t index) {
    Sync();
    const auto& list = State().touches;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw std::out_of_range("Index out of bounds.");
    return list[static_cast<size_t>(index)].touch;
}

std::vector<Touch> Input::touches() {
    Sync();
    std::vector<Touch> out;
    for (const TouchState& t : State().touches) out.push_back(t.touch);
    return out;
}

bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Input::simulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool enabled) { State().simulateMouse = enabled; }

bool Input::mousePresent() { return State().mousePresent; }

Vector3 Input::mousePosition() {
    Sync();
    return State().mouse;
}

Vector2 Input::mouseScrollDelta() {
    Sync();
    return IsNow(State().scrollStamp) ? State().scroll : Vector2{};
}

// A button number outside 0 to 2 reads false here and in the two methods below, where GetTouch
// would throw.
bool Input::GetMouseButton(int32_t button) {
    Sync();
    return button >= 0 && button < 3 && State().buttons[static_cast<size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int32_t button) {
    Sync();
    return button >= 0 && button < 3 && IsNow(State().buttons[static_cast<size_t>(button)].downStamp);
}
bool Input::GetMouseButtonUp(int32_t button) {
    Sync();
    return button >= 0 && button < 3 && IsNow(State().buttons[static_cast<size_t>(button)].upStamp);
}

bool Input::GetKey(KeyCode key) {
    Sync();
    // The first three mouse buttons live in the buttons array, not in the key map: Mouse1 is 324,
    // and 324 - 323 gives button 1. Mouse3 and up are looked up as ordinary keys.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButton(static_cast<int32_t>(key) - 323);
    const ButtonState* b = Key(key);
    return b && b->held;
}
bool Input::GetKeyDown(KeyCode key) {
    Sync();
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButtonDown(static_cast<int32_t>(key) - 323);
    const ButtonState* b = Key(key);
    return b && IsNow(b->downStamp);
}
bool Input::GetKeyUp(KeyCode key) {
    Sync();
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) return GetMouseButtonUp(static_cast<int32_t>(key) - 323);
    const ButtonState* b = Key(key);
    return b && IsNow(b->upStamp);
}
bool Input::GetKey(std::string_view name) { return GetKey(ParseOrThrow(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(ParseOrThrow(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(ParseOrThrow(name)); }

bool Input::anyKey() {
    Sync();
    for (const auto& [key, b] : State().keys)
        if (b.held) return true;
    // Mouse buttons 0 to 2 are not in the key map, so they need their own pass. A touch that
    // drives the mouse holds button 0 and therefore counts as well.
    for (const ButtonState& b : State().buttons)
        if (b.held) return true;
    return false;
}

bool Input::anyKeyDown() {
    Sync();
    for (const auto& [key, b] : State().keys)
        if (IsNow(b.downStamp)) return true;
    for (const ButtonState& b : State().buttons)
        if (IsNow(b.downStamp)) return true;
    return false;
}

std::string Input::inputString() {
    Sync();
    return IsNow(State().typedStamp) ? State().typed : std::string();
}

void Input::InjectTouch(int32_t fingerId, Vector2 position, TouchPhase phase) {
    Sync();
    InputState& s = State();
    const int64_t now = CurrentStamp();
    auto found = std::find_if(s.touches.begin(), s.touches.end(),
                              [fingerId](const TouchState& t) { return t.touch.fingerId == fingerId; });
    if (phase == TouchPhase::Began) {
        if (found != s.touches.end()) {
            // A second Began for a finger that is still down is ignored, and the running touch
            // keeps its start and phase.
            if (found->touch.phase != TouchPhase::Ended && found->touch.phase != TouchPhase::Canceled) return;
            s.touches.erase(found);  // lifted and put down again within one frame: the new touch wins
        }
        if (!s.multiTouch && !s.touches.empty()) return;
        TouchState t;
        t.touch.fingerId = fingerId;
        t.touch.position = t.touch.rawPosition = position;
        t.stamp = t.beganStamp = now;
        // At most one listed touch drives the mouse. When that finger lifts, the others do not
        // take over, as the flag is set only when a touch begins.
        t.simulated = s.simulateMouse &&
                      std::none_of(s.touches.begin(), s.touches.end(), [](const TouchState& o) { return o.simulated; });
        s.touches.push_back(t);
        if (t.simulated) {
            s.mouse = position;
            Press(s.buttons[0], true);
        }
        return;
    }
    if (found == s.touches.end()) return;  // no such finger is down
    TouchState& t = *found;
    // A touch that has ended stays as it is until Sync() drops it; later moves in that frame do
    // not revive it.
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) return;
    const Vector2 step = position - t.touch.position;
    // Several moves within one frame add up: from x = 10, moves to 14 and then 17 give steps of 4
    // and 3, so the delta reads 7. This must run before position and stamp are overwritten below.
    t.touch.deltaPosition = t.stamp == now ? t.touch.deltaPosition + step : step;
    t.touch.position = position;
    // An end or cancel replaces any phase, even Began in the same frame. A move in the frame the
    // touch began leaves Began standing, or the game would never see the touch start.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        t.touch.phase = phase;
    else if (t.touch.phase != TouchPhase::Began || t.beganStamp != now)
        t.touch.phase = phase;
    t.stamp = now;
    if (t.simulated) {
        s.mouse = position;
        // Only the end of the touch releases the button. If the touch began in this same frame,
        // both GetMouseButtonDown(0) and GetMouseButtonUp(0) read true.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) Press(s.buttons[0], false);
    }
}

void Input::InjectMousePosition(Vector2 position) {
    Sync();
    State().mouse = position;
    State().mousePresent = true;
}

void Input::InjectMouseButton(int32_t button, bool down) {
    Sync();
    // An unknown button is dropped before mousePresent is set, so it does not count as use of a
    // mouse.
    if (button < 0 || button >= 3) return;
    State().mousePresent = true;
    Press(State().buttons[static_cast<size_t>(button)], down);
}

void Input::InjectMouseScroll(Vector2 delta) {
    Sync();
    InputState& s = State();
    s.mousePresent = true;
    // Scrolls within one frame add up, while the first of a new frame replaces the old value. The
    // stamp is compared here and renewed after, so the two lines must keep their order.
    s.scroll = IsNow(s.scrollStamp) ? s.scroll + delta : delta;
    s.scrollStamp = CurrentStamp();
}

void Input::InjectKey(KeyCode key, bool down) {
    Sync();
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        InjectMouseButton(static_cast<int32_t>(key) - 323, down);
        return;
    }
    // Creates the entry on first use. Releasing a key that was never down leaves no stamp, so
    // GetKeyUp stays false.
    Press(State().keys[key], down);
}

void Input::InjectText(std::string_view text) {
    Sync();
    InputState& s = State();
    // Text from an earlier frame is dropped only when new text arrives; until then inputString()
    // hides it by its stamp.
    if (!IsNow(s.typedStamp)) s.typed.clear();
    s.typed += text;
    s.typedStamp = CurrentStamp();
}

// ---- named buttons ----

namespace {

using ButtonTable = std::map<std::string, std::vector<KeyCode>, std::less<>>;

// The table the settings file's "buttons" give, and what in it is at fault: an entry at fault
// is left out.
ButtonTable ParseButtonSettings(const nlohmann::json& doc, std::vector<std::string>& problems) {
    ButtonTable table;
    auto buttons = doc.find("buttons");
    if (buttons == doc.end() || !buttons->is_object()) {
        problems.emplace_back("\"buttons\" is not an object");
        return table;
    }
    for (const auto& [name, keys] : buttons->items()) {
        if (!keys.is_array()) {
            problems.push_back("button " + name + " needs a list of key names");
            continue;
        }
        // The name is entered before its keys are checked. A button whose list is empty or holds
        // only unknown keys therefore exists for HasButton but is never held.
        std::vector<KeyCode>& codes = table[name];
        for (const nlohmann::json& key : keys) {
            // The type is tested first because get<std::string>() throws on a number or an object,
            // which would lose the whole table instead of one key.
            std::optional<KeyCode> code = key.is_string() ? KeyCodeFromName(key.get<std::string>()) : std::nullopt;
            if (code)
                codes.push_back(*code);
            else
                problems.push_back("button " + name + " names an unknown key " + key.dump());
        }
    }
    return table;
}

// A settings file that is missing or malformed leaves the table empty, or without the entries at
// fault, and says so once: every named button then reads false.
ButtonTable ReadButtonSettings() {
    try {
        std::vector<std::string> problems;
        ButtonTable table = ParseButtonSettings(*Settings::Get("input"), problems);
        for (const std::string& problem : problems) Log::Error("Input", "input settings: " + problem);
        return table;
    } catch (const std::exception& e) {
        Log::Error("Input", std::string("input settings: ") + e.what());
    }
    return {};
}

struct Buttons {
    // Empty means not loaded yet, which differs from a loaded table with no buttons. A settings
    // file that failed is thus not read and logged again on each lookup.
    std::optional<ButtonTable> table;
    bool fromSettings = true;
};

Buttons& NamedButtons() {
    static Buttons buttons;
    return buttons;
}

const ButtonTable& Table() {
    // Loads on first use and keeps the result until SetButtons is called, which also ends the life
    // of references and pointers into the table.
    Buttons& b = NamedButtons();
    if (!b.table) b.table = b.fromSettings ? ReadButtonSettings() : ButtonTable();
    return *b.table;
}

const std::vector<KeyCode>* Keys(std::string_view name) {
    const ButtonTable& table = Table();
    auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

// Applies one key read to each key of the button and stops at the first true. With "left ctrl"
// held, pressing "mouse 0" makes a button made of both read as going down again.
template <class Read>
bool AnyKey(std::string_view name, Read read) {
    const std::vector<KeyCode>* keys = Keys(name);
    if (!keys) return false;
    for (KeyCode key : *keys)
        if (read(key)) return true;
    return false;
}

}  // namespace

bool Input::HasButton(std::string_view name) { return Keys(name) != nullptr; }
bool Input::GetButton(std::string_view name) {
    return AnyKey(name, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetButtonDown(std::string_view name) {
    return AnyKey(name, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetButtonUp(std::string_view name) {
    return AnyKey(name, [](KeyCode k) { return GetKeyUp(k); });
}

std::vector<KeyCode> Input::ButtonKeys(std::string_view name) {
    const std::vector<KeyCode>* keys = Keys(name);
    return keys ? *keys : std::vector<KeyCode>();
}

// Parses the settings afresh, so it neither uses nor changes the table in force, including one
// given to SetButtons. Exceptions pass through to the caller, where ReadButtonSettings logs them.
std::string Input::ButtonSettingsProblem() {
    std::vector<std::string> problems;
    ParseButtonSettings(*Settings::Get("input"), problems);
    return problems.empty() ? std::string() : problems.front();
}

void Input::SetButtons(std::optional<std::vector<std::pair<std::string, std::vector<KeyCode>>>> buttons) {
    Buttons& b = NamedButtons();
    // Without a table the cached one is dropped and the next lookup reads the settings again. With
    // one, it takes effect at once; if a name comes twice, the first list stays.
    b.fromSettings = !buttons;
    b.table.reset();
    if (buttons) b.table = ButtonTable(buttons->begin(), buttons->end());
}

void Input::BeginFrame() { Sync(); }

// Also puts the multi-touch, simulation and mouse-present settings back to defaults, which the
// restart in Sync() keeps. The table of named buttons is left alone.
void Input::Reset() { State() = InputState(); }

// ---- key names ----

namespace {

const std::vector<std::pair<KeyCode, std::string>>& NamedKeys() {
    // Built once on first use and never freed, so the names stay readable while other statics are
    // being destroyed.
    static const auto* table = [] {
        auto* t = new std::vector<std::pair<KeyCode, std::string>>{{KeyCode::Backspace, "backspace"},
                                                                   {KeyCode::Tab, "tab"},
                                                                   {KeyCode::Clear, "clear"},
                                                                   {KeyCode::Return, "return"},
                                                                   {KeyCode::Pause, "pause"},
                                                                   {KeyCode::Escape, "escape"},
                                                                   {KeyCode::Space, "space"},
                                                                   {KeyCode::Quote, "'"},
                                                                   {KeyCode::Comma, ","},
                                                                   {KeyCode::Minus, "-"},
                                                                   {KeyCode::Period, "."},
                                                                   {KeyCode::Slash, "/"},
                                                                   {KeyCode::Semicolon, ";"},
                                                                   {KeyCode::Equals, "="},
                                                                   {KeyCode::LeftBracket, "["},
                                                                   {KeyCode::Backslash, "\\"},
                                                                   {KeyCode::RightBracket, "]"},
                                                                   {KeyCode::BackQuote, "`"},
                                                                   {KeyCode::Delete, "delete"},
                                                                   {KeyCode::KeypadPeriod, "[.]"},
                                                                   {KeyCode::KeypadDivide, "[/]"},
                                                                   {KeyCode::KeypadMultiply, "[*]"},
                                                                   {KeyCode::KeypadMinus, "[-]"},
                                                                   {KeyCode::KeypadPlus, "[+]"},
                                                                   {KeyCode::KeypadEnter, "enter"},
                                                                   {KeyCode::KeypadEquals, "equals"},
                                                                   {KeyCode::UpArrow, "up"},
                                                                   {KeyCode::DownArrow, "down"},
                                                                   {KeyCode::RightArrow, "right"},
                                                                   {KeyCode::LeftArrow, "left"},
                                                                   {KeyCode::Insert, "insert"},
                                                                   {KeyCode::Home, "home"},
                                                                   {KeyCode::End, "end"},
                                                                   {KeyCode::PageUp, "page up"},
                                                                   {KeyCode::PageDown, "page down"},
                                                                   {KeyCode::RightShift, "right shift"},
                                                                   {KeyCode::LeftShift, "left shift"},
                                                                   {KeyCode::RightControl, "right ctrl"},
                                                                   {KeyCode::LeftControl, "left ctrl"},
                                                                   {KeyCode::RightAlt, "right alt"},
                                                                   {KeyCode::LeftAlt, "left alt"},
                                                                   {KeyCode::Menu, "menu"}};
        // These loops rely on the numbers in KeyCode running without gaps. For i = 3, 51 is Alpha3
        // with the name "3" and 259 is Keypad3 with the name "[3]".
        for (int i = 0; i <= 9; ++i) {
            t->push_back({static_cast<KeyCode>(48 + i), std::to_string(i)});
            t->push_back({static_cast<KeyCode>(256 + i), "[" + std::to_string(i) + "]"});
        }
        for (int i = 0; i < 26; ++i)
            t->push_back({static_cast<KeyCode>(97 + i), std::string(1, static_cast<char>('a' + i))});
        // Function keys are named from 1 while i counts from 0: i = 4 gives 286, which is F5, and
        // "f5". Mouse names below start at 0 like their codes.
        for (int i = 0; i < 12; ++i) t->push_back({static_cast<KeyCode>(282 + i), "f" + std::to_string(i + 1)});
        for (int i = 0; i <= 6; ++i) t->push_back({static_cast<KeyCode>(323 + i), "mouse " + std::to_string(i)});
        return t;
    }();
    return *table;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // Only the input is lowered, so names in the table must be written in lower case to be found.
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [key, keyName] : NamedKeys())
        if (keyName == lower) return key;
    return std::nullopt;
}

// A code without a table entry, such as None, gives an empty string.
std::string KeyCodeName(KeyCode key) {
    for (const auto& [k, keyName] : NamedKeys())
        if (k == key) return keyName;
    return {};
}

}  // namespace engine
