/*
 * Drives a ConsolePresenter with text commands and engine changes, then compares what it writes
 * with expected lines. The presenters write to out, a string stream held by the fixture, and Lines
 * cuts that text up for comparison. BuildDialog lays out a hidden dialog and a button, so that a
 * tap runs the button's listener, which fills in the body and activates the dialog, and that in
 * turn becomes a printed line. Further tests cover progress drawn in place, scene and sound
 * reports, and the touch messages a tap gives to an object with a collider.
 */
#include "UiTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// getline drops the newline and adds no empty entry after a final one, so "a\nb\n" gives two
// strings and empty output gives an empty vector.
std::vector<std::string> Lines(const std::ostringstream& out) {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ConsolePresenterTest : public enginetest::UiFixture {
protected:
    // An inactive dialog with a title and a body, and a button that shows it.
    void BuildDialog() {
        RectTransform* dialog = Place("UpdateDialog", root(), {0, 0}, {400, 300});
        // The kind is the first word of the printed line, as in "dialog shown: UpdateDialog".
        dialog->gameObject()->AddComponent<PresentedView>()->kind = "dialog";
        // The title carries markup on purpose: the tests expect plain "Update" both in the shown
        // line and in a dump.
        PlaceWith<Text>("Title", dialog, {0, 100}, {300, 50})->SetText("<b>Update</b>");
        body = PlaceWith<Text>("Body", dialog, {0, 0}, {300, 100});
        dialog->gameObject()->SetActive(false);
        dialogObject = dialog->gameObject();

        RectTransform* open = Place("Open", root(), {0, -250}, {100, 50});
        open->gameObject()->AddComponent<Image>();
        // The body is filled before the dialog is activated, so the new text is already there
        // however early the presenter reads it.
        open->gameObject()->AddComponent<Button>()->onClick().AddListener([this] {
            body->SetText("A new version is ready");
            dialogObject->SetActive(true);
        });
    }

    std::ostringstream out;
    // Both pointers stay null until BuildDialog runs, so a test that uses them must call it first.
    Text* body = nullptr;
    GameObject* dialogObject = nullptr;
};

TEST_F(ConsolePresenterTest, PrintsADialogWithItsTextsWhenShownAndWhenHidden) {
    ConsolePresenter presenter(out);
    BuildDialog();
    Engine::Tick();
    EXPECT_TRUE(out.str().empty()) << "an inactive dialog is not shown";

    EXPECT_TRUE(presenter.Execute("tap Canvas/Open"));
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"dialog shown: UpdateDialog: Update: A new version is ready"}));

    // Neither a Tick nor a command runs between this and the check, so the hidden line has to be
    // written during SetActive itself.
    dialogObject->SetActive(false);
    EXPECT_EQ(Lines(out).back(), "dialog hidden: UpdateDialog");
}

TEST_F(ConsolePresenterTest, CommandsDriveTheEngineAndReportMistakes) {
    ConsolePresenter presenter(out);
    BuildDialog();
    Text* label = PlaceWith<Text>("Credit", root(), {300, 250}, {100, 30});
    label->gameObject()->AddComponent<WatchedLabel>();
    label->SetText("100");
    auto* slider = PlaceWith<Slider>("Progress", root(), {0, 250}, {200, 20});
    slider->gameObject()->AddComponent<WatchedProgress>();
    // Added after BuildDialog, so the dump lists the image last among the dialog's components,
    // with its sprite's name.
    dialogObject->AddComponent<Image>()->SetSprite(Sprite::Create(nullptr, "frame"));

    std::istringstream script(
        "wait 0.5\n"
        "tap Canvas/Missing\n"
        "key NoSuchKey\n"
        "wait soon\n"
        "frobnicate\n"
        "dump Canvas/UpdateDialog\n"
        "quit\n"
        "wait 1\n");
    slider->SetValue(0.5f);
    // Seven of the eight script lines count: the mistaken commands and quit itself are included,
    // and the "wait 1" after quit is not.
    EXPECT_EQ(presenter.Run(script), 7) << "commands after quit are not run";
    // The successful "wait 0.5" and quit print nothing. The label and progress lines come first
    // because both values were set before Run. The dump works on an inactive object too, and Body
    // is still empty because nothing tapped Open.
    const std::vector<std::string> expected = {
        "label Canvas/Credit: 100",
        "progress Canvas/Progress: 50%",
        "tap Canvas/Missing: no such object",
        "key NoSuchKey: unknown key",
        "wait soon: expected seconds",
        "unknown command: frobnicate (tap PATH, key NAME, wait SECONDS, dump PATH, quit)",
        "UpdateDialog (inactive) [engine.RectTransform, engine.PresentedView, engine.Image (sprite frame)]",
        "  Title [engine.RectTransform, engine.Text \"Update\"]",
        "  Body [engine.RectTransform, engine.Text \"\"]",
    };
    EXPECT_EQ(Lines(out), expected);
}

TEST_F(ConsolePresenterTest, OnATerminalProgressIsDrawnInPlaceUntilAnotherLineComes) {
    ConsolePresenter presenter(out);
    presenter.SetProgressInPlace(true);
    auto* slider = PlaceWith<Slider>("Progress", root(), {0, 250}, {200, 20});
    slider->gameObject()->AddComponent<WatchedProgress>();
    for (float value : {0.05f, 0.5f, 1.0f}) {
        // One Tick for each value gives each its own redraw, and 0.05 must print as 5%.
        slider->SetValue(value);
        Engine::Tick();
    }
    presenter.Report("stage", "Lobby");
    // Compares the raw text, since the control characters matter here: \r returns to the start of
    // the line and \x1b[K erases what a longer earlier text left behind. The newline that ends the
    // progress line appears just before the next report.
    EXPECT_EQ(out.str(),
              "\rprogress Canvas/Progress: 5%\x1b[K"
              "\rprogress Canvas/Progress: 50%\x1b[K"
              "\rprogress Canvas/Progress: 100%\x1b[K\n"
              "stage: Lobby\n");
}

TEST_F(ConsolePresenterTest, ReportsScenesSoundsAndWhatHigherLayersSay) {
    ConsolePresenter presenter(out);
    // The builder has to be registered under the name before LoadScene asks for it.
    SceneManager::RegisterBuilder("Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
    SceneManager::LoadScene("Lobby");
    Engine::Tick();
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("coin", 44100, 2, 44100));
    source->Play();
    presenter.Report("stage", "Lobby");
    const std::vector<std::string> lines = Lines(out);
    // Ends the test on too little output, because back() on an empty vector is undefined.
    ASSERT_GE(lines.size(), 3u);
    // Searched for rather than compared by position, so other lines may stand between the reports.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "scene loaded: Lobby"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound: coin"), lines.end());
    EXPECT_EQ(lines.back(), "stage: Lobby");
}

}  // namespace

namespace {
// A world object's touch handler: keeps the touch messages it got, in order.
class TouchProbe : public Behaviour {
public:
    void OnMouseDown() { got.push_back("down"); }
    void OnMouseUpAsButton() { got.push_back("up as button"); }
    void OnMouseUp() { got.push_back("up"); }
    std::vector<std::string> got;
};
}  // namespace

ENGINE_TYPE(TouchProbe, "Tests.TouchProbe") {
    // The test never calls the handlers itself, so whatever lands in got came from the tap.
    type.Base<Behaviour>()
        .Method("OnMouseDown", &TouchProbe::OnMouseDown)
        .Method("OnMouseUpAsButton", &TouchProbe::OnMouseUpAsButton)
        .Method("OnMouseUp", &TouchProbe::OnMouseUp);
}

TEST_F(ConsolePresenterTest, ATapOnAWorldObjectWithAColliderGivesItTheTouchMessagesInOrder) {
    ConsolePresenter presenter(out);
    GameObject* button = GameObject::Create("MeshButton");
    auto* collider = button->AddComponent<Collider>();
    auto* probe = button->AddComponent<TouchProbe>();
    presenter.Execute("tap MeshButton");
    EXPECT_EQ(probe->got, (std::vector<std::string>{"down", "up as button", "up"}));
    // A disabled collider takes no touch, and the tap says so.
    collider->SetEnabled(false);
    presenter.Execute("tap MeshButton");
    // Still the three messages of the first tap: the second one added none.
    EXPECT_EQ(probe->got.size(), 3u);
    EXPECT_NE(out.str().find("tap MeshButton: nothing took the tap"), std::string::npos) << out.str();
    // Done last, because collider and probe are components of this object.
    Object::DestroyImmediate(button);
}
