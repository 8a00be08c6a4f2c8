/*
 * Exercises loading of prefab and scene JSON from in-memory bundles and from a resource folder on
 * disk. A fixture component with one field for each kind of value the format carries is registered
 * by name, filled from JSON strings, and compared with the objects that come out. The tests then
 * follow those objects through instantiation, scene loading, Awake and unloading. Failure tests
 * check the exact place named in the message and compare object counts before and after, so a
 * half-built file would show. Loaded bundles and the resource root are global state that the
 * fixture clears after each test.
 */
#include "EngineTestSupport.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Color.h"
#include "engine/tests/TestFolders.h"

#include <fstream>

using namespace engine;

namespace scenefiletest {

// The numbers matter as well as the names, because a file may give either: the list ["Loop", 0]
// reads as Loop, Once.
enum class Mode { Once = 0, Loop = 1, PingPong = 2 };

// A plain record used as a list element. Keys left out of the JSON keep these initial values, so
// {"amount": 50} still has the kind "coins" and {"kind": "gems"} has an empty owner.
struct Prize {
    int32_t amount = 0;
    std::string kind = "coins";
    Ref<GameObject> owner;
};

// A transform subclass, as a UI rectangle is.
class Frame : public Transform {
public:
    // Exists on the subclass alone, so reading it back after a load or a copy proves that the
    // object's transform really is a Frame and was not replaced by a plain Transform.
    Vector2 size;
};

class Marker : public Behaviour {
public:
    // Tells a resolved marker from a default one: the coin prefab sets 7, while an unread field
    // would stay 0.
    int32_t id = 0;
};

// Holds scalars, an enum, vectors, lists, records, object and component references, a text asset
// and prefab references, so that one component covers each conversion the tests need.
class Spinner : public Behaviour {
public:
    float speed = 0;
    std::string label;
    bool loop = false;
    Vector3 offset;
    Color tint;
    Mode mode = Mode::Once;
    std::vector<Mode> modes;
    std::vector<int32_t> steps;
    std::vector<Prize> prizes;
    Ref<GameObject> target;
    Ref<Transform> pivot;
    Ref<Spinner> partner;
    std::vector<Ref<GameObject>> group;
    // A shared pointer, so the component owns a share of the text. The Ref fields around it do not
    // keep their objects alive and test as false once the object is gone.
    std::shared_ptr<TextAsset> note;
    Ref<GameObject> spawn;
    Ref<Marker> spawnMarker;
    // What Awake found, not serialised.
    GameObject* awakeTarget = nullptr;
    Spinner* awakePartner = nullptr;

protected:
    // Takes a snapshot of the two references at the moment Awake runs. If a loader or a copy ran
    // Awake before filling in references, the snapshot would be null even though the fields look
    // right later.
    void Awake() override {
        awakeTarget = target.Get();
        awakePartner = partner.Get();
    }
};

}  // namespace scenefiletest

using scenefiletest::Frame;
using scenefiletest::Marker;
using scenefiletest::Mode;
using scenefiletest::Prize;
using scenefiletest::Spinner;

// These pairs have to agree with the enum's values. The names are what files may write, and they
// are listed in the message for an unknown name.
ENGINE_ENUM(scenefiletest::Mode, "Fixture.Mode", {{0, "Once"}, {1, "Loop"}, {2, "PingPong"}});
// The strings are the keys a file uses under "fields", and "Fixture.Spinner" is its "type", so
// renaming one here breaks the JSON below and the expected messages. The two awake pointers are
// left out, which means a file cannot set them.
ENGINE_TYPE(scenefiletest::Spinner, "Fixture.Spinner") {
    type.Base<Behaviour>()
        .Field("speed", &Spinner::speed)
        .Field("label", &Spinner::label)
        .Field("loop", &Spinner::loop)
        .Field("offset", &Spinner::offset)
        .Field("tint", &Spinner::tint)
        .Field("mode", &Spinner::mode)
        .Field("modes", &Spinner::modes)
        .Field("steps", &Spinner::steps)
        .Field("prizes", &Spinner::prizes)
        .Field("target", &Spinner::target)
        .Field("pivot", &Spinner::pivot)
        .Field("partner", &Spinner::partner)
        .Field("group", &Spinner::group)
        .Field("note", &Spinner::note)
        .Field("spawn", &Spinner::spawn)
        .Field("spawnMarker", &Spinner::spawnMarker);
}
ENGINE_TYPE(scenefiletest::Marker, "Fixture.Marker") { type.Base<Behaviour>().Field("id", &Marker::id); }
// Deriving from Transform makes this component entry supply the object's one transform. A second
// such entry on the same object is refused.
ENGINE_TYPE(scenefiletest::Frame, "Fixture.Frame") { type.Base<Transform>().Field("size", &Frame::size); }
// Has no base, since a Prize is a value inside a list and not a component. Its type name still
// appears in messages, as in "Fixture.Prize has no field".
ENGINE_TYPE(scenefiletest::Prize, "Fixture.Prize") {
    type.Field("amount", &Prize::amount).Field("kind", &Prize::kind).Field("owner", &Prize::owner);
}
// The bool exists to run the registration during static initialisation, which makes Prize usable
// as a field value, and so as the element of Spinner's prizes list.
[[maybe_unused]] static const bool kPrizeRecord = [] {
    ValueConverters::RegisterRecord<Prize>();
    return true;
}();

namespace {

// Reference paths start with the root's own name, as in "Panel/Body/Icon". The root's component
// names objects that appear later in the text, so references can be resolved only after the whole
// tree exists. Assets are named both with a bundle ("ui:Coin") and without one ("Coin"), and the
// two tints use the two colour forms.
constexpr const char* kPanel = R"({"root": {"name": "Panel", "tag": "UI", "layer": 5,
  "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]},
  "components": [{"type": "Fixture.Spinner", "fields": {
      "speed": 2.5, "label": "spin", "loop": true, "offset": [0.5, -1, 4], "tint": "#FF800040",
      "mode": "PingPong", "modes": ["Loop", 0], "steps": [3, 1, 2],
      "prizes": [{"amount": 50, "owner": {"ref": "Panel/Body"}}, {"kind": "gems"}],
      "target": {"ref": "Panel/Body/Icon"}, "pivot": {"ref": "Panel/Body"},
      "partner": {"ref": "Panel/Body/Icon", "component": "Fixture.Spinner"},
      "group": [{"ref": "Panel"}, null, {"ref": "Panel/Body"}],
      "note": {"asset": "ui:Note"}, "spawn": {"asset": "Coin"},
      "spawnMarker": {"asset": "ui:Coin", "component": "Fixture.Marker"}}}],
  "children": [{"name": "Body", "active": false, "transform": {"localPosition": [5, 0, 0]},
                "components": [{"type": "Fixture.Frame", "fields": {"size": [3, 4]}}], "children": [
      {"name": "Icon", "components": [{"type": "Fixture.Spinner", "enabled": false,
                                       "fields": {"tint": [0.25, 0.5, 1], "target": {"ref": "Panel"}}}]}]}]}})";

// The target of the panel's spawn and spawnMarker, one referring to the object and the other to
// its Marker component.
constexpr const char* kCoin =
    R"({"root": {"name": "Coin", "components": [{"type": "Fixture.Marker", "fields": {"id": 7}}]}})";

// World is listed before Hero but refers to Hero and to its child Hand, so building and waking
// objects strictly in file order would leave World's Awake with null references.
constexpr const char* kLevel = R"({"objects": [
  {"name": "World", "components": [{"type": "Fixture.Spinner", "fields": {"target": {"ref": "Hero/Hand"},
                                                                          "partner": {"ref": "Hero"}}}]},
  {"name": "Hero", "components": [{"type": "Fixture.Spinner"}], "children": [{"name": "Hand"}]}]})";

class SceneFileTest : public enginetest::EngineFixture {
protected:
    // Without this, bundles such as "levels" or "ui" from one test could answer a lookup by name
    // in the next. The base class tears down last, after the bundles and the resource root have
    // been let go.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        Resources::SetRoot({});
        EngineFixture::TearDown();
    }

    // Assets are asked for by the file name without folder or extension, so "Panel" finds
    // assets/ui/Panel.prefab. The Broken prefab has text where its layer needs an integer. The
    // bundle still loads with it inside, because the error appears when that asset is requested.
    static std::shared_ptr<AssetBundle> UiBundle() {
        return AssetBundle::LoadFromMemory(
            BundleWriter("ui")
                .AddAsset("assets/ui/Panel.prefab", "GameObject", "panel.prefab.json", std::string(kPanel))
                .AddAsset("assets/ui/Coin.prefab", "GameObject", "coin.prefab.json", std::string(kCoin))
                .AddAsset("assets/texts/Note.txt", "TextAsset", "note.txt", std::string("hello"))
                .AddAsset("assets/ui/Broken.prefab", "GameObject", "broken.prefab.json",
                          std::string(R"({"root": {"name": "B", "layer": "UI"}})"))
                .Build());
    }

    // Counts the objects the world holds. Comparing it before and after a refused file reveals
    // objects that were created and then left behind.
    static size_t ObjectCount() { return detail::World::Get().gameObjects.size(); }
};

// Follows one prefab from template to copy to unloading: first each value read from kPanel, then
// the copy's remapped references, then how long the templates live.
TEST_F(SceneFileTest, APrefabFromABundleLoadsAsATemplateAndInstantiatesWithItsReferencesRemapped) {
    auto bundle = UiBundle();
    std::shared_ptr<GameObject> panel = bundle->LoadAsset<GameObject>("Panel");
    // Loading the panel has already needed the coin for its spawn field. This request must yield
    // that same template, which the pointer comparison on spawn checks further down.
    std::shared_ptr<GameObject> coin = bundle->LoadAsset<GameObject>("Coin");
    ASSERT_TRUE(panel && coin);

    // The template: outside every scene, never awake.
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(panel->scene().IsValid());
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(panel->tag(), "UI");
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(panel->transform()->localScale(), Vector3(2, 2, 2));
    GameObject* body = panel->transform()->Find("Body")->gameObject();
    GameObject* icon = panel->transform()->Find("Body/Icon")->gameObject();
    EXPECT_FALSE(body->activeSelf());
    // The Frame entry and the "transform" key describe the same component, so this one object must
    // carry both the size [3, 4] and the position [5, 0, 0].
    auto* frame = dynamic_cast<Frame*>(body->transform());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size, Vector2(3, 4));
    EXPECT_EQ(frame->localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(icon->transform()->parent(), frame);

    auto* spinner = panel->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->label, "spin");
    EXPECT_TRUE(spinner->loop);
    EXPECT_EQ(spinner->offset, Vector3(0.5f, -1, 4));
    // "#FF800040" is read as the byte pairs FF, 80, 00, 40, that is 255, 128, 0, 64, each divided
    // by 255. The last pair is the alpha.
    EXPECT_EQ(spinner->tint, Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    EXPECT_EQ(spinner->mode, Mode::PingPong);
    EXPECT_EQ(spinner->modes, (std::vector<Mode>{Mode::Loop, Mode::Once}));
    EXPECT_EQ(spinner->steps, (std::vector<int32_t>{3, 1, 2}));
    ASSERT_EQ(spinner->prizes.size(), 2u);
    EXPECT_EQ(spinner->prizes[0].amount, 50);
    // The first prize gives no kind, so the member's initial value has to survive the read.
    EXPECT_EQ(spinner->prizes[0].kind, "coins");
    EXPECT_EQ(spinner->prizes[0].owner.Get(), body);
    EXPECT_EQ(spinner->prizes[1].kind, "gems");
    EXPECT_FALSE(spinner->prizes[1].owner);
    EXPECT_EQ(spinner->target.Get(), icon);
    EXPECT_EQ(spinner->pivot.Get(), body->transform());
    EXPECT_EQ(spinner->partner.Get(), icon->GetComponent<Spinner>());
    ASSERT_EQ(spinner->group.size(), 3u);
    EXPECT_EQ(spinner->group[0].Get(), panel.get());
    // A null in the list keeps its slot. Dropping it would move Body from index 2 to index 1.
    EXPECT_FALSE(spinner->group[1]);
    EXPECT_EQ(spinner->group[2].Get(), body);
    ASSERT_TRUE(spinner->note);
    EXPECT_EQ(spinner->note->text(), "hello");
    EXPECT_EQ(spinner->spawn.Get(), coin.get());
    EXPECT_EQ(spinner->spawnMarker.Get(), coin->GetComponent<Marker>());
    EXPECT_EQ(spinner->spawnMarker->id, 7);
    // The target field is set, yet the snapshot is null, which shows that Awake has not run on the
    // template.
    EXPECT_EQ(spinner->awakeTarget, nullptr);
    auto* iconSpinner = icon->GetComponent<Spinner>();
    EXPECT_FALSE(iconSpinner->enabled());
    // Three numbers give red, green and blue, and alpha becomes 1.
    EXPECT_EQ(iconSpinner->tint, Color(0.25f, 0.5f, 1, 1));
    EXPECT_EQ(iconSpinner->target.Get(), panel.get());

    // The template is inactive in the hierarchy, but the copy joins the running world and is
    // active at once.
    GameObject* copy = Object::Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    GameObject* copyBody = copy->transform()->Find("Body")->gameObject();
    GameObject* copyIcon = copy->transform()->Find("Body/Icon")->gameObject();
    auto* copied = copy->GetComponent<Spinner>();
    // References to objects inside the panel must now point at their counterparts in the copy. If
    // they were copied as they stand, a change made through the copy would reach the template.
    EXPECT_EQ(copied->target.Get(), copyIcon);
    EXPECT_EQ(copied->pivot.Get(), copyBody->transform());
    ASSERT_NE(dynamic_cast<Frame*>(copyBody->transform()), nullptr);
    EXPECT_EQ(dynamic_cast<Frame*>(copyBody->transform())->size, Vector2(3, 4));
    EXPECT_EQ(copied->partner.Get(), copyIcon->GetComponent<Spinner>());
    EXPECT_EQ(copied->group[0].Get(), copy);
    EXPECT_EQ(copied->group[2].Get(), copyBody);
    EXPECT_EQ(copyIcon->GetComponent<Spinner>()->target.Get(), copy);
    EXPECT_EQ(copied->spawn.Get(), coin.get());  // outside the copy: kept
    // Compares pointers: the copy shares the text asset and does not duplicate it.
    EXPECT_EQ(copied->note, spinner->note);
    // Awake ran after every reference was in place.
    EXPECT_EQ(copied->awakeTarget, copyIcon);
    EXPECT_EQ(copied->awakePartner, copyIcon->GetComponent<Spinner>());

    // A template lives while anything holds it: the panel's file keeps the coin it names.
    Ref<GameObject> coinTemplate = coin.get();
    // These two Refs watch the templates without holding them, so they show when each one is
    // destroyed.
    Ref<GameObject> panelTemplate = panel.get();
    coin.reset();
    // With the test's own coin handle gone and the bundle unloaded, what still holds the coin is
    // the panel, through the spawn reference in its file.
    bundle->Unload(true);
    EXPECT_TRUE(coinTemplate);
    // Dropping the last handle to the panel ends its template, and with it the coin that the panel
    // kept alive.
    panel.reset();
    EXPECT_FALSE(panelTemplate);
    EXPECT_FALSE(coinTemplate);
    // The live copy does not extend the coin's life, so its spawn turns null. References within
    // the copy itself are unaffected.
    EXPECT_FALSE(copied->spawn);
    EXPECT_EQ(copied->target.Get(), copyIcon);
}

// Loads one scene from a bundle, adds a second to it, then replaces both with a scene from the
// resource folder, using nothing but scene names.
TEST_F(SceneFileTest, SceneFilesLoadByNameFromBundlesAndResourcesSingleAndAdditive) {
    auto levels = AssetBundle::LoadFromMemory(
        BundleWriter("levels")
            .AddScene("assets/scenes/Level.unity", "level.scene.json", kLevel)
            .AddScene("assets/scenes/Hud.unity", "hud.scene.json", R"({"objects": [{"name": "Hud"}]})")
            .Build());
    auto folder = engine::testing::FreshFolder("scenefile");
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "texts");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before the resource root is set and read.
    std::ofstream(folder / "texts" / "hello.txt") << "hi";
    std::ofstream(folder / "scenes" / "Menu.scene.json") << R"({"objects": [{"name": "MenuRoot", "tag": "Menu",
        "components": [{"type": "Fixture.Spinner", "fields": {"note": {"resource": "texts/hello"}}}]}]})";
    Resources::SetRoot(folder);
    // Both sources are asked by bare name: Level is in the bundle and Menu is
    // scenes/Menu.scene.json under the root. Asking does not need the scene to be loaded.
    EXPECT_TRUE(SceneManager::CanLoad("Level"));
    EXPECT_TRUE(SceneManager::CanLoad("Menu"));
    EXPECT_FALSE(SceneManager::CanLoad("Nowhere"));

    SceneManager::LoadScene("Level");
    // The load is requested by the call above and is looked at after a tick. The asynchronous load
    // further down shows the same step, being unfinished before its tick and done after it.
    Engine::Tick();
    Scene level = SceneManager::GetActiveScene();
    EXPECT_EQ(level.name(), "Level");
    // World and Hero are the roots. Hand is Hero's child and is not counted.
    ASSERT_EQ(level.rootCount(), 2);
    GameObject* world = GameObject::Find("World");
    GameObject* hand = GameObject::Find("Hero/Hand");
    ASSERT_TRUE(world && hand);
    auto* spinner = world->GetComponent<Spinner>();
    EXPECT_EQ(spinner->target.Get(), hand);
    // Hero comes after World in the file, so this holds only if the references were filled in
    // before World's Awake ran.
    EXPECT_EQ(spinner->awakeTarget, hand);
    EXPECT_EQ(spinner->awakePartner, GameObject::Find("Hero")->GetComponent<Spinner>());

    auto hud = SceneManager::LoadSceneAsync("Hud", LoadSceneMode::Additive);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->isDone());
    Engine::Tick();
    EXPECT_TRUE(hud->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("Hud")->scene().name(), "Hud");
    // An additive load leaves the active scene as it was, even though there are now two.
    EXPECT_EQ(SceneManager::GetActiveScene(), level);

    // Without a mode the load replaces what is there, taking the scene count from 2 to 1 and
    // removing Level's World object.
    SceneManager::LoadScene("Menu");
    Engine::Tick();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("World"), nullptr);
    GameObject* menu = GameObject::FindWithTag("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "MenuRoot");
    ASSERT_TRUE(menu->GetComponent<Spinner>()->note);
    EXPECT_EQ(menu->GetComponent<Spinner>()->note->text(), "hi");
}

// Bundles of different folders may share a name (a game's own and its icon's): an asset named by
// that name is found in whichever of them holds it, loaded first or last.
TEST_F(SceneFileTest, AnAssetIsFoundInTheBundleThatHoldsItAmongBundlesOfTheSameName) {
    // Loaded first and lacking "Note", so a search that stopped at the first bundle called "game"
    // would fail.
    auto icon = AssetBundle::LoadFromMemory(
        BundleWriter("game").AddAsset("assets/texts/Other.txt", "TextAsset", "other.txt", std::string("icon")).Build());
    auto game = AssetBundle::LoadFromMemory(
        BundleWriter("game")
            .AddAsset("assets/texts/Note.txt", "TextAsset", "note.txt", std::string("the game's"))
            .AddScene("assets/scenes/Play.unity", "play.scene.json",
                      R"({"objects": [{"name": "Table", "components": [{"type": "Fixture.Spinner",
                          "fields": {"note": {"asset": "Note"}}}]}]})")
            .Build());
    SceneManager::LoadScene("Play");
    Engine::Tick();
    GameObject* table = GameObject::Find("Table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->GetComponent<Spinner>()->note);
    EXPECT_EQ(table->GetComponent<Spinner>()->note->text(), "the game's");
}

// Every game's bundle names its entry scene alike: a scene is built from the newest loaded bundle
// that holds it, the one its loader has just loaded, whatever bundle loaded before stays loaded.
TEST_F(SceneFileTest, ASceneOfANameSeveralBundlesHoldComesFromTheNewestOfThem) {
    // Gives each bundle the same scene path but a different root object, so the object found after
    // loading tells which bundle supplied the scene.
    auto entry = [](const char* root) {
        return AssetBundle::LoadFromMemory(BundleWriter(root)
                                               .AddScene("assets/scenes/Entry.unity", "entry.scene.json",
                                                         std::string(R"({"objects": [{"name": ")") + root + R"("}]})")
                                               .Build());
    };
    auto older = entry("Older");
    auto newer = entry("Newer");
    SceneManager::LoadScene("Entry");
    Engine::Tick();
    EXPECT_NE(GameObject::Find("Newer"), nullptr);
    EXPECT_EQ(GameObject::Find("Older"), nullptr);

    // Once the newest holder is gone, the same name must fall back to the older bundle, which
    // stayed loaded throughout.
    newer->Unload(true);
    SceneManager::LoadScene("Entry");
    Engine::Tick();
    EXPECT_NE(GameObject::Find("Older"), nullptr);
}
// A scene places a prefab of the built-in resources as it places one of a bundle.
TEST_F(SceneFileTest, AScenePlacesAPrefabOfTheBuiltInResources) {
    auto folder = engine::testing::FreshFolder("scenefile-resource-prefab");
    std::filesystem::create_directories(folder / "prefabs" / "Bars");
    std::ofstream(folder / "prefabs" / "Bars" / "Bar.json") << R"({"root": {"name": "Bar",
        "components": [{"type": "Fixture.Spinner", "fields": {"target": {"ref": "Bar/Home"}}}],
        "children": [{"name": "Home"}]}})";
    Resources::SetRoot(folder);
    // The instance is renamed from Bar to TopBar. The scene reaches into it by the new name,
    // "Canvas/TopBar/Home", while the prefab's own reference still says "Bar/Home". Both must end
    // at the same Home object.
    SceneFile scene = SceneFile::ParseScene(R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Fixture.Spinner", "fields": {"target": {"ref": "Canvas/TopBar/Home"}}}],
        "children": [{"prefab": {"resource": "prefabs/Bars/Bar"}, "name": "TopBar", "transform": {"localPosition": [0, 300, 0]}}]}]})",
                                            "resources/scenes/Hall.scene.json", "");
    // Parsing reads and checks the text, and Build creates the objects. They can be found straight
    // away, without a tick.
    scene.Build();
    GameObject* bar = GameObject::Find("Canvas/TopBar");
    GameObject* home = GameObject::Find("Canvas/TopBar/Home");
    ASSERT_TRUE(bar && home);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 300, 0));
    EXPECT_EQ(bar->GetComponent<Spinner>()->target.Get(), home);
    EXPECT_EQ(GameObject::Find("Canvas")->GetComponent<Spinner>()->target.Get(), home);

    const size_t before = ObjectCount();
    // The second entry names both a resource and an asset for one prefab, which is refused. The
    // text on the right has to occur somewhere in the message.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"objects": [{"prefab": {"resource": "prefabs/Bars/None"}}]})",
         "no built-in resource \"prefabs/Bars/None\""},
        {R"({"objects": [{"prefab": {"resource": "prefabs/Bars/Bar", "asset": "x"}}]})", "asset"},
    };
    for (const auto& [text, reason] : refused) {
        SCOPED_TRACE(text);
        try {
            // Build is not called here, so the error must come from parsing alone. Reaching the
            // next line means that the text was accepted.
            SceneFile::ParseScene(text, "resources/scenes/Bad.scene.json", "");
            ADD_FAILURE() << "accepted";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(ObjectCount(), before);
}

// Covers the two entry points that report a bad file through the log: an asynchronous scene load,
// which still completes, and LoadAsset, which returns null.
TEST_F(SceneFileTest, AMalformedSceneChangesNothingAndItsOperationStillCompletes) {
    auto levels = AssetBundle::LoadFromMemory(
        BundleWriter("levels")
            .AddScene("assets/scenes/Level.unity", "level.scene.json", kLevel)
            .AddScene(
                "assets/scenes/Broken.unity", "broken.scene.json",
                R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Fixture.Spinner", "fields": {"sped": 1}}]}]})")
            .Build());
    SceneManager::LoadScene("Level");
    Engine::Tick();
    // Taken once Level is in place, so any loss from Level as well as any leftover from the broken
    // scene would change it.
    const size_t objects = ObjectCount();

    LogCapture log;
    // This load would replace Level if it succeeded. Level must survive, so the new file has to be
    // checked before the current scene is given up.
    auto broken = SceneManager::LoadSceneAsync("Broken");
    ASSERT_NE(broken, nullptr);
    Engine::Tick();
    EXPECT_TRUE(broken->isDone());
    // Object "A" is valid and the fault is in the second object, hence objects[1]. The message
    // starts with the bundle and scene name, followed by the path to the offending key.
    EXPECT_TRUE(log.Contains(
        "levels:Broken: objects[1].components[0].fields.sped: Fixture.Spinner has no field \"sped\"", LogLevel::Error));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(ObjectCount(), objects);

    // A malformed prefab in a bundle loads as nothing, with the reason logged.
    auto ui = UiBundle();
    EXPECT_EQ(ui->LoadAsset<GameObject>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("ui:assets/ui/Broken.prefab: root.layer: expected an integer", LogLevel::Error));
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(SceneFileTest, PrefabChainsThatLoopOrNestTooDeepAreRefusedWithTheirNames) {
    // Prefab i holds a Spinner whose spawn is prefab i + 1 (or `last` for the final one).
    auto chainBundle = [](const std::string& bundleName, int count, const std::string& last) {
        BundleWriter writer(bundleName);
        for (int i = 0; i < count; ++i) {
            // With a count of 3 and "p0" as the last, the links are p0 to p1, p1 to p2 and p2 back
            // to p0. An empty last writes null and ends the chain.
            std::string next = i + 1 < count ? "p" + std::to_string(i + 1) : last;
            std::string spawn = next.empty() ? "null" : R"({"asset": ")" + next + R"("})";
            writer.AddAsset(
                "p" + std::to_string(i), "GameObject", "p" + std::to_string(i) + ".prefab.json",
                R"({"root": {"name": "P", "components": [{"type": "Fixture.Spinner", "fields": {"spawn": )" + spawn +
                    "}}]}}");
        }
        return AssetBundle::LoadFromMemory(writer.Build());
    };
    struct Case {
        const char* what;
        int count;
        std::string last;
        bool loads;
        std::string logged;
    };
    // 64 prefabs in a row still load and 3000 do not. For the long chain the expected text stops
    // after the first three names, since it is searched for within the logged line.
    const std::vector<Case> cases = {
        {"a chain of 64", 64, "", true, ""},
        {"a chain of 3000", 3000, "", false,
         "prefabs nest deeper than 64 levels: chain:p0 -> chain:p1 -> chain:p2 -> "},
        {"a loop of three", 3, "p0", false,
         "chain:p0: the prefab refers to itself: chain:p0 -> chain:p1 -> chain:p2 -> chain:p0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bundle = chainBundle("chain", c.count, c.last);
        LogCapture log;
        // Requesting p0 is enough to walk the chain, because loading a prefab also loads the one
        // its spawn names.
        EXPECT_EQ(bool(bundle->LoadAsset<GameObject>("p0")), c.loads);
        if (!c.loads) {
            EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        }
        // Every case builds a bundle called "chain" that contains a "p0", so each must go before
        // the next is built.
        bundle->Unload(true);
    }
}

// A table of bad prefab texts, each with the start of the message it must give: the file name,
// then the path to the faulty place, then the reason.
TEST_F(SceneFileTest, MalformedFilesNameTheFileAndThePlaceAndCreateNothing) {
    // Must stay loaded for the "ui:Missing" case, which is meant to fail on the asset and not on
    // an unknown bundle.
    auto ui = UiBundle();
    // Wraps the given fields in an otherwise valid prefab. Child B carries no components, which is
    // what makes the reference to a Spinner on "A/B" fail.
    auto withSpinner = [](const std::string& fields) {
        return R"({"root": {"name": "A", "children": [{"name": "B"}], "components": [{"type": "Fixture.Spinner", "fields": )" +
               fields + "}]}}";
    };
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Positions can be checked by counting: in the bad JSON the brace after the trailing comma is
    // the 23rd character, so column 23. The text in the NUL cases is 23 characters long, so a byte
    // appended to it sits at offset 23. That byte is added to a std::string because a plain C
    // string would end there.
    const std::vector<Case> cases = {
        {"bad JSON", R"({"root": {"name": "A",}})", "bad.prefab: parse error at line 1, column 23"},
        {"not an object file", R"({"objects": []})", "bad.prefab: objects: unknown key"},
        {"missing name", R"({"root": {"children": []}})", "bad.prefab: root: missing \"name\""},
        {"unknown type",
         R"({"root": {"name": "A", "children": [{"name": "B", "components": [{"type": "Fixture.Nope"}]}]}})",
         "bad.prefab: root.children[0].components[0].type: unknown type \"Fixture.Nope\""},
        {"not a component", R"({"root": {"name": "A", "components": [{"type": "engine.GameObject"}]}})",
         "bad.prefab: root.components[0].type: \"engine.GameObject\" is not a component that can be added"},
        {"unknown field", withSpinner(R"({"sped": 1})"),
         "bad.prefab: root.components[0].fields.sped: Fixture.Spinner has no field \"sped\""},
        {"wrong value type", withSpinner(R"({"speed": "fast"})"),
         "bad.prefab: root.components[0].fields.speed: expected a number"},
        {"short vector", withSpinner(R"({"offset": [1, 2]})"),
         "bad.prefab: root.components[0].fields.offset: expected an array of 3 numbers"},
        {"bad list item", withSpinner(R"({"steps": [1, 2.5]})"),
         "bad.prefab: root.components[0].fields.steps[1]: expected an integer from -2147483648 to 2147483647"},
        {"unknown enum name", withSpinner(R"({"mode": "Sideways"})"),
         "bad.prefab: root.components[0].fields.mode: \"Sideways\" is not a value of Fixture.Mode (Once, Loop, "
         "PingPong)"},
        {"unknown record field", withSpinner(R"({"prizes": [{"amount": 1, "colour": 2}]})"),
         "bad.prefab: root.components[0].fields.prizes[0].colour: Fixture.Prize has no field \"colour\""},
        {"two transforms",
         R"({"root": {"name": "A", "components": [{"type": "Fixture.Frame"}, {"type": "Fixture.Frame"}]}})",
         "bad.prefab: root.components[1].type: an object has one transform"},
        {"bad colour", withSpinner(R"({"tint": "#12345"})"),
         "bad.prefab: root.components[0].fields.tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"unresolvable ref path", withSpinner(R"({"target": {"ref": "A/Missing"}})"),
         "bad.prefab: root.components[0].fields.target: no object at \"A/Missing\" in this file"},
        {"ref to a missing component", withSpinner(R"({"partner": {"ref": "A/B"}})"),
         "bad.prefab: root.components[0].fields.partner: \"A/B\" has no Fixture.Spinner"},
        {"ref of the wrong shape", withSpinner(R"({"target": "A/B"})"),
         "bad.prefab: root.components[0].fields.target: expected {\"ref\": \"Path/From/Top\"}"},
        {"missing asset", withSpinner(R"({"note": {"asset": "ui:Missing"}})"),
         "bad.prefab: root.components[0].fields.note.asset: bundle \"ui\" has no TextAsset asset \"Missing\" that "
         "loads"},
        {"unknown bundle", withSpinner(R"({"note": {"asset": "gone:Note"}})"),
         "bad.prefab: root.components[0].fields.note.asset: no loaded bundle is named \"gone\""},
        {"asset without a bundle", withSpinner(R"({"note": {"asset": "Note"}})"),
         "bad.prefab: root.components[0].fields.note.asset: name the bundle: \"bundle:Note\""},
        {"missing resource", withSpinner(R"({"note": {"resource": "texts/none"}})"),
         "bad.prefab: root.components[0].fields.note.resource: no built-in resource \"texts/none\""},
        {"text after a NUL byte", std::string(R"({"root": {"name": "A"}})") + '\0' + "trailing",
         "bad.prefab: a NUL byte at offset 23"},
        {"a NUL byte at the end", std::string(R"({"root": {"name": "A"}})") + '\0',
         "bad.prefab: a NUL byte at offset 23"},
    };
    const size_t objects = ObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Called directly and not through a bundle, so the error arrives as an exception
            // instead of a log line.
            PrefabFile::Load(c.text, "bad.prefab");
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& e) {
            // Compares the beginning of the message only, leaving room for further detail after
            // it, such as the JSON parser's own explanation.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        EXPECT_EQ(ObjectCount(), objects);
    }
    EXPECT_EQ(enginetest::Trace(), std::vector<std::string>{});
}

}  // namespace

// Places the same card several times, directly and through another prefab, and checks that each
// instance's references stay within it while the scene can still refer into an instance.
TEST_F(SceneFileTest, AScenePlacesPrefabInstancesWhoseReferencesStayInsideEachInstance) {
    // The card's own references start at its root; each instance keeps them to itself.
    constexpr const char* kCard = R"({"root": {"name": "Card",
        "components": [{"type": "Fixture.Spinner", "fields": {"target": {"ref": "Card/Cell"}, "note": {"asset": "Note"}}}],
        "children": [{"name": "Cell", "components": [{"type": "Fixture.Marker", "fields": {"id": 7}}]}]}})";
    // The Loop prefab places itself, yet the bundle builds and loads. The cycle is refused later,
    // when a scene asks for that prefab.
    auto table = AssetBundle::LoadFromMemory(
        BundleWriter("table")
            .AddAsset("assets/Card.prefab", "GameObject", "card.prefab.json", std::string(kCard))
            .AddAsset("assets/Note.txt", "TextAsset", "note.txt", std::string("card note"))
            .AddAsset("assets/Deck.prefab", "GameObject", "deck.prefab.json",
                      std::string(R"({"root": {"name": "Deck", "children": [{"prefab": "Card", "name": "Top"}]}})"))
            .AddAsset("assets/Loop.prefab", "GameObject", "loop.prefab.json",
                      std::string(R"({"root": {"name": "Loop", "children": [{"prefab": "Loop"}]}})"))
            .Build());
    // The last argument is the bundle that plain names belong to, so "Card" and "table:Card" mean
    // the same prefab here. Deck is given no name and keeps its prefab's own, and it brings in a
    // nested card called Top.
    SceneFile scene = SceneFile::ParseScene(R"({"objects": [
        {"name": "Table", "components": [{"type": "Fixture.Spinner", "fields": {"target": {"ref": "Table/Right/Cell"}}}],
         "children": [
            {"prefab": "Card", "name": "Left", "transform": {"localPosition": [-100, 0, 0]}},
            {"prefab": "table:Card", "name": "Right", "active": false},
            {"prefab": "Deck"}]}]})",
                                            "table:Table", "table");
    scene.Build();
    GameObject* tableObject = GameObject::Find("Table");
    ASSERT_NE(tableObject, nullptr);
    // Searches below Table and passes on null for a missing path, so the assertion that follows
    // reports it before anything is dereferenced.
    auto child = [&](const char* path) {
        Transform* found = tableObject->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    GameObject* left = child("Left");
    GameObject* right = child("Right");  // inactive: only a transform search finds it
    GameObject* top = child("Deck/Top");
    ASSERT_TRUE(left && right && top);
    EXPECT_EQ(left->transform()->localPosition(), Vector3(-100, 0, 0));
    EXPECT_FALSE(right->activeSelf());
    // The card's file says "Card/Cell", but the instances are called Left, Right and Top. Each
    // path must be resolved against its own instance, whatever that instance was renamed to.
    EXPECT_EQ(left->GetComponent<Spinner>()->target.Get(), left->transform()->Find("Cell")->gameObject());
    EXPECT_EQ(right->GetComponent<Spinner>()->target.Get(), right->transform()->Find("Cell")->gameObject());
    EXPECT_EQ(top->GetComponent<Spinner>()->target.Get(), top->transform()->Find("Cell")->gameObject());
    // The scene's path uses the instance's given name, Right, and works although that instance is
    // inactive.
    EXPECT_EQ(tableObject->GetComponent<Spinner>()->target.Get(), right->transform()->Find("Cell")->gameObject());
    ASSERT_TRUE(left->GetComponent<Spinner>()->note);
    EXPECT_EQ(left->GetComponent<Spinner>()->note->text(), "card note");

    // What cannot be placed names the prefab and the place, and nothing is made.
    const size_t before = ObjectCount();
    // A placed prefab cannot also list "components", and not even an empty list is accepted.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"objects": [{"prefab": "Chair"}]})", "objects[0].prefab: bundle \"table\" has no prefab \"Chair\""},
        {R"({"objects": [{"prefab": "Loop"}]})", "contains itself"},
        {R"({"objects": [{"prefab": "Card", "components": []}]})", "components"},
        {R"({"objects": [{"prefab": "elsewhere:Card"}]})", "no loaded bundle is named \"elsewhere\""},
    };
    for (const auto& [text, reason] : refused) {
        SCOPED_TRACE(text);
        try {
            SceneFile::ParseScene(text, "table:Bad", "table");
            ADD_FAILURE() << "accepted";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
            // The message must also carry the name given to the scene being parsed, even when the
            // cause lies in the prefab it places.
            EXPECT_NE(std::string(e.what()).find("table:Bad"), std::string::npos) << e.what();
        }
    }
    // The refused texts were only parsed, and none of them may have added an object to the table
    // already built.
    EXPECT_EQ(ObjectCount(), before);
    (void)table;
}
