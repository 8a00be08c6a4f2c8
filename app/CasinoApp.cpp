#include "app/CasinoApp.h"

#include "engine/sdk/HttpBugReport.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedCamera.h"
#include "engine/sdk/ScriptedProtectedStorage.h"
#include "engine/sdk/ScriptedQrDecoder.h"

#include "app/Config.h"
#include "app/DevToolsHooks.h"
#include "app/GameCommonManager.h"
#include "app/LoadingPage.h"
#include "app/MainControl.h"
#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/LobbyController.h"
#include "app/lobby/LobbyMain.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/assets/AssetBundleVersion.h"
#include "data/assets/AssetMgr.h"
#include "data/models/LobbyData.h"
#include "engine/assets/StrictContent.h"
#include "engine/device/Application.h"
#include "engine/device/BuildFlags.h"
#include "engine/http/HttpPump.h"
#include "engine/http/WebRequest.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/WebService.h"
#include "net/transport/NetBaseControl.h"
#include "ui/core/StageManager.h"
#include "ui/widgets/ScrollRectV2.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>

namespace {

using Clock = std::chrono::steady_clock;
using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;

// The main thread's processor time so far.
double ThreadProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Taken while the program's libraries initialise, before main runs, on the main thread.
const Clock::time_point processStart = Clock::now();
const double processStartProcessor = ThreadProcessorMilliseconds();

// Every settings file the program reads; one that is missing or broken stops the start-up.
constexpr const char* settingsFiles[] = {"bingo", "bundles",  "input",           "lobby",
                                         "net",   "slot_dev", "quenmoor_client", "translation"};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

std::string FormatMilliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

// Lines of a file or of standard input, read only when they are there, so frames go on between.
class CommandReader {
public:
    explicit CommandReader(int fd) : fd_(fd) {}

    std::optional<std::string> Next() {
        if (auto line = TakeLine()) return line;
        while (!ended_ && Readable()) {
            char chunk[4096];
            const ssize_t count = ::read(fd_, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                ended_ = true;
                break;
            }
            buffer_.append(chunk, static_cast<size_t>(count));
            if (buffer_.find('\n') != std::string::npos) break;
        }
        if (auto line = TakeLine()) return line;
        if (ended_ && !buffer_.empty()) return std::exchange(buffer_, std::string());
        return std::nullopt;
    }
    bool ended() const { return ended_ && buffer_.empty(); }

private:
    bool Readable() const {
        pollfd request{fd_, POLLIN, 0};
        return ::poll(&request, 1, 0) > 0 && (request.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }
    std::optional<std::string> TakeLine() {
        const size_t end = buffer_.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
    }

    int fd_;
    std::string buffer_;
    bool ended_ = false;
};

// The whole of text as a number of type T; none for an empty text or one with anything else in it.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool CasinoApp::IsLoopbackServer(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view host = url.substr(scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (host.find('@') != std::string_view::npos) return false;
    if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    for (size_t at = 0; at <= host.size(); ++parts) {
        const size_t dot = std::min(host.find('.', at), host.size());
        const std::optional<int> value = WholeNumber<int>(host.substr(at, dot - at));
        if (!value || *value < 0 || *value > 255) return false;
        at = dot + 1;
    }
    return parts == 4;
}

namespace {

// The console's own look for an object a command names: not a lookup of the program's.
engine::GameObject* ConsoleFind(std::string_view path) {
    engine::StrictContent::Aside aside;
    return engine::GameObject::Find(path);
}

std::optional<double> ParseSeconds(std::string_view text) {
    const std::optional<double> value = WholeNumber<double>(text);
    if (!value || !(*value >= 0) || *value > 86400) return std::nullopt;
    return value;
}

// How many games the commands of a file open.
int32_t OpensIn(const std::filesystem::path& file) {
    std::ifstream in(file);
    int32_t opens = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string_view command = engine::Trim(line);
        if (command.starts_with("open ")) ++opens;
    }
    return opens;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

// The texts and live controls of a view, leaving out each view inside it, which has its own line.
void CollectOwn(const engine::GameObject& object, bool top, std::vector<std::string>& texts,
                std::vector<engine::Selectable*>& buttons) {
    if (!object.activeInHierarchy()) return;
    if (!top)
        if (const auto* inner = object.GetComponent<engine::PresentedView>(); inner && inner->isActiveAndEnabled())
            return;
    for (engine::Text* text : object.GetComponents<engine::Text>()) {
        if (!text->enabled()) continue;
        std::string plain = engine::ConsolePresenter::OneLine(engine::ConsolePresenter::PlainText(text->visibleText()));
        if (!plain.empty()) texts.push_back(std::move(plain));
    }
    // What a player can press (a button, a toggle, a dropdown and its list's items): one that takes
    // no press now is not offered.
    if (engine::Selectable* button = engine::ConsolePresenter::TapControl(object);
        button && button->isActiveAndEnabled() && button->IsInteractable())
        buttons.push_back(button);
    const engine::Transform& transform = *object.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i)
        CollectOwn(*transform.GetChild(i)->gameObject(), false, texts, buttons);
}

// "dialog: MessageNormal: text / text | [OK] tap PATH": what a player sees of one view and how to
// press its buttons.
std::string DescribeView(const engine::PresentedView& view) {
    const engine::GameObject& object = *view.gameObject();
    std::string line = view.kind + ": " + (view.title.empty() ? object.name() : view.title);
    std::vector<std::string> texts;
    std::vector<engine::Selectable*> buttons;
    CollectOwn(object, true, texts, buttons);
    if (!texts.empty()) line += ": " + Joined(texts, " / ");
    if (view.kind == "icon") return line + " | tap " + engine::ConsolePresenter::PathOf(object);
    for (engine::Selectable* button : buttons) {
        const std::vector<std::string> label = engine::ConsolePresenter::VisibleTexts(*button->gameObject());
        line +=
            " | [" +
            (label.empty() ? button->gameObject()->name()
                           : engine::ConsolePresenter::OneLine(engine::ConsolePresenter::PlainText(label.front()))) +
            "] tap " + engine::ConsolePresenter::PathOf(*button->gameObject());
    }
    return line;
}

// A view by its title, else its object's name without the "(Clone)" of a panel made from a prefab.
std::string ViewName(const engine::PresentedView& view) {
    std::string name = view.title.empty() ? view.gameObject()->name() : view.title;
    if (const size_t clone = name.rfind("(Clone)"); clone != std::string::npos && clone + 7 == name.size())
        name.erase(clone);
    return name;
}

// The lobby panel or dialog that holds the open game paused, slot or bingo, when `path` names one
// of the game's own objects: the game takes no tap until it closes.
std::optional<std::string> CoveringView(std::string_view path) {
    if (LobbyController::LobbyMode != LobbyController::LobbyType::GAME) return std::nullopt;
    GameCommonManager* games = GameCommonManager::Instance();
    if (!games || games->HeldKeys().empty()) return std::nullopt;
    const engine::GameObject* target = ConsoleFind(path);
    if (!target) return std::nullopt;
    const engine::Transform* root = target->transform();
    while (root->parent()) root = root->parent();
    const std::string& rootName = root->gameObject()->name();
    if (rootName == "MainCanvas" || rootName == "Canvas") return std::nullopt;
    for (engine::PresentedView* view : engine::Object::FindObjectsOfType<engine::PresentedView>()) {
        if (!view->isActiveAndEnabled() || (view->kind != "panel" && view->kind != "dialog")) continue;
        const engine::Transform* top = view->transform();
        while (top->parent()) top = top->parent();
        if (top->gameObject()->name() != "MainCanvas") continue;
        return ViewName(*view);
    }
    return std::nullopt;
}

// What a finger at `point` would touch in place of `target`: the view drawn over it there (the
// advert panel over the lobby's game list), else the object the touch meets; none when it meets
// the target, a part of it or what it is a part of, or meets nothing.
std::optional<std::string> CoverAt(const engine::GameObject& target, engine::Vector2 point) {
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(point);
    const engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!hit) return std::nullopt;
    if (hit == &target || hit->transform()->IsChildOf(target.transform()) ||
        target.transform()->IsChildOf(hit->transform()))
        return std::nullopt;
    for (const engine::Transform* node = hit->transform(); node; node = node->parent())
        if (const auto* view = node->gameObject()->GetComponent<engine::PresentedView>();
            view && view->isActiveAndEnabled() && view->kind != "icon")
            return ViewName(*view);
    return hit->name();
}

// Whether a tap at the object's tap point (the middle of its part in view) lands on it: the first
// thing a ray there meets is the object, a part of it, or what it is a part of. An object outside
// the canvases (a world object taking the touch on its collider) is taken as reached.
bool TapReaches(const engine::GameObject& target) {
    const std::optional<engine::Vector2> centre = engine::EventSystem::TapPointOf(&target);
    if (!centre) return true;
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll(*centre);
    const engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!hit) return false;
    return hit == &target || hit->transform()->IsChildOf(target.transform()) ||
           target.transform()->IsChildOf(hit->transform());
}

}  // namespace

// Passes the console's text on and keeps the recent part of it for `expect`.
class CasinoApp::PrintedBuffer : public std::streambuf {
public:
    explicit PrintedBuffer(std::streambuf* target) : target_(target) {}

    bool Contains(std::string_view text) const { return recent_.find(text) != std::string::npos; }
    void Forget() { recent_.clear(); }
    // Goes to the console without being kept: a snapshot of the screen, which a later expect
    // must not take for what came after it.
    void PassOn(std::string_view text) {
        target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
        target_->pubsync();
    }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        recent_.append(text, static_cast<size_t>(count));
        if (recent_.size() > maxKept) recent_.erase(0, recent_.size() - maxKept / 2);
        return target_->sputn(text, count);
    }
    int sync() override { return target_->pubsync(); }

private:
    static constexpr size_t maxKept = 1 << 20;
    std::streambuf* target_;
    std::string recent_;
};

// The start-up's own time on the road from process start to the lobby: what runs before the first
// frame, each frame from its first phase to its last, and the time the frame loop spends moving on
// the network exchanges the start-up waits for. Left out: frame pacing and the gaps it fills, which
// is where the timed waits of the start-up (progress steps, animations, delays), the player's
// pauses and the request-id transport's exchanges (the gateway's session) fall, and the time spent
// on exchanges still unanswered when the lobby comes up: the lobby came up without them, so no
// step of the start-up waited for them (a lobby request answered later, or never). The
// main thread's processor time of that work is given beside it: the rest is waiting, for the disk
// (the preferences sync) and for the server.
struct CasinoApp::Timings {
    explicit Timings(std::ostream& out) : out_(out) {
        frameBegins_ = engine::Engine::AddFrameHook(engine::FramePhase::Input, [this] { FrameBegins(); });
        frameEnds_ = engine::Engine::AddFrameHook(engine::FramePhase::EndOfFrame, [this] { FrameEnds(); });
    }
    ~Timings() {
        engine::Engine::RemoveFrameHook(frameBegins_);
        engine::Engine::RemoveFrameHook(frameEnds_);
    }
    Timings(const Timings&) = delete;
    Timings& operator=(const Timings&) = delete;

    // Before the first frame everything is start-up work.
    void Mark(const std::string& point) {
        Settle();
        const Clock::time_point now = Clock::now();
        const double work = beforeFrames_ ? Milliseconds(now - processStart) : frames_ + network_ + ToNow(now);
        points_.push_back({point, work});
        if (point == "lobby") {
            const double processor = ThreadProcessorMilliseconds();
            Print(work,
                  beforeFrames_ ? processor - processStartProcessor
                                : processor_ + (inFrame_ ? processor - frameStartProcessor_ : 0),
                  now);
        }
    }
    // Time the frame loop spent moving these exchanges on: it counts once one of them has ended.
    void AddNetwork(Clock::duration spent, std::vector<std::weak_ptr<engine::WebRequest>> exchanges) {
        if (ReachedLobby()) return;
        pending_.push_back({Milliseconds(spent), std::move(exchanges)});
        Settle();
    }
    bool ReachedLobby() const { return !points_.empty() && points_.back().name == "lobby"; }
    bool Passed(std::string_view point) const {
        return std::any_of(points_.begin(), points_.end(), [point](const Point& p) { return p.name == point; });
    }
    // The figure is taken once the lobby is on screen: its stage up and its loading page closed.
    void Summary() {
        if (ReachedLobby()) return;
        out_ << (Passed("lobby stage") ? "timings: the run ended before the lobby's loading page closed"
                                       : "timings: the lobby was not reached")
             << "; the start-up got as far as " << (points_.empty() ? std::string("nothing") : points_.back().name)
             << "\n"
             << std::flush;
    }

private:
    struct Point {
        std::string name;
        double work;
    };
    struct Waiting {
        double milliseconds;
        std::vector<std::weak_ptr<engine::WebRequest>> exchanges;
    };
    void Settle() {
        std::erase_if(pending_, [this](const Waiting& waiting) {
            const bool ended =
                std::any_of(waiting.exchanges.begin(), waiting.exchanges.end(), [](const auto& exchange) {
                    const std::shared_ptr<engine::WebRequest> request = exchange.lock();
                    return !request || request->isDone();
                });
            if (ended) network_ += waiting.milliseconds;
            return ended;
        });
    }
    double ToNow(Clock::time_point now) const { return inFrame_ ? Milliseconds(now - frameStart_) : 0; }
    void FrameBegins() {
        const Clock::time_point now = Clock::now();
        frameStartProcessor_ = ThreadProcessorMilliseconds();
        if (beforeFrames_) {
            frames_ += Milliseconds(now - processStart);
            processor_ += frameStartProcessor_ - processStartProcessor;
        }
        beforeFrames_ = false;
        frameStart_ = now;
        inFrame_ = true;
    }
    void FrameEnds() {
        if (!ReachedLobby()) {
            frames_ += Milliseconds(Clock::now() - frameStart_);
            processor_ += ThreadProcessorMilliseconds() - frameStartProcessor_;
        }
        inFrame_ = false;
    }
    void Print(double work, double processor, Clock::time_point now) {
        out_ << "timings: lobby after " << FormatMilliseconds(work) << " of start-up work (main thread's processor "
             << FormatMilliseconds(processor) << ", network " << FormatMilliseconds(network_);
        for (const Point& point : points_)
            if (point.name != "lobby") out_ << ", " << point.name << " " << FormatMilliseconds(point.work);
        out_ << "; " << FormatMilliseconds(Milliseconds(now - processStart))
             << " since start with the timed waits, frame pacing and pauses for the player)\n"
             << std::flush;
    }

    std::ostream& out_;
    int32_t frameBegins_ = 0;
    int32_t frameEnds_ = 0;
    bool beforeFrames_ = true;
    bool inFrame_ = false;
    Clock::time_point frameStart_;
    double frameStartProcessor_ = 0;
    double processor_ = 0;  // of the work before the frames and in them
    double frames_ = 0;
    double network_ = 0;
    std::vector<Waiting> pending_;  // network time whose exchanges have not ended yet
    std::vector<Point> points_;
};

CasinoApp::CasinoApp(AppOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      printed_(std::make_unique<PrintedBuffer>(out.rdbuf())),
      out_(printed_.get()),
      err_(err) {
    if (options_.timings) timings_ = std::make_unique<Timings>(out_);
    sceneLoaded_ = [this](engine::Scene scene, engine::LoadSceneMode) {
        if (!timings_) return;
        if (scene.name() == "Login") timings_->Mark("login stage");
        if (scene.name() == "Lobby") timings_->Mark("lobby scene");
    };
    engine::SceneManager::sceneLoaded().Add(sceneLoaded_);
}

CasinoApp::~CasinoApp() {
    // The asset collections let go of their downloads still in flight while the program is whole,
    // not among the statics as the process exits, when the log and the download list are gone.
    AssetMgr::Init();
    engine::SceneManager::sceneLoaded().Remove(sceneLoaded_);
    if (MainControl::logConsole == logConsole_.get()) MainControl::logConsole = nullptr;
}

int CasinoApp::Main(const AppOptions::Parsed& parsed, std::ostream& out, std::ostream& err) {
    if (!parsed.error.empty()) {
        err << "casino: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        out << HelpText();
        return 0;
    }
    int fd = STDIN_FILENO;
    if (!parsed.options.commandsFile.empty()) {
        fd = ::open(parsed.options.commandsFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            err << "casino: cannot read the commands file " << parsed.options.commandsFile.string() << ": "
                << std::strerror(errno) << "\n";
            return 1;
        }
    }
    std::vector<engine::StrictContent::Intended> intended;
    if (!parsed.options.strictContent.empty()) {
        try {
            intended = engine::StrictContent::ReadTable(parsed.options.strictContent);
        } catch (const std::exception& failure) {
            err << "casino: " << failure.what() << "\n";
            if (fd != STDIN_FILENO) ::close(fd);
            return 2;
        }
        engine::StrictContent::Enable(true);
    }
    engine::Engine::UseRealClock(parsed.options.clockSpeed);
    int status = 1;
    {
        CasinoApp app(parsed.options, out, err);
        if (app.Start()) status = app.Run(fd);
        if (engine::StrictContent::On()) {
            if (const size_t unlisted = engine::StrictContent::Report(intended))
                err << "casino: strict content: " << unlisted << " lookup(s) found nothing that "
                    << parsed.options.strictContent.string() << " does not list\n"
                    << std::flush;
            engine::StrictContent::Enable(false);
        }
    }
    if (fd != STDIN_FILENO) ::close(fd);
    return status;
}

bool CasinoApp::Fatal(const std::string& line) {
    err_ << "casino: " << line << "\n" << std::flush;
    exitStatus_ = 1;
    return false;
}

void CasinoApp::Say(const std::string& line) { out_ << line << "\n" << std::flush; }

bool CasinoApp::Start() {
    if (options_.quitAfter) deadline_ = engine::Time::realtimeSinceStartupAsDouble() + *options_.quitAfter;
    if (!options_.commandsFile.empty()) titlesInFile_ = OpensIn(options_.commandsFile);
    if (!ReadSettings()) return false;
    if (!options_.dataDir.empty()) {
        std::error_code error;
        // The player's data, the account's secrets among them, are the user's alone.
        if (std::filesystem::create_directories(options_.dataDir, error))
            std::filesystem::permissions(options_.dataDir, std::filesystem::perms::owner_all, error);
        std::error_code kind;
        if (!std::filesystem::is_directory(options_.dataDir, kind)) {
            // A file of that name makes the folder's creation fail with no reason of its own.
            const std::string why = std::filesystem::exists(options_.dataDir, kind) ? "it is not a folder"
                                    : error                                         ? error.message()
                                                                                    : kind.message();
            return Fatal("cannot use the data folder " + options_.dataDir.string() + ": " + why);
        }
        engine::Application::SetPersistentDataPath(options_.dataDir.string());
    }
    // The account's secrets stay in the data folder between runs, the default folder too: the
    // preferences there name the account, and without its password the next run would start over.
    // A store others could read, which cannot be made the user's alone, keeps no secret.
    auto storage = std::make_shared<engine::sdk::ScriptedProtectedStorage>();
    if (const std::string why = storage->UseFile(std::filesystem::path(engine::Application::persistentDataPath()) /
                                                 "protected-storage.json");
        !why.empty())
        return Fatal("cannot keep the account's secrets in the data folder: " + why);
    engine::sdk::Platform::SetProtectedStorage(storage);
    if (!options_.server.empty()) Config::SetServiceSettingHost(options_.server);
    if (Config::ServiceSettingHost().empty())
        return Fatal("no server: give --server URL, or ServiceSettingHost in " +
                     (engine::Settings::Directory() / "lobby.json").string());
    // This build reaches only servers on this machine; remote ones stand in the settings as names
    // that never resolve.
    if (!IsLoopbackServer(Config::ServiceSettingHost()))
        return Fatal("the server " + Config::ServiceSettingHost() +
                     " is not on this machine; give --server http://127.0.0.1:PORT/");
    if (timings_) timings_->Mark("settings read");
    // Problem reports: the log console keeps the lines; the report endpoint sits beside the
    // service setting on the server (the devserver stores what it gets).
    logConsole_ = std::make_unique<engine::LogConsole>();
    MainControl::logConsole = logConsole_.get();
    // Nothing in this flow loads the bundle version table, so each bundle lookup warns that it is
    // not loaded yet (at every lobby entry): the log console keeps the line, the terminal does not.
    engine::Log::KeepOffConsole(AssetBundleVersion::kLogSource);
    // One line per table a login registers: the log console keeps it, the terminal does not.
    engine::Log::KeepOffConsole(TableManager::kRegisterLogSource);
    engine::sdk::Platform::SetBugReporter(
        std::make_shared<engine::sdk::HttpBugReport>(Config::ServiceSettingHost() + "macros/exec"));
    presenter_ = std::make_unique<engine::ConsolePresenter>(out_);
    presenter_->SetProgressInPlace(options_.progressInPlace);
    if (options_.dev) {
        engine::BuildFlags::SetDebugBuild(true);
        if (const auto& start = DevToolsHooks::Instance().start) start();
    }
    if (!ReachServer()) return false;
    if (timings_) timings_->Mark("server reached");
    if (!options_.sceneBundleDir.empty()) {
        std::string why = "no slot games in this program";
        if (!SceneBundleOpener() || !SceneBundleOpener()(options_, why))
            return Fatal("cannot open the scene bundle of " + options_.sceneBundleDir.string() + ": " + why);
        return true;
    }
    LoadLoginStage();
    return true;
}

bool CasinoApp::ReadSettings() {
    if (!options_.settingsDir.empty()) engine::Settings::SetDirectory(options_.settingsDir);
    const std::filesystem::path folder = engine::Settings::Directory();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return Fatal("cannot read the settings: there is no folder " + folder.string());
    try {
        for (const char* name : settingsFiles) engine::Settings::Get(name);
        // The named buttons are read at their first use; a fault in them stops the start as a
        // broken file does.
        if (const std::string problem = engine::Input::ButtonSettingsProblem(); !problem.empty())
            return Fatal("cannot read the settings: " + (folder / "input.json").string() + ": " + problem);
    } catch (const std::exception& e) {
        return Fatal(std::string("cannot read the settings: ") + e.what());
    }
    return true;
}

// Any answer, an error status too, shows the server is there; the login stage downloads the
// setting for real and handles what it finds.
bool CasinoApp::ReachServer() {
    const std::string url = Config::ServiceSettingUrl(static_cast<int64_t>(std::time(nullptr)));
    std::string lastError;
    for (int32_t attempt = 1; attempt <= ServerTries; ++attempt) {
        auto request = engine::WebRequest::Get(url);
        request->SetTimeoutMilliseconds(Pellarine::Lobby::WebService::requestTimeoutMilliseconds());
        request->SendWebRequest();
        if (!RunFrames([&request] { return request->isDone(); }, std::numeric_limits<double>::infinity())) {
            request->Dispose();
            return Fatal("--quit-after came before the server at " + Config::ServiceSettingHost() + " answered");
        }
        if (request->result() != engine::WebRequest::Result::ConnectionError) {
            request->Dispose();
            server_ = Config::ServiceSettingHost();
            presenter_->Report("server", server_ + " answered");
            return true;
        }
        lastError = request->error();
        request->Dispose();
    }
    // The settings' own address names no running server: scripts/run starts the devserver and
    // gives the app its address.
    const std::string hint = options_.server.empty()
                                 ? " (the settings' address; scripts/run starts the devserver and passes its address, "
                                   "or give --server http://127.0.0.1:PORT/)"
                                 : "";
    return Fatal("cannot reach the server at " + Config::ServiceSettingHost() + " after " +
                 std::to_string(ServerTries) + " tries: " + lastError + hint);
}

void CasinoApp::LoadLoginStage() {
    if (!engine::SceneManager::CanLoad("Login")) {
        Say("casino: there is no \"Login\" scene to start from; only commands run");
        return;
    }
    engine::SceneManager::LoadScene("Login");
}

const char* CasinoApp::BoundReached() const {
    if (deadline_ && engine::Time::realtimeSinceStartupAsDouble() >= *deadline_) return "--quit-after";
    if (options_.gameLimit && gameSeconds_ >= *options_.gameLimit) return "--game-limit";
    return nullptr;
}

bool CasinoApp::DeadlineReached() const { return BoundReached() != nullptr; }

void CasinoApp::Frame() {
    engine::HttpPump& pump = engine::HttpPump::Instance();
    if (pump.HasActiveRequests()) {
        // Only an exchange the program's steps wait for is start-up work: the request-id
        // transport's (the gateway's session) go on beside them.
        std::vector<std::weak_ptr<engine::WebRequest>> waited;
        if (timings_ && !timings_->ReachedLobby())
            for (std::weak_ptr<engine::WebRequest>& exchange : pump.ActiveRequests())
                if (const auto request = exchange.lock();
                    request && !Engine::Net::NetBaseControl::IsExchangeUnderWay(*request))
                    waited.push_back(std::move(exchange));
        const Clock::time_point start = Clock::now();
        if (engine::Engine::clockMode() == engine::ClockMode::Manual) {
            // Frames cost no time on the manual clock, so let an exchange in flight move on first.
            pump.Wait(2);
        } else {
            // Until the next frame is due the exchanges move on, instead of one step a frame.
            const int32_t rate =
                engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
            const auto due =
                lastFrame_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - start).count();
            if (left > 0) pump.Advance(static_cast<int>(left));
        }
        if (!waited.empty()) timings_->AddNetwork(Clock::now() - start, std::move(waited));
    }
    engine::Engine::Tick();
    lastFrame_ = Clock::now();
    // As long as the game let the frame be, as `wait` counts it.
    gameSeconds_ += std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
    if (timings_ && !timings_->ReachedLobby()) {
        // The lobby's stage is up (as `show` says) before its loading page closes over it.
        if (!timings_->Passed("lobby stage") && StageManager::GetNowSceneSID() == SID::LobbyController)
            timings_->Mark("lobby stage");
        if (LobbyOnScreen()) timings_->Mark("lobby");
    }
    if (options_.dev && !devPanelOpened_ && LobbyOnScreen()) {
        devPanelOpened_ = true;
        OpenDevTools();
    }
}

void CasinoApp::OpenDevTools() {
    if (!options_.dev) return Say("dev: the developer tools open in a run started with --dev");
    const auto& open = DevToolsHooks::Instance().openDebugPanel;
    if (!open) return Say("dev: this program has no developer tools");
    if (!open()) Say("dev: the lobby is not showing");
}

// The lobby as a player sees it: its main view is up and no loading page covers it.
bool CasinoApp::LobbyOnScreen() {
    if (!engine::Object::FindObjectOfType<LobbyMain>()) return false;
    const MainControl* root = MainControl::Instance();
    const LoadingPage* page = root ? root->FullLoadingMask.Get() : nullptr;
    return !page || !page->gameObject()->activeInHierarchy();
}

bool CasinoApp::RunFrames(const std::function<bool()>& done, double limitSeconds) {
    // The limit passes on the game's clock, each frame counted as long as the game let it be
    // (capped as its deltaTime is): frames slowed by a loaded machine do not cut short the time
    // an animation, a reply or a round is given.
    double passed = 0;
    int32_t counted = engine::Time::frameCount();
    while (!done()) {
        if (DeadlineReached()) {
            interrupted_ = true;
            return false;
        }
        if (engine::Application::quitRequested() || passed >= limitSeconds) return false;
        Frame();
        if (engine::Time::frameCount() != counted) {
            counted = engine::Time::frameCount();
            passed += std::min(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime());
        }
    }
    return true;
}

int CasinoApp::Run(int fd) {
    CommandReader reader(fd);
    while (!engine::Application::quitRequested()) {
        if (const char* bound = BoundReached()) {
            // Commands of a file left unrun mean the run did not go as written.
            if (!options_.commandsFile.empty() && reader.Next()) interrupted_ = true;
            if (std::string_view(bound) == "--quit-after")
                Say("casino: quitting after " + engine::NetFormat::ToString(*options_.quitAfter, "G") +
                    " s (--quit-after)");
            else
                Say("casino: quitting after " + engine::NetFormat::ToString(*options_.gameLimit, "G") +
                    " s of the game's clock (--game-limit)");
            break;
        }
        if (std::optional<std::string> line = reader.Next()) {
            if (!Execute(*line)) break;
            continue;
        }
        if (reader.ended()) break;
        Frame();
    }
    if (engine::Application::quitRequested() && exitStatus_ == 0) exitStatus_ = engine::Application::exitCode();
    if (interrupted_ && exitStatus_ == 0) {
        err_ << "casino: " << BoundReached() << " came before the commands had run\n" << std::flush;
        exitStatus_ = 1;
    }
    // What a bounded run took, so that its bound can follow its length.
    if (options_.gameLimit)
        Say("casino: the run took " + std::to_string(std::lround(gameSeconds_)) + " s of the game's clock, of the " +
            engine::NetFormat::ToString(*options_.gameLimit, "G") + " s --game-limit allows");
    if (timings_) timings_->Summary();
    return exitStatus_;
}

// The console's commands in the order --help and an unknown command list them. `dump` (a subtree
// of the scene, for whoever writes a tour) stays out of the lists.
const std::vector<CasinoApp::Command>& CasinoApp::Commands() {
    static const std::vector<Command> commands = {
        {"tap", "tap PATH", "tap the button at that object path", &CasinoApp::RunTap},
        {"scroll", "scroll PATH DX DY",
         "swipe the scroll view at that path by DX, DY screen points and wait\nuntil it rests (the lobby's game "
         "list brings more icons into view); over a\npanel that covers the view, say what covers it",
         &CasinoApp::RunScroll},
        {"dump", "", "", &CasinoApp::RunDump},
        {"key", "key NAME", "press a key (escape or back, return, ...) or a named input (Play, Bet, ...)",
         &CasinoApp::RunKey},
        {"open", "open GAMEID", "ask the lobby to open a game", &CasinoApp::RunOpen},
        {"home", "home", "ask the lobby to go home", &CasinoApp::RunHome},
        {"wait", "wait SECS",
         "let that many seconds of the game's clock pass (a slow frame counts\nonly as long as the game let it be)",
         &CasinoApp::RunWait},
        {"clock", "clock +SECS",
         "move the devserver's clock on that many seconds (daily and timed\nrewards come due without waiting)",
         &CasinoApp::RunClock},
        {"credit", "credit N",
         "set the devserver's credit for the signed-in player and read the\naccount again: a game opened then "
         "starts from it (one open keeps its\nown until home)",
         &CasinoApp::RunCredit},
        {"level", "level N [EXP]",
         "set the devserver's level for the signed-in player, as though played\nup to it (EXP toward the next), "
         "and read the account again",
         &CasinoApp::RunLevel},
        {"provoke", "provoke METHOD STATUS",
         "have the devserver answer its next request of METHOD with STATUS,\nchanging nothing (a refusal or a "
         "failure)",
         &CasinoApp::RunProvoke},
        {"reply", "reply METHOD JSON",
         "have the devserver answer METHOD's canned reply merge-patched with\nJSON, from the next request on (a "
         "setting its files lack; also before the first login);\nclock, credit, level, provoke and reply are the "
         "devserver's developer\nhooks: one started without --developer refuses them, and the console\nprints "
         "why and goes on",
         &CasinoApp::RunReply},
        {"show", "show",
         "print what is on screen: stage, dialogs with texts and the buttons,\ntoggles and dropdowns a tap "
         "presses, credit and level, game icons\n(a locked one with its level); in a game, what the game shows "
         "and\nits buttons",
         &CasinoApp::RunShow},
        {"expect", "expect TEXT",
         "wait up to 60 seconds for TEXT in a line of show, or in one printed\nsince the last expect was met; "
         "otherwise the run ends with status 1",
         &CasinoApp::RunExpect},
        {"absent", "absent TEXT", "end the run with status 1 when a line of show holds TEXT now",
         &CasinoApp::RunAbsent},
        {"link", "link JSON",
         "open the app through a marketing link whose data are JSON\n({\"deeplinkrewardid\": "
         "\"welcome-back\"})",
         &CasinoApp::RunLink},
        {"gui", "gui TEXT", "press the developer overlay's button of that text (show lists them)", &CasinoApp::RunGui},
        {"dev", "dev", "open the debug panel over the lobby (a run started with --dev)", &CasinoApp::RunDev},
        {"scan", "scan TEXT", "show the camera a QR code holding TEXT, and print what the QR scanner\nread",
         &CasinoApp::RunScan},
        {"report", "report TEXT",
         "send the newest log line holding TEXT as a problem report, with its\ntokens and addresses masked, and "
         "print the report service's answer",
         &CasinoApp::RunReport},
        {"help", "help", "print these commands", &CasinoApp::RunHelp},
        {"quit", "quit", "end the run (so does the end of the commands)", &CasinoApp::RunQuit},
    };
    return commands;
}

std::string CasinoApp::HelpText() { return AppOptions::HelpText(CommandHelp()); }

std::string CasinoApp::CommandHelp() {
    constexpr size_t column = 20;
    std::string text;
    for (const Command& command : Commands()) {
        if (command.usage.empty()) continue;
        std::string usage(command.usage);
        usage.resize(std::max(usage.size() + 1, column), ' ');
        text += "  " + usage;
        std::string_view help = command.help;
        for (size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
            text += std::string(help.substr(0, end)) + "\n" + std::string(column + 2, ' ');
            help.remove_prefix(end + 1);
        }
        text += std::string(help) + "\n";
    }
    return text;
}

std::string CasinoApp::CommandList() {
    std::string list;
    for (const Command& command : Commands())
        if (!command.usage.empty()) list += (list.empty() ? "" : ", ") + std::string(command.usage);
    return list;
}

bool CasinoApp::Execute(std::string_view line) {
    line = engine::Trim(line);
    if (line.empty() || line.front() == '#') return true;
    const size_t space = line.find(' ');
    const std::string_view verb = line.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view() : engine::Trim(line.substr(space + 1));
    for (const Command& command : Commands())
        if (command.verb == verb) return (this->*command.run)(CommandLine{argument, line});
    Say("unknown command: " + std::string(verb) + " (" + CommandList() + ")");
    return true;
}

bool CasinoApp::RunQuit(const CommandLine&) { return false; }

bool CasinoApp::RunHelp(const CommandLine&) {
    printed_->PassOn(CommandHelp());
    return true;
}

bool CasinoApp::RunShow(const CommandLine&) {
    for (const std::string& shown : ShownLines()) printed_->PassOn(shown + "\n");
    return true;
}

bool CasinoApp::RunExpect(const CommandLine& command) {
    if (command.argument.empty()) {
        Say("expect needs the text to wait for");
        return true;
    }
    return Expect(command.argument);
}

bool CasinoApp::RunAbsent(const CommandLine& command) {
    if (command.argument.empty()) {
        Say("absent needs the text that must not be on screen");
        return true;
    }
    return Absent(command.argument);
}

bool CasinoApp::RunWait(const CommandLine& command) {
    const std::optional<double> seconds = ParseSeconds(command.argument);
    if (!seconds) {
        Say("wait " + std::string(command.argument) + ": expected seconds from 0 to 86400");
        return true;
    }
    RunFrames([] { return false; }, *seconds);
    return !interrupted_;
}

bool CasinoApp::RunTap(const CommandLine& command) {
    const std::string arg(command.argument);
    if (command.argument.empty()) {
        Say("tap needs an object path (show lists the buttons)");
        return true;
    }
    // A player taps a button once it is there: a round's end or a page's load may still be
    // bringing it back when a slow frame or a slow reply leaves the game behind the script.
    RunFrames(
        [&arg] {
            const engine::GameObject* target = ConsoleFind(arg);
            return target && target->activeInHierarchy();
        },
        TapWaitSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    if (const std::optional<std::string> cover = CoveringView(command.argument)) {
        Say("tap " + arg + ": covered by " + *cover + ", which holds the game until it closes");
        return true;
    }
    // Nor does a player tap what is out of view: an advert the carousel is still bringing
    // in, a button a closing panel still covers, is tapped once a tap there reaches it.
    RunFrames(
        [&arg] {
            const engine::GameObject* target = ConsoleFind(arg);
            return !target || TapReaches(*target);
        },
        TapWaitSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    // A button that takes no press now says so, rather than swallow the tap unseen.
    if (const engine::GameObject* target = ConsoleFind(arg)) {
        const engine::Selectable* button = engine::ConsolePresenter::TapControl(*target);
        engine::StrictContent::Aside aside;  // the game's answer reads its scene for the console
        const bool refused = button ? button->isActiveAndEnabled() && !button->IsInteractable()
                                    : GameTapRefused() && GameTapRefused()(*target);
        if (refused) {
            Say("tap " + arg + ": the button takes no press now");
            return true;
        }
    }
    presenter_->Execute(command.line);
    return true;
}

bool CasinoApp::RunDump(const CommandLine& command) {
    presenter_->Execute(command.line);
    return true;
}

bool CasinoApp::RunKey(const CommandLine& command) {
    const std::string arg(command.argument);
    // A phone's back key is the escape key here.
    std::string name = arg;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "back") name = "escape";
    // A named input of the input settings (the cabinet's "Play") goes by its own spelling.
    if (!arg.empty() && !engine::KeyCodeFromName(name) && !engine::Input::ButtonKeys(arg).empty()) name = arg;
    if (name.empty() || (!engine::KeyCodeFromName(name) && engine::Input::ButtonKeys(name).empty())) {
        Say("key " + arg + ": unknown key (escape or back, return, space, a letter, ...)");
        return true;
    }
    presenter_->Execute("key " + name);
    return true;
}

bool CasinoApp::LobbyTakesOrders(std::string_view verb) {
    if (StageManager::GetNowSceneSID() == SID::LobbyController && EventManager::LobbyEvent()) return true;
    Say(std::string(verb) + ": the lobby is not showing");
    return false;
}

bool CasinoApp::RunHome(const CommandLine&) {
    if (!LobbyTakesOrders("home")) return true;
    std::function<void()> atHome = [] {
        if (engine::ConsolePresenter* presenter = engine::ConsolePresenter::Current())
            presenter->Report("lobby", "home");
    };
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::Home, engine::ObjectArray{engine::Any(atHome)});
    return true;
}

bool CasinoApp::RunOpen(const CommandLine& command) {
    if (!LobbyTakesOrders("open")) return true;
    const std::string arg(command.argument);
    const std::optional<int32_t> gameId = WholeNumber<int32_t>(command.argument);
    if (!gameId) {
        Say("open " + arg + ": expected a game id");
        return true;
    }
    // A player taps an icon once the lobby shows it: the lobby lists its games only once it has
    // woken, which waits for the pictures it preloads.
    RunFrames([id = *gameId] { return LobbyController::GameEntry(id) != nullptr; },
              TapWaitSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    if (const std::optional<std::string> why = LobbyController::WhyGameCannotOpen(*gameId)) {
        Say("open " + arg + ": " + *why);
        return true;
    }
    // What the game's icon would refuse on a tap, open refuses with what the icon shows; a bundle
    // or loading picture not yet fetched is fetched by the opening itself.
    const auto entry = LobbyController::GameEntry(*gameId);
    const std::string icon = BingoGameIcon::Title(*entry, BingoGameIcon::FaceOf(*entry));
    switch (BingoGameIcon::ActionOf(*entry)) {
        case BingoGameIcon::TapAction::Advert: Say("open " + arg + ": " + icon + ": coming soon"); return true;
        case BingoGameIcon::TapAction::UnlockLevel:
            Say("open " + arg + ": " + icon + ": " + BingoGameIcon::UnlockNotice(*entry));
            return true;
        case BingoGameIcon::TapAction::Nothing: Say("open " + arg + ": " + icon + ": not open"); return true;
        case BingoGameIcon::TapAction::Download:
        case BingoGameIcon::TapAction::Open:
        case BingoGameIcon::TapAction::FetchLoadingPicture: break;
    }
    // Over a game the lobby goes home first and opens the title from there; the game on screen
    // is not opened again. On the way home the open waits for the lobby.
    if (const auto* lobby = engine::Object::FindObjectOfType<LobbyController>(); lobby && lobby->GameShowing()) {
        const auto* shown = CSSettingsV3::Game()->GameId()->Item(LobbyController::NowGameType);
        const std::string name = shown ? shown->Name : "game " + std::to_string(LobbyController::NowGameType);
        if (*gameId == LobbyController::NowGameType) {
            Say("open " + arg + ": " + name + " is open already");
            return true;
        }
        Say("open " + arg + ": home from " + name + " first");
    } else if (lobby && lobby->Waking()) {
        Say("open " + arg + ": opens once the lobby is up");
    } else if (lobby && (lobby->GoingHome() || lobby->OpenAfterHome())) {
        // The lobby opens the last game asked for once it is home; an earlier one waiting gives way.
        std::string said = "open " + arg + (lobby->GoingHome() ? ": opens once the lobby is home" : ": opens now");
        if (const std::optional<int32_t> waiting = lobby->OpenAfterHome(); waiting && *waiting != *gameId) {
            const auto* row = CSSettingsV3::Game()->GameId()->Item(*waiting);
            said += ", in place of " + (row ? row->Name : "game " + std::to_string(*waiting));
        }
        Say(said);
    }
    // A commands file says where it has got to: which of its titles opens now.
    if (titlesInFile_ > 0) {
        const auto* row = CSSettingsV3::Game()->GameId()->Item(*gameId);
        // Titles of both kinds share names (a slot and a bingo Fennick): the line says which it is.
        const auto type = row ? static_cast<LobbyGameType>(row->Gametype) : LobbyGameType::None;
        const char* kind = type == LobbyGameType::SlotGame    ? "slot, "
                           : type == LobbyGameType::BingoGame ? "bingo, "
                                                              : "";
        printed_->PassOn("title " + std::to_string(++titlesOpened_) + " of " + std::to_string(titlesInFile_) + ": " +
                         (row ? row->Name : std::string("game")) + " (" + kind + "game " + arg + ")\n");
    }
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::OpenGame, engine::ObjectArray{engine::Any(*gameId)});
    return true;
}

// Deep links: the link's data reach the app as the attribution SDK's app-open data, on its next
// pump, and go the way a real link's go.
bool CasinoApp::RunLink(const CommandLine& command) {
    if (command.argument.empty()) {
        Say("link needs the link's data as JSON");
        return true;
    }
    // A link's data are the members of one object; anything else would reach the lobby as no data.
    if (!nlohmann::json::parse(command.argument, nullptr, false).is_object()) {
        Say("link " + std::string(command.argument) +
            ": expected the link's data as a JSON object ({\"deeplinkrewardid\": \"welcome-back\"})");
        return true;
    }
    auto* sdk = dynamic_cast<engine::sdk::ScriptedAttribution*>(&engine::sdk::Platform::Attribution());
    if (!sdk || !sdk->started()) {
        Say(sdk ? "link: the attribution SDK has not started yet" : "link: the app takes no links");
        return true;
    }
    sdk->OpenDeepLink(engine::sdk::AttributionOutcome::Data(std::string(command.argument)));
    return true;
}

// The developer overlay's immediate-mode buttons (a test loader's, a layout switch's).
bool CasinoApp::RunGui(const CommandLine& command) {
    const std::string arg(command.argument);
    if (command.argument.empty()) {
        Say("gui needs a button's text (show lists them)");
        return true;
    }
    const auto& controls = engine::GUI::controls();
    const bool shown = std::any_of(controls.begin(), controls.end(), [&](const engine::GUIControl& control) {
        return control.kind == engine::GUIControl::Kind::Button && control.enabled && control.text == command.argument;
    });
    if (!shown) {
        Say("gui " + arg + ": no such button on screen");
        return true;
    }
    engine::GUI::ClickButton(arg);
    return true;
}

bool CasinoApp::RunDev(const CommandLine&) {
    OpenDevTools();
    return true;
}

// The scripted camera's next picture is a code of the scripted decoder's, as a shop's QR code held
// up to the device's camera would be.
bool CasinoApp::RunScan(const CommandLine& command) {
    if (command.argument.empty()) {
        Say("scan needs the text of the code to show the camera");
        return true;
    }
    auto* camera = dynamic_cast<engine::sdk::ScriptedCamera*>(&engine::sdk::Platform::Camera());
    if (!camera || !camera->IsRunning()) {
        Say(camera ? "scan: the camera is not running (the QR scanner starts it)"
                   : "scan: the camera is a device's own");
        return true;
    }
    // The camera hands the picture on at a pump and the decoder answers at a later one; the scanner
    // then says what it read. A scanner still busy with the last code lets the picture go.
    auto* decoder = dynamic_cast<engine::sdk::ScriptedQrDecoder*>(&engine::sdk::Platform::QrDecoder());
    const size_t decodes = decoder ? decoder->CountCalls("Decode") : 0;
    camera->frames.Push(engine::sdk::ScriptedQrDecoder::ImageOf(command.argument));
    RunFrames(
        [camera, decoder] {
            return !camera->IsRunning() ||
                   (camera->frames.size() == 0 && (!decoder || decoder->pendingCallbacks() == 0));
        },
        ExpectSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    // A picture the camera never took is not shown to a later scanner.
    camera->frames.Clear();
    if (decoder && decoder->CountCalls("Decode") == decodes)
        Say("scan: the scanner read nothing (it was busy with the last code, or had closed)");
    return true;
}

bool CasinoApp::RunClock(const CommandLine& command) { return MoveServerClock(command.argument); }

bool CasinoApp::RunCredit(const CommandLine& command) { return SetServerCredit(command.argument); }
bool CasinoApp::RunReply(const CommandLine& command) { return PatchServerReply(command.argument); }
bool CasinoApp::RunLevel(const CommandLine& command) { return SetServerLevel(command.argument); }
bool CasinoApp::RunProvoke(const CommandLine& command) { return ProvokeServerStatus(command.argument); }
bool CasinoApp::RunScroll(const CommandLine& command) { return Scroll(command.argument); }

bool CasinoApp::RunReport(const CommandLine& command) {
    Report(command.argument);
    return !interrupted_;
}

// The devserver's test clock: the daily and timed rewards are played through without waiting.
bool CasinoApp::MoveServerClock(std::string_view argument) {
    std::string_view digits = argument;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const int64_t seconds = WholeNumber<int64_t>(digits).value_or(-1);
    if (seconds < 0) {
        Say("clock " + std::string(argument) +
            ": expected +SECS, a whole number of seconds to move the server's clock on");
        return true;
    }
    if (const ServerOrder order =
            PostServerOrder("clock", "_devserver/Clock", "{\"advanceSeconds\": " + std::to_string(seconds) + "}");
        order != ServerOrder::Sent)
        return order == ServerOrder::NotSent;
    // The time passes for the app as well: its copy of the server's clock moves on with it, and
    // so do its countdowns, which end and ask the server again as they would have.
    TimerEx::SetServerTime(TimerEx::Add(static_cast<double>(seconds)));
    presenter_->Report("clock", "the server's clock moved on " + std::to_string(seconds) + " s");
    return true;
}

// The devserver's test credit: a credit short of a bet is played without losing it round by round;
// the lobby then reads the account again.
bool CasinoApp::SetServerCredit(std::string_view argument) {
    const int64_t credit = WholeNumber<int64_t>(argument).value_or(-1);
    if (credit < 0) {
        Say("credit " + std::string(argument) + ": expected N, the whole credit the server keeps for the player");
        return true;
    }
    if (const ServerOrder order =
            PostServerOrder("credit", "_devserver/Credit", "{\"credit\": " + std::to_string(credit) + "}");
        order != ServerOrder::Sent)
        return order == ServerOrder::NotSent;
    // The lobby reads the account again, as `level` has it, so a game opened from it starts from
    // this credit; a game open now keeps its own until the lobby is home, which reads it then.
    const bool inGame = LobbyController::LobbyMode == LobbyController::LobbyType::GAME;
    if (StageManager::GetNowSceneSID() == SID::LobbyController && !inGame) {
        // What the new credit sets off (the piggy bank asks for its status) is answered before the
        // next command, as a player's next tap comes after it: a sign-out then drops nothing.
        engine::CoroutineHandle reading = CoroutineV2::StartCoroutine(MainControl::GetAccountInfo({}));
        int32_t idleFrames = 0;
        RunFrames(
            [&reading, &idleFrames] {
                using Pellarine::Lobby::WebService;
                const bool idle = !reading.IsRunning() &&
                                  (!WebService::HasInstance() ||
                                   (WebService::Instance().senderIdle() && WebService::Instance().queuedCount() == 0));
                idleFrames = idle ? idleFrames + 1 : 0;
                return idleFrames > 2;
            },
            ExpectSeconds * options_.clockSpeed);
        if (interrupted_) return false;
    }
    presenter_->Report("credit", "the server's credit for the player is " + std::to_string(credit) +
                                     (inGame ? "; the lobby reads it when home" : ""));
    return true;
}

// The devserver's canned replies: a setting the shipped files lack (a title's return setting) is
// played from the next request of the method on.
bool CasinoApp::PatchServerReply(std::string_view argument) {
    const size_t space = argument.find(' ');
    const std::string method(argument.substr(0, space));
    const nlohmann::json patch = space == std::string_view::npos
                                     ? nlohmann::json()
                                     : nlohmann::json::parse(argument.substr(space + 1), nullptr, false);
    if (method.empty() || !patch.is_object()) {
        Say("reply " + std::string(argument) +
            ": expected METHOD JSON, the method whose canned reply the devserver patches and the patch object");
        return true;
    }
    // The canned replies are every player's: the order needs no one signed in, so a run can set
    // them before its first login reads them.
    if (const ServerOrder order = PostServerOrder("reply", "_devserver/ReplyPatch",
                                                  nlohmann::json{{"method", method}, {"patch", patch}}.dump(), false);
        order != ServerOrder::Sent)
        return order == ServerOrder::NotSent;
    presenter_->Report("reply", "the server's reply to " + method + " is patched");
    return true;
}

// The devserver's level for the signed-in player; the lobby then reads the account again.
bool CasinoApp::SetServerLevel(std::string_view argument) {
    const size_t space = argument.find(' ');
    const std::string_view levelText = argument.substr(0, space);
    const std::string_view expText = space == std::string_view::npos ? std::string_view() : argument.substr(space + 1);
    const int32_t level = WholeNumber<int32_t>(levelText).value_or(0);
    const int64_t exp = space == std::string_view::npos ? 0 : WholeNumber<int64_t>(expText).value_or(-1);
    if (level < 1 || exp < 0) {
        Say("level " + std::string(argument) +
            ": expected N [EXP], a level of 1 or more and the experience toward the next");
        return true;
    }
    if (const ServerOrder order =
            PostServerOrder("level", "_devserver/Level",
                            "{\"level\": " + std::to_string(level) + ", \"exp\": " + std::to_string(exp) + "}");
        order != ServerOrder::Sent)
        return order == ServerOrder::NotSent;
    engine::CoroutineHandle reading = CoroutineV2::StartCoroutine(MainControl::GetAccountInfo({}));
    RunFrames([&reading] { return !reading.IsRunning(); }, ExpectSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    presenter_->Report("level", "the player is at level " + std::to_string(level));
    return true;
}

// A player's swipe across the scroll view at PATH: the finger goes down at its centre, moves DX, DY
// screen points over a few frames and lifts; the command ends once the view has come to rest.
bool CasinoApp::Scroll(std::string_view argument) {
    const size_t last = argument.rfind(' ');
    const size_t middle = last == std::string_view::npos ? last : argument.substr(0, last).rfind(' ');
    const std::string path(middle == std::string_view::npos ? std::string_view() : argument.substr(0, middle));
    const std::optional<float> dx = WholeNumber<float>(argument.substr(middle + 1, last - middle - 1));
    const std::optional<float> dy = WholeNumber<float>(argument.substr(last + 1));
    if (path.empty() || !dx || !dy) {
        Say("scroll " + std::string(argument) + ": expected PATH DX DY (a scroll view and the screen points to swipe)");
        return true;
    }
    engine::GameObject* view = ConsoleFind(path);
    const std::optional<engine::Vector2> centre =
        view && view->activeInHierarchy() ? engine::EventSystem::ScreenCenterOf(view) : std::nullopt;
    if (!centre) {
        Say("scroll " + path + ": no such scroll view on screen");
        return true;
    }
    // A player swipes once what is drawn over the view has gone (a closing panel), and a swipe on
    // what stays over it moves nothing beneath: the console says what covers it, as a tap does.
    const engine::Ref<engine::GameObject> target(view);
    RunFrames([&target, &centre] { return !target || !CoverAt(*target, *centre); },
              TapWaitSeconds * options_.clockSpeed);
    if (interrupted_) return false;
    if (!target || !target->activeInHierarchy()) {
        Say("scroll " + path + ": no such scroll view on screen");
        return true;
    }
    if (const std::optional<std::string> cover = CoverAt(*target, *centre)) {
        Say("scroll " + path + ": covered by " + *cover + ", which takes the swipe until it closes");
        return true;
    }
    constexpr int kSteps = 8;
    constexpr int32_t kFinger = 0;
    engine::Input::InjectTouch(kFinger, *centre, engine::TouchPhase::Began);
    Frame();
    engine::Vector2 at = *centre;
    for (int step = 1; step <= kSteps; ++step) {
        at = {centre->x + *dx * step / kSteps, centre->y + *dy * step / kSteps};
        engine::Input::InjectTouch(kFinger, at, engine::TouchPhase::Moved);
        Frame();
    }
    engine::Input::InjectTouch(kFinger, at, engine::TouchPhase::Ended);
    Frame();
    const engine::Ref<ScrollRectV2> list(target ? target->GetComponent<ScrollRectV2>() : nullptr);
    RunFrames([&list] { return !list || !list->isScrolling(); }, ExpectSeconds * options_.clockSpeed);
    return !interrupted_;
}

// The devserver's test hook for a server's refusals and failures: its next reply of METHOD
// ("RewardService/GetTreasureBonus") carries STATUS, and changes nothing.
bool CasinoApp::ProvokeServerStatus(std::string_view argument) {
    const size_t space = argument.find(' ');
    const std::string_view method = argument.substr(0, space);
    const std::string_view digits =
        space == std::string_view::npos ? std::string_view() : engine::Trim(argument.substr(space + 1));
    const std::optional<int32_t> status = WholeNumber<int32_t>(digits);
    const bool named = !method.empty() && method.find('/') != std::string_view::npos &&
                       method.find_first_of("\"\\") == std::string_view::npos;
    if (!named || !status) {
        Say("provoke " + std::string(argument) + ": expected METHOD STATUS (RewardService/GetTreasureBonus 1002)");
        return true;
    }
    if (const ServerOrder order = PostServerOrder("provoke", "_devserver/ProvokeStatus",
                                                  "{\"method\": \"" + std::string(method) + "\", \"statuscode\": " +
                                                      std::to_string(*status) + ", \"times\": 1}");
        order != ServerOrder::Sent)
        return order == ServerOrder::NotSent;
    presenter_->Report("provoke",
                       "the server answers the next " + std::string(method) + " with " + std::to_string(*status));
    return true;
}

// Posts a test order to the devserver and waits for its answer.
CasinoApp::ServerOrder CasinoApp::PostServerOrder(std::string_view command, std::string_view path,
                                                  const std::string& body, bool forPlayer) {
    if (server_.empty()) {
        Say(std::string(command) + ": no server answered yet");
        return ServerOrder::NotSent;
    }
    // The devserver takes a player's orders only for the player whose token the request carries.
    std::string token;
    if (const auto& getJWT = Pellarine::Lobby::WebService::hooks().getJWT) {
        try {
            token = getJWT();
        } catch (const std::exception&) {
            // A token that cannot be read counts as none.
        }
    }
    if (token.empty() && forPlayer) {
        Say(std::string(command) + ": no player is signed in yet");
        return ServerOrder::NotSent;
    }
    auto request = engine::WebRequest::Post(server_ + (server_.back() == '/' ? "" : "/") + std::string(path),
                                            std::string_view(body), "application/json");
    if (!token.empty()) request->SetRequestHeader("Authorization", std::move(token));
    request->SetTimeoutMilliseconds(Pellarine::Lobby::WebService::requestTimeoutMilliseconds());
    request->SendWebRequest();
    const bool done = RunFrames([&request] { return request->isDone(); }, std::numeric_limits<double>::infinity());
    const int64_t code = request->responseCode();
    // A refusal's first line says why (the devserver answers its hooks only with --developer).
    std::string why = code != 200 && request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    why = why.substr(0, std::min(why.find('\n'), size_t{200}));
    const std::string unanswered = code == 0 ? request->error() : std::string();
    request->Dispose();
    if (!done) return ServerOrder::Failed;
    // A refused order changed nothing: the console says why and takes the next command, as it does
    // for an order it did not send.
    if (code == 0) {
        Say(std::string(command) + ": the server did not answer the order" +
            (unanswered.empty() ? "" : " (" + unanswered + ")"));
        return ServerOrder::NotSent;
    }
    if (code != 200) {
        Say(std::string(command) + ": the server refused the order (HTTP " + std::to_string(code) +
            (why.empty() ? "" : ": ") + why + ")");
        return ServerOrder::NotSent;
    }
    return ServerOrder::Sent;
}

void CasinoApp::Report(std::string_view text) {
    if (text.empty() || !logConsole_) {
        Say(text.empty() ? "report needs the text of a log line" : "report: this run keeps no log console");
        return;
    }
    const std::vector<engine::LogConsole::Line> lines = logConsole_->lines();
    size_t index = lines.size();
    while (index > 0 && lines[index - 1].condition.find(text) == std::string::npos) --index;
    if (index == 0) {
        Say("report " + std::string(text) + ": no log line holds it");
        return;
    }
    logConsole_->Select(index - 1);
    const size_t before = logConsole_->lines().size();
    engine::CoroutineHandle sending = CoroutineV2::StartCoroutine(MainControl::SendBug());
    RunFrames([&sending] { return !sending.IsRunning(); }, ExpectSeconds * options_.clockSpeed);
    // The command logs how it went as its last word.
    const std::vector<engine::LogConsole::Line> after = logConsole_->lines();
    for (size_t i = after.size(); i > 0 && i > before; --i)
        if (after[i - 1].condition.find("[回報錯誤") != std::string::npos)
            return Say("bug report: " + after[i - 1].condition);
    Say("bug report: no outcome");
}

bool CasinoApp::Expect(std::string_view text) {
    auto onScreen = [this, text] {
        if (printed_->Contains(text)) return true;
        for (const std::string& shown : ShownLines())
            if (shown.find(text) != std::string::npos) return true;
        return false;
    };
    if (RunFrames(onScreen, ExpectSeconds * options_.clockSpeed)) {
        printed_->Forget();
        return true;
    }
    err_ << "casino: expect failed: \"" << text << "\" is not on screen"
         << (interrupted_ ? std::string(" when ") + BoundReached() + " came" : std::string(" after 60 s")) << "\n"
         << std::flush;
    for (const std::string& shown : ShownLines()) Say(shown);
    exitStatus_ = 1;
    return false;
}

bool CasinoApp::Absent(std::string_view text) {
    const std::vector<std::string> shown = ShownLines();
    const auto line = std::find_if(shown.begin(), shown.end(),
                                   [text](const std::string& one) { return one.find(text) != std::string::npos; });
    if (line == shown.end()) return true;
    err_ << "casino: absent failed: \"" << text << "\" is on screen: " << *line << "\n" << std::flush;
    for (const std::string& one : shown) Say(one);
    exitStatus_ = 1;
    return false;
}

std::function<bool(const AppOptions& options, std::string& why)>& CasinoApp::SceneBundleOpener() {
    static std::function<bool(const AppOptions&, std::string&)> opener;
    return opener;
}

std::function<std::vector<std::string>()>& CasinoApp::GameShownLines() {
    static std::function<std::vector<std::string>()> lines;
    return lines;
}

void CasinoApp::AddGameShownLines(std::vector<std::string> (*lines)()) {
    // The program's parts join once per run; a second join (tests start several runs in one
    // process) adds nothing, else each of that family's lines would show twice.
    static std::vector<std::vector<std::string> (*)()> added;
    if (std::find(added.begin(), added.end(), lines) != added.end()) return;
    added.push_back(lines);
    std::function<std::vector<std::string>()>& shown = GameShownLines();
    shown = [others = shown, lines] {
        std::vector<std::string> all = others ? others() : std::vector<std::string>{};
        for (std::string& line : lines()) all.push_back(std::move(line));
        return all;
    };
}

std::function<bool(const engine::GameObject&)>& CasinoApp::GameTapRefused() {
    static std::function<bool(const engine::GameObject&)> refused;
    return refused;
}

std::vector<std::string> CasinoApp::ShownLines() const {
    // What show reads of the scene is the console's look, not the program's.
    engine::StrictContent::Aside aside;
    std::vector<std::string> lines;
    if (!server_.empty()) lines.push_back("server: " + server_);
    for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i)
        lines.push_back("scene: " + engine::SceneManager::GetSceneAt(i).name());
    if (const SID stage = StageManager::GetNowSceneSID(); stage != SID::NONE)
        lines.push_back("stage: " + std::string(SIDName(stage)));
    for (const engine::GUIControl& control : engine::GUI::controls())
        if (control.kind == engine::GUIControl::Kind::Button && control.enabled)
            lines.push_back("gui button: " + control.text + " | gui " + control.text);
    std::string shownIcons;
    for (engine::PresentedView* view : engine::Object::FindObjectsOfType<engine::PresentedView>()) {
        if (!view->isActiveAndEnabled()) continue;
        // The game list keeps an icon ready on either side of the rows in view, wholly clipped:
        // no tap reaches it, so it counts as scrolled off.
        if (view->kind == "icon" && !engine::EventSystem::VisibleScreenRect(view->gameObject())) continue;
        lines.push_back(DescribeView(*view));
        if (view->kind == "icon") shownIcons += view->title + "\n";
    }
    // The game list scrolls and keeps icons only for the rows in view: the others, with their state.
    if (LobbyController::LobbyMode == LobbyController::LobbyType::LOBBY && !shownIcons.empty()) {
        const auto& games = GameDatasManager::Get<Common::Data::LobbyData>().GameList;
        for (const auto& game : games ? *games : Common::Data::LobbyData::GameIconList{}) {
            if (!game) continue;
            const std::string title = BingoGameIcon::Title(*game, BingoGameIcon::FaceOf(*game));
            if (shownIcons.find(" (" + std::to_string(game->GameId) + "): ") == std::string::npos)
                lines.push_back("icon: " + title + " (scrolled off)");
        }
    }
    if (GameDatasManager::Contains<Common::Data::UserData>()) {
        const auto& user = GameDatasManager::Get<Common::Data::UserData>();
        // Only a signed-in player has a credit and level to show.
        if (user.JWT() && !user.JWT()->empty())
            lines.push_back("credit: " + engine::NetFormat::ToString(user.Credit, "N0") +
                            ", level: " + std::to_string(user.Level()));
        // The avatar in use, which the profile's picture and the top bar's head show.
        if (user.JWT() && !user.JWT()->empty()) lines.push_back("avatar: " + std::to_string(user.AvatarId()));
    }
    if (const auto& game = GameShownLines()) {
        std::vector<std::string> shown = game();
        lines.insert(lines.end(), std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()));
    }
    return lines;
}
