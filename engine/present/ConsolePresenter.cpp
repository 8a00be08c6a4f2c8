/*
 * Runs a game session from text commands and prints what changes as lines of text. Run hands each
 * input line to Execute, which injects the input and then advances frames itself, so that frame's
 * reactions are printed before the next command is read. Output arrives from the scene and audio
 * callbacks, and from the LateUpdate and OnDisable of the watcher components, which find the
 * presenter through one shared current pointer and print nothing while it is null. Whole lines go
 * through Line, which first closes a progress line left open, so the two kinds of output don't run
 * into each other.
 */
#include "engine/present/ConsolePresenter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Collider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace engine {

namespace {

// Returned by reference so that the constructor and destructor can assign through it; null until a
// presenter exists.
ConsolePresenter*& CurrentPresenter() {
    static ConsolePresenter* current = nullptr;
    return current;
}

// Walks depth first, parents before children. An inactive object cuts off its whole subtree, while
// a disabled Text skips just itself and its object's children are still visited.
void CollectTexts(const Transform& node, std::vector<std::string>& texts) {
    if (!node.gameObject()->activeInHierarchy()) return;
    for (Text* text : node.gameObject()->GetComponents<Text>()) {
        if (!text->enabled()) continue;
        std::string visible = text->visibleText();
        if (!visible.empty()) texts.push_back(std::move(visible));
    }
    for (int32_t i = 0; i < node.childCount(); ++i) CollectTexts(*node.GetChild(i), texts);
}

// An object by its path from a root, inactive ones too.
GameObject* FindAny(std::string_view path) {
    // The leading slash is optional: "/A/B/C" and "A/B/C" both look for a root "A" and then for
    // "B/C" below it.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (int32_t i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Several roots can share a name, so a miss below this one moves on to the next
            // instead of ending the search.
            if (Transform* found = root->transform()->Find(path.substr(slash + 1))) return found->gameObject();
        }
    }
    return nullptr;
}

// typeid on the reference gives the component's dynamic type, so a derived component prints its
// own name; a type without registration prints "?".
std::string ComponentName(Component& component) {
    if (const TypeInfo* type = TypeRegistry::Of(typeid(component))) return type->FullName();
    return "?";
}

}  // namespace

// Presenters nest: the new one becomes current and remembers the one before. The stream is held by
// reference and must outlive the presenter.
ConsolePresenter::ConsolePresenter(std::ostream& out) : out_(out), previous_(CurrentPresenter()) {
    CurrentPresenter() = this;
    sceneLoadedHandler_ = [this](Scene scene, LoadSceneMode mode) {
        Line("scene loaded: " + scene.name() + (mode == LoadSceneMode::Additive ? " (additive)" : ""));
    };
    sceneUnloadedHandler_ = [this](Scene scene) { Line("scene unloaded: " + scene.name()); };
    // The delegates are members because the destructor has to pass the same ones to Remove.
    SceneManager::sceneLoaded().Add(sceneLoadedHandler_);
    SceneManager::sceneUnloaded().Add(sceneUnloadedHandler_);
    audioObserver_ = AudioSystem::AddObserver([this](const AudioEvent& event) {
        if ((event.kind == AudioEventKind::Play || event.kind == AudioEventKind::OneShot) && !event.clipName.empty()) {
            Line("sound: " + event.clipName);
        }
    });
}

// The callbacks capture this, so they have to be unregistered before the object goes away.
ConsolePresenter::~ConsolePresenter() {
    EndProgressLine();
    SceneManager::sceneLoaded().Remove(sceneLoadedHandler_);
    SceneManager::sceneUnloaded().Remove(sceneUnloadedHandler_);
    AudioSystem::RemoveObserver(audioObserver_);
    // With A made before B, destroying B makes A current again. previous_ is a plain pointer, so
    // presenters should go in the reverse order of their creation.
    if (CurrentPresenter() == this) CurrentPresenter() = previous_;
}

ConsolePresenter* ConsolePresenter::Current() { return CurrentPresenter(); }

// Flushes after each line, so a program reading the output through a pipe sees it at once.
void ConsolePresenter::Line(const std::string& text) {
    EndProgressLine();
    out_ << text << '\n' << std::flush;
}

void ConsolePresenter::EndProgressLine() {
    if (!progressLineOpen_) return;
    progressLineOpen_ = false;
    out_ << '\n' << std::flush;
}

void ConsolePresenter::Progress(std::string_view path, int percent) {
    std::string text = "progress " + std::string(path) + ": " + std::to_string(percent) + "%";
    // Going through Line also closes an in-place line left open from before the mode was switched
    // off.
    if (!progressInPlace_) return Line(text);
    // Back to the line's start, the new value, then clear what a longer value left behind.
    out_ << '\r' << text << "\x1b[K" << std::flush;
    // The cursor still stands on this line, so the next Line must break it first. A value for
    // another path overwrites the same line.
    progressLineOpen_ = true;
}

void ConsolePresenter::Report(std::string_view kind, std::string_view text) {
    Line(std::string(kind) + ": " + std::string(text));
}

std::vector<std::string> ConsolePresenter::VisibleTexts(const GameObject& root) {
    std::vector<std::string> texts;
    CollectTexts(*root.transform(), texts);
    return texts;
}

std::string ConsolePresenter::PlainText(std::string_view visible) {
    const std::string shown = Text::StripRichText(visible);
    static const std::vector<std::string_view> tags = {"s",      "u",       "sup",       "sub",      "size",
                                                       "color",  "b",       "i",         "mark",     "alpha",
                                                       "cspace", "voffset", "lowercase", "uppercase"};
    std::string plain;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '<') {
            const size_t end = shown.find('>', i);
            if (end != std::string::npos) {
                // Cuts the tag down to its bare name: "<size=60>" gives "size" and "</sup>" gives
                // "sup".
                std::string_view inside = std::string_view(shown).substr(i + 1, end - i - 1);
                if (inside.starts_with('/')) inside.remove_prefix(1);
                inside = inside.substr(0, inside.find('='));
                if (std::find(tags.begin(), tags.end(), inside) != tags.end()) {
                    // Lands on the '>', and the loop's own increment steps past it.
                    i = end;
                    continue;
                }
            }
        }
        // A '<' that opens no listed tag stays as text and the scan moves on by one character, so
        // a tag right behind it is still found: "<3 <u>x" becomes "<3 x".
        plain += shown[i];
    }
    return plain;
}

// Builds the path from the object upwards, in the form that FindAny takes apart again. Siblings
// with the same name get the same path.
std::string ConsolePresenter::PathOf(const GameObject& object) {
    std::string path = object.name();
    for (Transform* parent = object.transform()->parent(); parent; parent = parent->parent()) {
        path = parent->gameObject()->name() + "/" + path;
    }
    return path;
}

// Example: "Hello  \n  World\n" becomes "Hello World".
std::string ConsolePresenter::OneLine(std::string_view text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            line += text[i];
            continue;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        while (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r' || text[i + 1] == ' ')) ++i;
        // A break at the very start or end of the text adds no space.
        if (!line.empty() && i + 1 < text.size()) line += ' ';
    }
    return line;
}

Selectable* ConsolePresenter::TapControl(const GameObject& object) {
    // A Button wins over a Toggle or Dropdown on the same object and needs no drawn graphic.
    if (auto* button = object.GetComponent<Button>()) return button;
    // A toggle or dropdown takes a finger only where something of it is drawn to be touched: a
    // toggle that only keeps a button's state (no graphic of its own) is the button's part.
    Selectable* control = object.GetComponent<Toggle>();
    if (!control) control = object.GetComponent<Dropdown>();
    if (!control) return nullptr;
    for (const Graphic* graphic : object.GetComponentsInChildren<Graphic>())
        if (graphic->isActiveAndEnabled() && graphic->raycastTarget()) return control;
    return nullptr;
}

void ConsolePresenter::Shown(const PresentedView& view) {
    std::string name = view.title.empty() ? view.gameObject()->name() : view.title;
    std::string line = view.kind + " shown: " + name;
    if (view.kind == "dialog") {
        // A text ending in a colon is joined by a space alone, so "Score:" and "10" read "Score:
        // 10" without a doubled colon.
        for (const std::string& text : VisibleTexts(*view.gameObject()))
            line += (line.back() == ':' ? " " : ": ") + OneLine(text);
        // What a player can press, and the command that presses it.
        for (Selectable* control : view.gameObject()->GetComponentsInChildren<Selectable>()) {
            // Lists a control only if a tap on its object would press that very control. A Toggle
            // beside a Button on one object is dropped, as are selectables that TapControl doesn't
            // return.
            if (!control->isActiveAndEnabled() || TapControl(*control->gameObject()) != control) continue;
            std::vector<std::string> label = VisibleTexts(*control->gameObject());
            // Adds for example " | [OK] tap Menu/Ask/Confirm"; a control without visible text is
            // labelled with its object's name.
            line += " | [" + (label.empty() ? control->gameObject()->name() : OneLine(label.front())) + "] tap " +
                    PathOf(*control->gameObject());
        }
    }
    Line(line);
}

void ConsolePresenter::Hidden(const PresentedView& view) {
    Line(view.kind + " hidden: " + (view.title.empty() ? view.gameObject()->name() : view.title));
}

void ConsolePresenter::Dump(const GameObject& object, int depth) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += object.name();
    // Tests the object's own flag, so a child that is off merely because its parent is off carries
    // no mark.
    if (!object.activeSelf()) line += " (inactive)";
    std::vector<std::string> parts;
    for (Component* component : object.GetComponents<Component>()) {
        std::string part = ComponentName(*component);
        if (auto* text = dynamic_cast<Text*>(component)) part += " \"" + text->visibleText() + "\"";
        if (auto* image = dynamic_cast<Image*>(component); image && image->sprite())
            part += " (sprite " + image->sprite()->name + ")";
        parts.push_back(std::move(part));
    }
    if (!parts.empty()) {
        line += " [";
        for (size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
        line += "]";
    }
    Line(line);
    const Transform& transform = *object.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i) Dump(*transform.GetChild(i)->gameObject(), depth + 1);
}

namespace {

// A touch on an object outside the UI that carries an enabled collider.
bool TapCollider(GameObject& target) {
    // False tells the caller to try the event system instead, which is the way for objects with a
    // RectTransform.
    if (!target.activeInHierarchy() || dynamic_cast<RectTransform*>(target.transform())) return false;
    const Collider* collider = target.GetComponent<Collider>();
    if (!collider || !collider->enabled()) return false;
    const Ref<GameObject> alive(&target);
    for (const char* message : {"OnMouseDown", "OnMouseUpAsButton", "OnMouseUp"}) {
        // A handler may destroy the target, so the reference is checked before each message.
        if (!alive) break;
        target.SendMessage(message, SendMessageOptions::DontRequireReceiver);
    }
    // True even if no component handles the messages, so a tap on such an object is not reported
    // as untaken.
    return true;
}

}  // namespace

// Only quit returns false; a bad argument or unknown command prints a line and the session goes
// on.
bool ConsolePresenter::Execute(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return true;
    size_t space = line.find(' ');
    std::string_view command = line.substr(0, space);
    // Everything after the first space is one argument, so names may contain spaces: "tap Main
    // Menu/Play" looks for "Main Menu/Play".
    std::string_view argument = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space + 1));

    if (command == "quit") return false;
    if (command == "tap") {
        GameObject* target = GameObject::Find(argument);
        if (!target) {
            Line("tap " + std::string(argument) + ": no such object");
            return true;
        }
        if (TapCollider(*target)) {
            // A world object with a collider takes the touch itself: down, release over it, up.
        } else if (!EventSystem::Tap(target)) {
            Line("tap " + std::string(argument) + ": nothing took the tap");
        }
        // Runs a frame so that the watchers' LateUpdate can print what the tap changed.
        Engine::Tick();
        return true;
    }
    if (command == "key") {
        // A key by its name, else a named button by its first key.
        std::optional<KeyCode> key = KeyCodeFromName(argument);
        if (!key) {
            const std::vector<KeyCode> keys = Input::ButtonKeys(argument);
            if (!keys.empty()) key = keys.front();
        }
        if (!key) {
            Line("key " + std::string(argument) + ": unknown key");
            return true;
        }
        // Press and release fall in separate frames, so the game gets one full frame with the key
        // held.
        Input::InjectKey(*key, true);
        Engine::Tick();
        Input::InjectKey(*key, false);
        Engine::Tick();
        return true;
    }
    if (command == "wait") {
        double seconds = 0;
        auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), seconds);
        // The whole argument must be a number, so "5s" and an empty argument are refused. The
        // negated comparison also catches NaN, and the upper limit is 24 hours.
        if (error != std::errc() || end != argument.data() + argument.size() || !(seconds >= 0) || seconds > 86400) {
            Line("wait " + std::string(argument) + ": expected seconds");
            return true;
        }
        Engine::RunFor(seconds);
        return true;
    }
    if (command == "dump") {
        if (argument.empty()) {
            for (int32_t i = 0; i < SceneManager::sceneCount(); ++i)
                for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) Dump(*root, 0);
            return true;
        }
        // Uses FindAny because it doesn't check the active state, so hidden objects can be
        // inspected too.
        GameObject* target = FindAny(argument);
        if (!target) {
            Line("dump " + std::string(argument) + ": no such object");
            return true;
        }
        Dump(*target, 0);
        return true;
    }
    Line("unknown command: " + std::string(command) + " (tap PATH, key NAME, wait SECONDS, dump PATH, quit)");
    return true;
}

// Each line read counts, including blank lines, comments and quit itself: "wait 1", "" and "quit"
// give 3.
int ConsolePresenter::Run(std::istream& in) {
    int commands = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++commands;
        if (!Execute(line)) break;
    }
    return commands;
}

// Only marks the view; printing waits for LateUpdate, when its texts have been filled in.
void PresentedView::OnEnable() { pending_ = true; }

void PresentedView::LateUpdate() {
    if (!pending_) return;
    pending_ = false;
    if (ConsolePresenter* presenter = ConsolePresenter::Current()) presenter->Shown(*this);
}

void PresentedView::OnDisable() {
    // Still pending means the view was never announced, so one enabled and disabled before its
    // LateUpdate prints neither line.
    bool wasShown = !pending_;
    pending_ = false;
    if (!wasShown) return;
    if (ConsolePresenter* presenter = ConsolePresenter::Current()) presenter->Hidden(*this);
}

void WatchedLabel::LateUpdate() {
    Text* text = GetComponent<Text>();
    if (!text) return;
    std::string visible = text->visibleText();
    // printed_ makes the first text count as a change even when it is empty, which equals the
    // initial last_.
    if (printed_ && visible == last_) return;
    last_ = visible;
    printed_ = true;
    // The text is already recorded, so without a presenter this change is dropped, not printed
    // later.
    if (ConsolePresenter* presenter = ConsolePresenter::Current()) {
        presenter->Report("label " + ConsolePresenter::PathOf(*gameObject()), visible);
    }
}

// A Slider takes precedence over an Image on the same object.
void WatchedProgress::LateUpdate() {
    float fraction = 0;
    if (Slider* slider = GetComponent<Slider>()) {
        fraction = slider->normalizedValue();
    } else if (Image* image = GetComponent<Image>()) {
        fraction = image->fillAmount();
    } else {
        return;
    }
    // Rounds to the nearest whole percent: 0.424 gives 42 and 0.426 gives 43.
    int percent = static_cast<int>(std::floor(fraction * 100.0f + 0.5f));
    // last_ starts at -1, so a first value of 0% is printed.
    if (percent == last_) return;
    last_ = percent;
    if (ConsolePresenter* presenter = ConsolePresenter::Current()) {
        presenter->Progress(ConsolePresenter::PathOf(*gameObject()), percent);
    }
}

}  // namespace engine

// Makes kind and title available by name. pending_ is left out, since OnEnable sets it anew.
ENGINE_TYPE(engine::PresentedView, "engine.PresentedView") {
    type.Base<engine::Behaviour>()
        .Field("kind", &engine::PresentedView::kind)
        .Field("title", &engine::PresentedView::title);
}
ENGINE_TYPE(engine::WatchedLabel, "engine.WatchedLabel") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(engine::WatchedProgress, "engine.WatchedProgress") { type.Base<engine::Behaviour>(); }
