#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/Delegate.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Prints what a player would see change, one line each, and takes commands:
//   tap PATH      taps the object at PATH (down, up and click through the event system; an
//                 object outside the UI with a collider gets its own touch messages)
//   key NAME      presses and releases a key ("Escape", "Return", "A", ...) or a named
//                 button's first key ("Fire1", ...)
//   wait SECONDS  runs frames for that many seconds of unscaled time
//   dump PATH     prints the subtree at PATH (or every root without a path)
//   quit          ends the session
// What it prints: scene loads, unloads and switches; sounds started; every PresentedView shown or
// hidden (a dialog with its texts); WatchedLabel texts and WatchedProgress values when they
// change; and whatever higher layers Report. One presenter is current at a time.
class ConsolePresenter {
public:
    explicit ConsolePresenter(std::ostream& out);
    ~ConsolePresenter();
    ConsolePresenter(const ConsolePresenter&) = delete;
    ConsolePresenter& operator=(const ConsolePresenter&) = delete;

    static ConsolePresenter* Current();

    // "<kind>: <text>", e.g. Report("stage", "Lobby").
    void Report(std::string_view kind, std::string_view text);
    // A progress value, "progress <path>: <percent>%". On a terminal it is drawn in place, one line
    // that the next value overwrites; otherwise (pipes, tests) a line each.
    void Progress(std::string_view path, int percent);
    void SetProgressInPlace(bool inPlace) { progressInPlace_ = inPlace; }
    // Runs one command line; false once the session should end. Unknown commands are reported.
    bool Execute(std::string_view line);
    // Runs commands from the stream until quit or its end; returns the number of commands run.
    int Run(std::istream& in);

    // The visible texts under an object, in hierarchy order.
    static std::vector<std::string> VisibleTexts(const GameObject& root);
    // What a label reads without its markup: the engine's rich text, then the tags of the text-mesh
    // labels (<s>, <u>, <size=80%>, <sup>), which the plain label keeps as typed. A text-mesh tag
    // styles the text to its end when it is not closed ("5<size=60>x" reads "5x").
    static std::string PlainText(std::string_view visible);
    static std::string PathOf(const GameObject& object);
    // A text as one console line: each line break, with the spaces around it, becomes one space, so
    // that a view's buttons stay on the line of its texts.
    static std::string OneLine(std::string_view text);
    // What a tap on the object presses: its button, or its toggle or dropdown when something of it is
    // drawn to be touched; none for anything else.
    static class Selectable* TapControl(const GameObject& object);

private:
    friend class PresentedView;
    void Shown(const class PresentedView& view);
    void Hidden(const class PresentedView& view);
    void Dump(const GameObject& object, int depth);
    void Line(const std::string& text);
    void EndProgressLine();

    std::ostream& out_;
    bool progressInPlace_ = false;
    bool progressLineOpen_ = false;
    ConsolePresenter* previous_;
    Delegate<void(Scene, LoadSceneMode)> sceneLoadedHandler_;
    Delegate<void(Scene)> sceneUnloadedHandler_;
    int32_t audioObserver_ = 0;
};

// Marks an object a player sees come and go: a dialog, a panel, a stage. The current presenter
// prints it when it becomes active (a dialog with its texts, read at the end of that frame, once
// they are filled in) and when it goes.
class PresentedView : public Behaviour {
public:
    std::string kind = "panel";
    std::string title;  // shown instead of the object's name when set

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool pending_ = false;
};

// Prints the Text on its object whenever it changes.
class WatchedLabel : public Behaviour {
protected:
    void LateUpdate() override;

private:
    std::string last_;
    bool printed_ = false;
};

// Prints the value of the Slider (or the fill of the Image) on its object as a percentage whenever
// the shown whole percentage changes.
class WatchedProgress : public Behaviour {
protected:
    void LateUpdate() override;

private:
    int last_ = -1;
};

}  // namespace engine
