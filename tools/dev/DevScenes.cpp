/*
 * Builds small test scenes on the main canvas, one at a time, chosen from a list panel. A table
 * ties each scene's name and caption to a build function; opening a name tears down the scene
 * before it, makes a new panel and passes it to that function. The function creates its objects
 * below the panel or below a separate world root, wires buttons to them and usually adds a status
 * label that is polled. Buttons and labels can outlive the objects they speak of, so their
 * closures reach those through WeakBind or Ref.
 */
#include "tools/dev/DevScenes.h"

#include "app/Config.h"
#include "app/MainControl.h"
#include "core/EventManager.h"
#include "core/singleton/InstantiateFromPrefab.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/NetFormat.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/GoogleTranslate.h"
#include "net/WebService.h"
#include "net/transport/NetManager.h"
#include "tools/dev/DevPanelLayout.h"
#include "tools/dev/DevSceneStatus.h"
#include "tools/dev/align/AlignManager.h"
#include "tools/dev/align/DistributionManager.h"
#include "tools/dev/cameras/CameraLookAt.h"
#include "tools/dev/cameras/CameraManager.h"
#include "tools/dev/cameras/DisplayInstructions.h"
#include "tools/dev/cameras/ExampleCamera.h"
#include "tools/dev/capture/TransparencyCaptureToFile.h"
#include "tools/dev/demos/ChangePageRectDemo.h"
#include "tools/dev/demos/ExampleScrollViewPage.h"
#include "tools/dev/demos/InfiniteLayoutGroupTestItem.h"
#include "tools/dev/demos/InfiniteLayoutGroupTestPanel.h"
#include "tools/dev/dice/DicePlayer.h"
#include "tools/dev/examples/EventExample.h"
#include "tools/dev/examples/GoogleTranslateExample.h"
#include "tools/dev/examples/NetExample.h"
#include "tools/dev/scenes/NewBehaviourScript.h"
#include "tools/dev/scenes/TEST.h"
#include "tools/dev/scenes/TEST_SUB.h"
#include "tools/dev/scenes/TestLevelUp.h"
#include "tools/dev/scenes/TestTemplate.h"
#include "ui/effects/SequenceController.h"
#include "ui/widgets/InfiniteLayoutGroup.h"
#include "ui/widgets/ScrollViewPage_SomeItem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr const char* kSceneName = "DevScene";
// What a scene puts in the world (cameras, the boxes they see), apart from the screen's panels.
constexpr const char* kWorldName = "DevSceneWorld";

// Created on first use, so a scene that shows only panels leaves no world behind. The object has
// no parent, which is why closing the scene's panel does not remove it and CloseWorld must.
GameObject* World() {
    if (GameObject* world = GameObject::Find(kWorldName)) return world;
    return GameObject::Create(kWorldName);
}

void CloseWorld() {
    // Destroyed at once rather than later: Open builds the next scene in the same call, and World
    // would otherwise find the old root by name and hang the new objects on something about to go.
    if (GameObject* world = GameObject::Find(kWorldName)) engine::Object::DestroyImmediate(world);
}

// One row of the scene table. The name is the key for Open and also names the list button's
// object; the caption is what the player reads. The builder is a plain function pointer, so it
// cannot carry captured state.
struct Entry {
    const char* name;
    const char* caption;
    void (*build)(GameObject& panel);
};

// A child made directly in a panel counts as one of its rows. In the test stage, TEST is child 0,
// so the Remove button is child 1 and sits at y -60 instead of -20.
GameObject* Child(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent.transform(), false);
    return object;
}

// The reader sits on the label's own object, because DevSceneStatus looks for the Text beside
// itself.
void Status(GameObject& panel, std::function<std::string()> read) {
    GameObject* label = DevPanelLayout::Label(panel, "Status", "");
    label->AddComponent<DevSceneStatus>()->read = std::move(read);
}

// At most two decimals and no trailing zeros: 2 gives "2" and 1.5 gives "1.5".
std::string Number(float value) { return engine::NetFormat::ToString(value, "0.##"); }

// Lists the items that still exist, for example "A x 0 scale 1, B x 5 scale 1". The comma depends
// on text already written, not on the index, so a destroyed first item leaves no stray separator.
std::string Positions(const std::vector<engine::Ref<Transform>>& items) {
    std::string text;
    for (const engine::Ref<Transform>& item : items) {
        if (!item) continue;
        text += (text.empty() ? "" : ", ") + item->gameObject()->name() + " x " + Number(item->localPosition().x) +
                " scale " + Number(item->localScale().x);
    }
    return text;
}

void BuildTestStage(GameObject& panel) {
    GameObject* stage = Child(panel, "TEST");
    GameObject* sub = Child(*stage, "SUB");
    auto* test = stage->AddComponent<TEST>();
    test->script = sub->AddComponent<TEST_SUB>();
    DevPanelLayout::Button(panel, "Remove", "Remove", engine::WeakBind(test, &TEST::Remove));
    // The label belongs to the panel and not to the stage, so it is still there to report that the
    // stage has gone.
    Status(panel, [stage = engine::Ref<GameObject>(stage)] {
        return stage ? std::string("stage and SUB in the scene") : std::string("stage removed");
    });
}

// The one scene without a status label. The Animator gets no clip or controller here; the button
// just calls ShareFX on the component.
void BuildLevelUp(GameObject& panel) {
    GameObject* object = Child(panel, "LevelUp");
    auto* levelUp = object->AddComponent<TestLevelUp>();
    levelUp->anim = object->AddComponent<engine::Animator>();
    DevPanelLayout::Button(panel, "Share", "Share", engine::WeakBind(levelUp, &TestLevelUp::ShareFX));
}

void BuildPageTemplate(GameObject& panel) {
    GameObject* object = Child(panel, "Page");
    auto* page = object->AddComponent<TestTemplate>();
    page->rawImage = object->AddComponent<engine::RawImage>();
    // Each press passes a new 64 by 64 texture to the page, which may have been closed by then;
    // WeakBind covers that case.
    DevPanelLayout::Button(panel, "Init", "Init", engine::WeakBind(page, [](TestTemplate& template_) {
                               template_.Init(std::make_shared<engine::Texture2D>(64, 64));
                           }));
    DevPanelLayout::Button(panel, "Close", "Close", engine::WeakBind(page, &TestTemplate::OnClose));
    // Tells three states apart: the page object is gone, it exists with a texture, or it exists
    // without one. The image is tested before its texture, as the field may be empty.
    Status(panel, [page = engine::Ref<TestTemplate>(page)] {
        if (!page) return std::string("page closed");
        return std::string(page->rawImage && page->rawImage->texture() ? "page showing its texture" : "page empty");
    });
}

// The button raises the money event on the app's shared user channel, so whatever else listens
// there hears it too, not just the example. Without loaded user data the credit sent is 0.
void BuildEventExample(GameObject& panel) {
    auto* example = Child(panel, "EventExample")->AddComponent<Common::Event::EventExample>();
    DevPanelLayout::Button(panel, "RaiseMoney", "Raise money event", [] {
        if (auto* channel = Common::Event::EventManager::UserEvent()) {
            const int64_t credit = GameDatasManager::Contains<Common::Data::UserData>()
                                       ? GameDatasManager::Get<Common::Data::UserData>().Credit
                                       : 0;
            // Both arguments are packed as int64_t. The zero is spelled out with its type because
            // a bare 0 would go in as an int.
            channel->DispatchCallback(Common::Event::EventTable::UserUpdate::MONEY,
                                      engine::ObjectArray{engine::Any(credit), engine::Any(int64_t{0})});
        }
    });
    DevPanelLayout::Button(panel, "RemoveListener", "Remove listener",
                           engine::WeakBind(example, &Common::Event::EventExample::OnClickRemoveListener));
    Status(panel, [example = engine::Ref<Common::Event::EventExample>(example)] {
        auto* channel = Common::Event::EventManager::UserEvent();
        // The state is asked of the channel itself and not remembered here, so it stays right
        // however the listener was removed. A binding to the same object and method identifies the
        // listener, and the example is tested first because it may be gone.
        const bool listening =
            example && channel &&
            channel->CheckCallBackIsExist(
                Common::Event::EventTable::UserUpdate::MONEY,
                Common::Event::EventCallback::Bind(example.Get(), &Common::Event::EventExample::UpdateUserInfo));
        return std::string(listening ? "listening to money changes" : "not listening");
    });
}

void BuildTranslation(GameObject& panel) {
    // The web translator is the server the program reached (the devserver stands in for it) unless
    // the settings name one.
    if (Molvek::Utils::GoogleTranslate::ServiceUrl().empty()) {
        // The host loses one trailing slash, so "host/" becomes "host". The emptiness test must
        // come first: back() on an empty string is undefined.
        std::string host = Config::ServiceSettingHost();
        if (!host.empty() && host.back() == '/') host.pop_back();
        Molvek::Utils::GoogleTranslate::SetServiceUrl(host);
    }
    auto* example = Child(panel, "Translation")->AddComponent<GoogleTranslateExample>();
    // Shows "translating" until the first result arrives, then all results so far: "one" and "two"
    // give "translated: one / two". The loop starts at 1 because the first result is already in
    // the text.
    Status(panel, [example = engine::Ref<GoogleTranslateExample>(example)] {
        if (!example) return std::string();
        const std::vector<std::string>& results = example->results();
        if (results.empty()) return std::string("translating");
        std::string shown = "translated: " + results.front();
        for (size_t i = 1; i < results.size(); ++i) shown += " / " + results[i];
        return shown;
    });
}

void BuildNetExample(GameObject& panel) {
    auto* example = Child(panel, "NetExample")->AddComponent<NetExample>();
    // The gateway knows the player by the token the lobby signed it in with.
    DevPanelLayout::Button(panel, "Login", "Log in", engine::WeakBind(example, [](NetExample& net) {
                               // The token is fetched at the press and not when the scene is
                               // built, so a sign-in made in between counts. When the hook is not
                               // set, net.token keeps its value and the request still goes out.
                               if (const auto& token = Pellarine::Lobby::WebService::hooks().getJWT)
                                   net.token = token();
                               net.SendRequest1();
                           }));
    DevPanelLayout::Button(panel, "Rid57", "Request 57", engine::WeakBind(example, &NetExample::SendRequest2));
    DevPanelLayout::Button(panel, "Rid72", "Request 72", engine::WeakBind(example, &NetExample::SendRequest3));
    DevPanelLayout::Button(panel, "Rid472", "Request 472",
                           engine::WeakBind(example, [](NetExample& net) { net.SendRequest472(1); }));
    DevPanelLayout::Button(panel, "Disconnect", "Disconnect", engine::WeakBind(example, &NetExample::Disconnect));
    // Reads the connection from NetManager and not from the example, so the label tells of the
    // session whoever opened it.
    Status(panel,
           [] { return std::string(Engine::Net::NetManager::IsConnectToServer() ? "session open" : "no session"); });
}

// Places A to E one step apart, at -1, 0, 1, 2 and 3 times kStep, and hands them to the demo in
// that order. E starts in the waiting place.
void BuildCarousel(GameObject& panel) {
    GameObject* items = Child(panel, "Items");
    auto* demo = items->AddComponent<ChangePageRectDemo>();
    const float slots[] = {-1, 0, 1, 2, 3};  // four slots, then the waiting place
    for (size_t i = 0; i < 5; ++i) {
        GameObject* item = Child(*items, std::string(1, static_cast<char>('A' + i)));
        item->transform()->SetLocalPosition({slots[i] * ChangePageRectDemo::kStep, 0, 0});
        demo->item.emplace_back(item->transform());
    }
    DevPanelLayout::Button(panel, "Next", "Next", engine::WeakBind(demo, &ChangePageRectDemo::OnNext));
    DevPanelLayout::Button(panel, "Last", "Last", engine::WeakBind(demo, &ChangePageRectDemo::OnLast));
    // Starts with "ready" or "stepping" according to canChange, so a press that comes during a
    // step can be told from one that was taken.
    Status(panel, [demo = engine::Ref<ChangePageRectDemo>(demo)] {
        if (!demo) return std::string();
        return std::string(demo->canChange() ? "ready: " : "stepping: ") + Positions(demo->currentObjs());
    });
}

// Sets up one throw for three dice. The rotation roots, the quaternions, the start positions and
// the requested results run in parallel by index, so a fourth die needs an entry in each of them,
// and the caption names the results too.
void BuildDice(GameObject& panel) {
    GameObject* dice = Child(panel, "Dices");
    auto* player = dice->AddComponent<DicePlayer>();
    player->ani = dice->AddComponent<engine::Animation>();
    player->collection = std::make_shared<DiceSettingCollection>();
    DiceSetting throwOne;
    throwOne.clip = std::make_shared<engine::AnimationClip>("Throw", 1.5f);
    for (int i = 0; i < 3; ++i) {
        GameObject* holder = Child(*dice, "DiceRoot_" + std::to_string(i));
        // The inner object is what gets registered for rotation; its holder stays apart, so
        // turning the die leaves the holder's own transform alone.
        player->diceRotateRoots.emplace_back(Child(*holder, "Dice")->transform());
        throwOne.diceQuaternions.push_back(engine::Quaternion::identity());
        throwOne.diceStartPosition.push_back({static_cast<float>(i) * 2, 5, 0});
    }
    // Goes in after the loop because push_back stores a copy: values added to throwOne later would
    // not reach the collection.
    player->collection->settings.push_back(throwOne);
    player->requestResult = {6, 3, 1};
    // Shared by the landing callback and the status label. Neither has to outlive the other, and
    // the count lasts as long as one of them holds it.
    auto landed = std::make_shared<int>(0);
    DevPanelLayout::Button(panel, "Throw", "Throw 6 3 1", engine::WeakBind(player, [landed](DicePlayer& dicePlayer) {
                               dicePlayer.PlayAnimation([landed] { ++*landed; });
                           }));
    Status(panel, [landed] { return "throws landed: " + std::to_string(*landed); });
}

void BuildAlign(GameObject& panel) {
    GameObject* group = Child(panel, "Selection");
    // The list is shared because the selection function below is copied into each button and the
    // status label; all copies then read the same items.
    auto list = std::make_shared<std::vector<engine::Ref<Transform>>>();
    const Vector3 at[] = {{0, 2, 0}, {1, -1, 0}, {7, 4, 0}, {3, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        GameObject* item = Child(*group, std::string(1, static_cast<char>('A' + i)));
        item->transform()->SetPosition(at[i]);
        list->emplace_back(item->transform());
    }
    // Collects the live transforms anew at each call and drops destroyed ones. The raw pointers
    // are meant for the call at hand and are not to be kept.
    auto selection = [list] {
        std::vector<Transform*> live;
        for (const engine::Ref<Transform>& item : *list)
            if (item) live.push_back(item.Get());
        return live;
    };
    DevPanelLayout::Button(panel, "AlignBottom", "Align bottoms", [selection] {
        const std::vector<Transform*> items = selection();
        // The first live item doubles as the reference for the others, and front() on an empty
        // vector is undefined, hence the test.
        if (!items.empty())
            AlignManager::AlignPosition(items.front(), items, {0, 1, 0}, AlignManager::Landmark::minimum,
                                        ExtentsGetter::BoundType::None);
    });
    DevPanelLayout::Button(panel, "Distribute", "Distribute along x",
                           [selection] { DistributionManager::DistributePosition(selection()); });
    DevPanelLayout::Button(panel, "Switch", "Switch positions",
                           [selection] { AlignManager::SwitchPosition(selection()); });
    // Prints world positions. Before any button is pressed the label reads "A (0, 2), B (1, -1), C
    // (7, 4), D (3, 0)", which gives the starting point to compare with.
    Status(panel, [selection] {
        std::string text;
        for (const Transform* item : selection())
            text += (text.empty() ? "" : ", ") + item->gameObject()->name() + " (" + Number(item->position().x) + ", " +
                    Number(item->position().y) + ")";
        return text;
    });
}

// Makes a box 2 by 2 from a size and a colour alone, with no image set. The position is given in
// world space, after the box has been parented.
engine::SpriteRenderer* Sprite(GameObject& parent, const std::string& name, Vector3 at, engine::Color color) {
    auto* box = Child(parent, name)->AddComponent<engine::SpriteRenderer>();
    box->transform()->SetPosition(at);
    box->drawMode = engine::SpriteDrawMode::Sliced;
    box->SetSize({2, 2});
    box->color = color;
    return box;
}

void BuildCapture(GameObject& panel) {
    GameObject* stage = Child(*World(), "CaptureStage");
    // A camera is made only when there is no main one. It gets the MainCamera tag so that it is
    // found as such, and as it stands in the world root it goes away with the scene.
    if (!engine::Camera::main()) {
        GameObject* eye = Child(*stage, "CaptureCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
    }
    // With boxes centred on their positions, the red one spans x -2 to 0 and the half-transparent
    // one -0.5 to 1.5. They overlap from -0.5 to 0, where order 1 puts the glass in front, so the
    // capture has blending to show.
    Sprite(*stage, "Red", {-1, 0, 0}, {1, 0, 0, 1});
    Sprite(*stage, "Glass", {0.5f, 0, 0}, {0, 0.5f, 1, 0.5f})->SetSortingOrder(1);
    // A turned checkerboard: the capture draws a sprite's texture with its object's turn.
    auto checker = std::make_shared<engine::Texture2D>(2, 2);
    // White on one diagonal and black on the other, so that a turn is visible. At one pixel per
    // unit the two-pixel texture is 2 units wide.
    checker->SetPixels({{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}});
    auto image = engine::Sprite::Create(checker, "Checker");
    image->pixelsPerUnit = 1;
    auto* board = Child(*stage, "Checker")->AddComponent<engine::SpriteRenderer>();
    board->SetSprite(image);
    board->transform()->SetPosition({3, 0, 0});
    board->transform()->SetEulerAngles({0, 0, 30});
    auto* tool = Child(*stage, "Capture")->AddComponent<TransparencyCaptureToFile>();
    DevPanelLayout::Button(panel, "Capture", "Capture", engine::WeakBind(tool, &TransparencyCaptureToFile::DoCapture));
    // While the tool exists the label says it is ready. Once it has gone, the label reads the file
    // and reports the image's real size, or that none was written when no size can be read.
    Status(panel, [tool = engine::Ref<TransparencyCaptureToFile>(tool)] {
        if (tool) return std::string("ready to capture");
        std::ifstream in(TransparencyCaptureToFile::kFileName, std::ios::binary);
        // Braces matter here: with parentheses this line could be parsed as a function
        // declaration.
        const std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::optional<engine::ImageSize> size = engine::ReadImageSize(png);
        return size ? std::string(TransparencyCaptureToFile::kFileName) + " written: " + std::to_string(size->width) +
                          " x " + std::to_string(size->height)
                    : std::string("no capture written");
    });
}

// Both cameras aim at the same Focus object, which stays at the origin; the inspecting one starts
// 5 units in front of it. A and B stand apart in x, y and depth, so that centring and facing them
// changes numbers the label prints.
void BuildCameras(GameObject& panel) {
    GameObject* stage = Child(*World(), "CameraStage");
    GameObject* eye = Child(*stage, "InspectCamera");
    eye->transform()->SetPosition({0, 0, -5});
    eye->AddComponent<engine::Camera>();
    auto* shake = eye->AddComponent<engine::CameraShake>();
    // Switched off when built, so the camera is still until the button asks for a shake.
    shake->SetEnabled(false);
    auto* inspect = eye->AddComponent<ExampleCamera>();
    GameObject* focus = Child(*stage, "Focus");
    inspect->target = focus->transform();
    auto* circling = Child(*stage, "CirclingCamera")->AddComponent<CameraLookAt>();
    circling->target = focus->transform();
    Child(*stage, "Instructions")->AddComponent<DisplayInstructions>()->instructions =
        "Left button: orbit. Middle button: pan. Wheel: zoom.";
    GameObject* a = Child(*stage, "A");
    a->transform()->SetPosition({3, 2, 4});
    GameObject* b = Child(*stage, "B");
    b->transform()->SetPosition({-2, -1, 8});
    // Holds both objects by Ref and skips whichever is gone. The buttons and the label each carry
    // a copy of this function.
    auto selection = [a = engine::Ref<GameObject>(a), b = engine::Ref<GameObject>(b)] {
        std::vector<Transform*> items;
        for (const engine::Ref<GameObject>& item : {a, b})
            if (item) items.push_back(item->transform());
        return items;
    };
    // The buttons keep a Ref to the camera and test it, because CameraManager takes the camera by
    // reference and cannot be given a missing one.
    auto camera = engine::Ref<engine::Camera>(eye->GetComponent<engine::Camera>());
    DevPanelLayout::Button(panel, "Center", "Centre in screen", [selection, camera] {
        if (camera) CameraManager::CenterInScreen(selection(), *camera);
    });
    DevPanelLayout::Button(panel, "Face", "Face the camera", [selection, camera] {
        if (camera) CameraManager::OrientToCamera(selection(), *camera);
    });
    DevPanelLayout::Button(panel, "Shake", "Shake",
                           engine::WeakBind(shake, [](engine::CameraShake& s) { s.Shake(1); }));
    Status(panel, [selection, inspect = engine::Ref<ExampleCamera>(inspect)] {
        std::string text;
        if (inspect)
            text = "camera at distance " + Number(inspect->currentDistance) + ", yaw " + Number(inspect->xDeg) +
                   ", pitch " + Number(inspect->yDeg);
        // Each item adds a part such as "; A (3, 2, 4) turned 0", the last number being its
        // rotation about y.
        for (const Transform* item : selection())
            text += "; " + item->gameObject()->name() + " (" + Number(item->position().x) + ", " +
                    Number(item->position().y) + ", " + Number(item->position().z) + ") turned " +
                    Number(item->eulerAngles().y);
        return text;
    });
}

// Unlike Child, gives the object a RectTransform before parenting it, so that it has a size and
// can serve as UI.
engine::RectTransform* Rect(GameObject& parent, const std::string& name, engine::Vector2 size) {
    GameObject* object = GameObject::Create(name);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(parent.transform(), false);
    rect->SetSizeDelta(size);
    return rect;
}

// Answers with an empty string for a null object or one without a Text, so callers can pass what a
// Ref or a search returned without testing it.
std::string TextOf(const engine::GameObject* object) {
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// A pager of five pages whose panels carry a "num" label, with its control page.
void BuildScrollPage(GameObject& panel) {
    // Neither these labels nor the pager are handed to ExampleScrollViewPage, and they exist
    // before it is added. Keep their names and this order when changing the scene.
    GameObject* frequency = DevPanelLayout::Label(panel, "TimeFrequency", "");
    GameObject* side = DevPanelLayout::Label(panel, "Delta", "");
    GameObject* view = DevPanelLayout::Label(panel, "ScrollViewPage_SomeItem", "");
    view->AddComponent<engine::ScrollRect>();
    Rect(*view, "content", {600, DevPanelLayout::kButtonHeight});
    engine::RectTransform* page = Rect(*view, "Page", {200, DevPanelLayout::kButtonHeight});
    // The label belongs to the page template, and the status reader below looks up "num" by name
    // in each panel. Renaming one without the other leaves only dashes in the status.
    Rect(*page->gameObject(), "num", {200, DevPanelLayout::kButtonHeight})->gameObject()->AddComponent<engine::Text>();
    auto* pager = view->AddComponent<ScrollViewPage_SomeItem>();
    // The template has to be set before Initialize, which is told to set up five pages.
    pager->scrollItem = page->gameObject();
    pager->Initialize(5);
    auto* control = Child(panel, "Control")->AddComponent<ExampleScrollViewPage>();
    using Page = ExampleScrollViewPage;
    DevPanelLayout::Button(panel, "FrequencyUp", "Frequency +", engine::WeakBind(control, &Page::UpDeltaTimeFrequency));
    DevPanelLayout::Button(panel, "FrequencyDown", "Frequency -",
                           engine::WeakBind(control, &Page::DownDeltaTimeFrequency));
    DevPanelLayout::Button(panel, "SideUp", "Side +", engine::WeakBind(control, &Page::UpDeltaSide));
    DevPanelLayout::Button(panel, "SideDown", "Side -", engine::WeakBind(control, &Page::DownDeltaSide));
    DevPanelLayout::Button(panel, "ToPage", "Go to page 2",
                           engine::WeakBind(pager, [](ScrollViewPage_SomeItem& p) { p.ToTargetPage(2); }));
    DevPanelLayout::Button(panel, "PreviousPage", "Previous page",
                           engine::WeakBind(pager, &ScrollViewPage_SomeItem::ToLastPage));
    DevPanelLayout::Button(panel, "NextPage", "Next page",
                           engine::WeakBind(pager, &ScrollViewPage_SomeItem::ToNextPage));
    DevPanelLayout::Button(panel, "Btn0", "Page button 0", engine::WeakBind(control, &Page::OnClickBtn0));
    DevPanelLayout::Button(panel, "Btn1", "Page button 1", engine::WeakBind(control, &Page::OnClickBtn1));
    DevPanelLayout::Button(panel, "Btn2", "Page button 2", engine::WeakBind(control, &Page::OnClickBtn2));
    Status(panel, [control = engine::Ref<Page>(control), pager = engine::Ref<ScrollViewPage_SomeItem>(pager),
                   frequency = engine::Ref<GameObject>(frequency), side = engine::Ref<GameObject>(side)] {
        if (!control || !pager) return std::string();
        std::string labels;
        // Adds one word for each panel: the text of its "num" label, or "-" when the panel, the
        // label or the text is missing. A gap thus stays visible in its place instead of shifting
        // the rest.
        for (const ScrollItemStruct& item : pager->scrollItems()) {
            const engine::Transform* num = item.Panel ? item.Panel->transform()->Find("num") : nullptr;
            const std::string shown = num ? TextOf(num->gameObject()) : std::string();
            labels += " " + (shown.empty() ? std::string("-") : shown);
        }
        return "page " + std::to_string(control->CurrentPage) + ", panels" + labels + ", frequency " +
               TextOf(frequency.Get()) + ", side " + TextOf(side.Get());
    });
}

// A column of 100 cells in a view four cells high; the children that scroll out come back below.
void BuildRecycling(GameObject& panel) {
    constexpr float kCell = 30;
    GameObject* view = DevPanelLayout::Label(panel, "View", "");
    // The cast holds because a label is built as a panel row, whose transform is a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(view->transform());
    // Replaces the row's usual height of 36 with 120, four cells of 30.
    rect->SetSizeDelta({200, 4 * kCell});
    view->AddComponent<engine::ScrollRect>();
    GameObject* cell = Rect(*view, "Cell", {200, kCell})->gameObject();
    auto* item = cell->AddComponent<InfiniteLayoutGroupTestItem>();
    item->text = cell->AddComponent<engine::Text>();
    cell->SetActive(false);  // the template the grid copies
    engine::RectTransform* content = Rect(*view, "Grid", {200, 4 * kCell});
    // Kept inactive while the grid gets its template, constraint, cell size, count and listener.
    // Active any earlier, it could lay out with half its settings or announce indices that nobody
    // fills.
    content->gameObject()->SetActive(false);
    auto* grid = content->gameObject()->AddComponent<InfiniteLayoutGroup>();
    auto* filler = content->gameObject()->AddComponent<InfiniteLayoutGroupTestPanel>();
    grid->ChildPerfab = cell;
    grid->SetConstraint(InfiniteLayoutGroup::ConstraintEnum::FixedColumnCount);
    grid->SetChildSize({200, kCell});
    grid->SetChildCount(100);
    // Fills a cell first and shows it after. The template is inactive, so a copy of it has to be
    // switched on here to be seen.
    grid->OnChildIndexChanged.AddListener(
        engine::WeakBind(filler, [](InfiniteLayoutGroupTestPanel& fill, int32_t index, GameObject* go) {
            fill.SetItemData(index, go);
            if (go) go->SetActive(true);
        }));
    content->gameObject()->SetActive(true);
    // Moves the content by whole cells and then calls the layout itself, so that the cells are
    // placed for the new offset at once. From 0, three cells down gives y 90; from 60, three cells
    // up would give -30 and stops at 0.
    auto scroll = [grid = engine::Ref<InfiniteLayoutGroup>(grid)](float cells) {
        InfiniteLayoutGroup* live = grid.Get();
        if (!live) return;
        auto* moved = static_cast<engine::RectTransform*>(live->transform());
        const engine::Vector2 at = moved->anchoredPosition();
        moved->SetAnchoredPosition({at.x, std::max(0.0f, at.y + cells * kCell)});
        live->SetLayoutVertical();
    };
    DevPanelLayout::Button(panel, "ScrollDown", "Scroll down 3", [scroll] { scroll(3); });
    DevPanelLayout::Button(panel, "ScrollUp", "Scroll up 3", [scroll] { scroll(-3); });
    Status(panel, [grid = engine::Ref<InfiniteLayoutGroup>(grid)] {
        if (!grid) return std::string();
        // Recycling separates the order of the children from their order on screen, so the cells
        // are sorted by height. y falls going down, and negating it brings the top cell first.
        std::vector<std::pair<float, std::string>> shown;
        const engine::Transform* own = grid->transform();
        for (int32_t i = 0; i < own->childCount(); ++i) {
            const engine::Transform* child = own->GetChild(i);
            // Leaves out hidden children and those for which the grid has no index.
            if (child->gameObject()->activeSelf() &&
                grid->IndexOf(dynamic_cast<const engine::RectTransform*>(child)) >= 0)
                shown.emplace_back(-child->localPosition().y, TextOf(child->gameObject()));
        }
        std::sort(shown.begin(), shown.end());
        std::string text = "showing";
        for (const auto& entry : shown) text += " " + entry.second;
        return text;
    });
}

// A one-second sequence whose last event completes it; its listener logs each completion. The
// Return key copies the sequence's object into the scene (the developer aid beside it).
void BuildSequence(GameObject& panel) {
    GameObject* object = Child(panel, "Sparkle");
    auto clip = std::make_shared<engine::AnimationClip>("Sparkle", 1.0f);
    engine::AnimationEvent complete;
    // At 0.9 s of a 1 s clip, so the event comes shortly before the clip ends.
    complete.time = 0.9f;
    // The function is given as a string, which the compiler does not check; renaming the method
    // means changing it here too.
    complete.functionName = "Art_CallComplete";
    complete.parameter = engine::AnimationEventParameter::None;
    clip->AddEvent(complete);
    object->AddComponent<engine::Animation>()->AddClip(clip, "Sparkle");
    auto* sequence = object->AddComponent<SequenceController>();
    sequence->_AnimationBundle = {{clip, true}};
    object->AddComponent<NewBehaviourScript>();
    // Counts in shared memory, since the listener and the status label hold it independently of
    // each other and of this function.
    auto completed = std::make_shared<int>(0);
    sequence->HandleOnSequenceComplete.Add([completed](const std::string&) { ++*completed; });
    DevPanelLayout::Button(panel, "Play", "Play", engine::WeakBind(sequence, [](SequenceController& s) { s.Play(); }));
    Child(panel, "Copier")->AddComponent<InstantiateFromPrefab>()->_SequenceController =
        engine::Ref<engine::Component>(sequence);
    Status(panel, [sequence = engine::Ref<SequenceController>(sequence), completed] {
        if (!sequence) return std::string();
        // Looks through all sequences in the scene, whatever their parent, and counts those named
        // exactly "Sparkle(Clone)". The original is called "Sparkle" and is not counted.
        const std::vector<SequenceController*> players = engine::Object::FindObjectsOfType<SequenceController>();
        const auto copies = std::count_if(players.begin(), players.end(), [](const SequenceController* player) {
            return player->gameObject()->name() == "Sparkle(Clone)";
        });
        return std::string(sequence->IsPlaying() ? "playing" : "stopped") +
               ", completions heard: " + std::to_string(*completed) + ", copies: " + std::to_string(copies);
    });
}

// The table's order is the order of the buttons in the list. Names have to differ, because Open
// takes the first match. A new scene needs only a build function and a line here.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"TestStage", "Test stage", BuildTestStage},
        {"LevelUp", "Level-up test", BuildLevelUp},
        {"PageTemplate", "Page template", BuildPageTemplate},
        {"EventExample", "Event example", BuildEventExample},
        {"Translation", "Translation example", BuildTranslation},
        {"NetExample", "Network example", BuildNetExample},
        {"Carousel", "Carousel demo", BuildCarousel},
        {"ScrollPage", "Scroll page demo", BuildScrollPage},
        {"Recycling", "Recycling layout demo", BuildRecycling},
        {"Sequence", "Sequence demo", BuildSequence},
        {"Dice", "Dice player", BuildDice},
        {"Align", "Align and distribute", BuildAlign},
        {"Cameras", "Cameras", BuildCameras},
        {"Capture", "Transparency capture", BuildCapture},
    };
    return entries;
}

}  // namespace

std::vector<std::string> DevScenes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

// Returns null without a canvas, and the list already open when there is one, so repeated calls do
// not stack lists. It stands in column 1 and scenes open in column 2, so both can be seen
// together. With 14 entries the Close button is row 14, at y -580.
GameObject* DevScenes::OpenList() {
    GameObject* canvas = MainControl::NowCanvas();
    if (!canvas) return nullptr;
    if (Transform* open = canvas->transform()->Find("DevSceneList")) return open->gameObject();
    GameObject* list = DevPanelLayout::Panel("DevSceneList", "DevSceneList", canvas->transform(), 1);
    for (const Entry& entry : Entries())
        DevPanelLayout::Button(*list, entry.name, entry.caption, [name = std::string(entry.name)] { Open(name); });
    // The list is destroyed later and not at once, because this code runs inside a button of that
    // very list. The world root holds no part of the button and can go immediately.
    DevPanelLayout::Button(*list, "Close", "Close", [list = engine::Ref<GameObject>(list)] {
        if (list) engine::Object::Destroy(list.Get());
        if (GameObject* scene = GameObject::Find(std::string("MainCanvas/") + kSceneName))
            engine::Object::Destroy(scene);
        CloseWorld();
    });
    return list;
}

// Gives null when there is no canvas or the name is unknown. The old scene is torn down only after
// a match, so a mistyped name leaves it open.
GameObject* DevScenes::Open(const std::string& name) {
    GameObject* canvas = MainControl::NowCanvas();
    if (!canvas) return nullptr;
    for (const Entry& entry : Entries()) {
        if (name != entry.name) continue;
        // Removed at once, so that two panels of the same name never stand under the canvas
        // together and a search by name finds the new one. The list is a panel of its own, so the
        // button being pressed there survives this.
        if (Transform* open = canvas->transform()->Find(kSceneName))
            engine::Object::DestroyImmediate(open->gameObject());
        CloseWorld();
        GameObject* panel =
            DevPanelLayout::Panel(kSceneName, std::string("DevScene: ") + entry.caption, canvas->transform(), 2);
        entry.build(*panel);
        return panel;
    }
    return nullptr;
}
