/*
 * Reads a video list from an XML file, puts one player component per kept video on the film plane
 * and shows one film while the demo runs. Loading fills two parallel lists, videos and players,
 * and one index addresses both. PlayDemoFilm(true) picks the index by play type, switches from the
 * main camera to the film camera and starts the player; PlayDemoFilm(false) switches back. During
 * a run FixedUpdate watches for the film's end, stops it and sends the root a Play button message.
 * With an empty list, starting and stopping leave the cameras and the plane alone.
 */
#include "bingo/common/client/views/DemoMovie.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/client/ButtonMessage.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/MeshMovieApply.h"
#include "bingo/common/client/views/MoviePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Random.h"

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

using namespace engine;
namespace fs = std::filesystem;

ENGINE_TYPE(Korvane::Bingo::Client::DemoMovie, "Korvane.Bingo.Client.DemoMovie") {
    using C = Korvane::Bingo::Client::DemoMovie;
    type.Base<Behaviour>()
        .Field("videoFolderRootPath", &C::videoFolderRootPath)
        .Field("anyNumberIsAPlayType", &C::anyNumberIsAPlayType)
        .Field("filmCamera", &C::filmCamera)
        .Field("moviePlane", &C::moviePlane)
        .Method("PlayDemoFilm", &C::PlayDemoFilm);
}

namespace Korvane::Bingo::Client {

namespace {
// A listed video must be a file of the video folder itself.
bool IsPlainFileName(const std::string& name) {
    // Both separators are refused, so "clips/a" and "..\a" are dropped, as are the empty name, "."
    // and "..".
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}
// A whole number as the text holds it, blanks around it allowed; none for anything else.
std::optional<int32_t> WholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts no leading plus sign, so "+1" is cut to "1" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" parses as 12 but stops at the "a", so the result
    // is none. A number too large for int32_t sets the error and gives none as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
fs::path DataPath() { return fs::path(Application::persistentDataPath()); }
// A path named in the scene or the configuration, inside the data folder whether or not it begins
// with a separator.
fs::path InDataFolder(const std::string& path) {
    // Joining std::filesystem paths drops the left side when the right one is absolute. "/Video"
    // would replace the data folder; cut to "Video" it is appended to it.
    std::string relative = path;
    while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.erase(0, 1);
    return DataPath() / relative;
}
}  // namespace

// A copy reads its own configuration when it starts.
DemoMovie::DemoMovie(const DemoMovie& other)
    : Behaviour(other),
      videoFolderRootPath(other.videoFolderRootPath),
      anyNumberIsAPlayType(other.anyNumberIsAPlayType),
      filmCamera(other.filmCamera),
      moviePlane(other.moviePlane) {}

void DemoMovie::Start() {
    ParseVideoConfigToData();
    m_mainCamera = Camera::main();
}

void DemoMovie::ParseVideoConfigToData() {
    // Emptied before the early returns below, so a missing folder or a broken file leaves
    // HasVideoData() false.
    m_vec_demoVideoDatas.clear();
    m_ary_MoviePlayers.clear();
    const fs::path folder = InDataFolder(videoFolderRootPath);
    const fs::path config = folder / CONFIG_FILE_NAME;
    std::error_code error;
    // The error_code overloads answer false on a failed lookup instead of throwing, so a folder
    // that cannot be queried counts as absent.
    if (!fs::is_directory(folder, error) || !fs::is_regular_file(config, error)) return;
    pugi::xml_document document;
    if (!document.load_file(config.c_str())) {
        PBDebug::LogError("DemoMovie: " + config.string() + " is not XML");
        return;
    }
    // pugixml returns an empty node when "Config" is missing; the file then yields random order
    // and no videos.
    const pugi::xml_node root = document.child("Config");
    m_ePlayVideoType = PlayVidoeType::Random;
    if (const pugi::xml_node type = root.child("PlayVideoType")) {
        const std::string text = type.text().as_string();
        const std::optional<int32_t> number = WholeNumber(text);
        // The comparisons are exact, blanks included. A text of " 1 " fails them all and reaches
        // the number branch, which reads 1 (Random) when anyNumberIsAPlayType is on; when it is
        // off, the error is logged and the Random set above stays.
        if (text == "Sequence" || text == "0")
            m_ePlayVideoType = PlayVidoeType::Sequence;
        else if (text == "Random" || text == "1")
            m_ePlayVideoType = PlayVidoeType::Random;
        else if (anyNumberIsAPlayType && number)
            m_ePlayVideoType = static_cast<PlayVidoeType>(*number);
        else
            PBDebug::LogError(
                NetFormat::Format("Convert PlayVideoType error. value:{0}, Message:{1}", text, "no such play type"));
    }
    for (const pugi::xml_node video : root.children("Video")) {
        const std::string name = video.text().as_string();
        if (!IsPlainFileName(name)) {
            PBDebug::LogError("DemoMovie: not a file of the video folder: " + name);
            continue;
        }
        const std::string path = NetFormat::Format("{0}/{1}", videoFolderRootPath, name);
        if (!CheckVideoFileExist(path)) continue;
        // The id is the position among the kept videos, not in the file: if the second of three
        // entries is skipped, the third gets id 1.
        const auto id = static_cast<int32_t>(m_vec_demoVideoDatas.size());
        m_vec_demoVideoDatas.push_back({id, id, path, name});
    }
    PBDebug::Log(NetFormat::Format("Video count:{0}", static_cast<int32_t>(m_vec_demoVideoDatas.size())));
    GameObject* plane = moviePlane.Get();
    for (const DemoVideoData& item : m_vec_demoVideoDatas) {
        PBDebug::Log(NetFormat::Format("item ID:{0}", item.ID));
        PBDebug::Log(NetFormat::Format("item order:{0}", item.Order));
        PBDebug::Log("item Path:" + item.FilePath);
        PBDebug::Log("item FileName:" + item.FileName);
        MoviePlayer* player = plane ? plane->AddComponent<MoviePlayer>() : nullptr;
        // Added even when null, because the play index is used on this list and must match the
        // video list position by position.
        m_ary_MoviePlayers.emplace_back(player);
        if (player) player->LoadMovie(false, (folder / item.FileName).string());
    }
    PBDebug::Log(NetFormat::Format("MoviePlayer count:{0}",
                                   static_cast<int32_t>(plane ? plane->GetComponents<MoviePlayer>().size() : 0)));
}

bool DemoMovie::CheckVideoFileExist(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(InDataFolder(path), error);
}

// A request to play with no videos takes the stopping branch too, which keeps m_bCallExitDemo
// false and FixedUpdate idle.
void DemoMovie::PlayDemoFilm(bool play) {
    if (play && HasVideoData()) {
        SetupDemoVideoByType();
        StartPlayVideo();
        m_bCallExitDemo = true;
    } else {
        StopPlayVideo();
        m_bCallExitDemo = false;
    }
}

void DemoMovie::SetupDemoVideoByType() {
    if (!HasVideoData()) return;
    if (m_ePlayVideoType == PlayVidoeType::Random)
        SetupRandomVideoIndex();
    else if (m_ePlayVideoType == PlayVidoeType::Sequence)
        SetupSequenceVideoIndex();
}

void DemoMovie::SetupRandomVideoIndex() {
    // The previous index is not excluded, so the same film can come up twice in a row.
    m_iPlayVideoIndex = Random::Global().Next(static_cast<int32_t>(m_vec_demoVideoDatas.size()));
    PBDebug::Log(NetFormat::Format("SetupRandomVideoIndex rand idx:{0}", m_iPlayVideoIndex));
}

void DemoMovie::SetupSequenceVideoIndex() {
    // The index steps before the film starts: with three videos and an index of 0 the runs show 1,
    // 2, 0, 1. The list must not be empty here, or the remainder divides by zero;
    // SetupDemoVideoByType checks that.
    m_iPlayVideoIndex = (m_iPlayVideoIndex + 1) % static_cast<int32_t>(m_vec_demoVideoDatas.size());
    PBDebug::Log(NetFormat::Format("SetupSequenceVideoIndex play video idx:{0}", m_iPlayVideoIndex));
}

void DemoMovie::StartPlayVideo() {
    if (!HasVideoData()) return;
    if (Camera* film = filmCamera.Get()) film->SetEnabled(true);
    if (Camera* main = m_mainCamera.Get()) main->SetEnabled(false);
    // A negative index becomes a huge size_t and fails this bound as well. The player is then
    // null, and the plane is shown without a film texture.
    MoviePlayer* player = static_cast<size_t>(m_iPlayVideoIndex) < m_ary_MoviePlayers.size()
                              ? m_ary_MoviePlayers[static_cast<size_t>(m_iPlayVideoIndex)].Get()
                              : nullptr;
    if (GameObject* plane = moviePlane.Get()) {
        // The plane's mesh binder follows the film from now on; applying once at once gives the
        // plane its own material first, so the film is not written into a material it shares.
        if (auto* apply = plane->GetComponent<MeshMovieApply>()) {
            apply->_moviePlayer = player;
            apply->ApplyMapping(player ? player->OutputTexture() : nullptr);
        }
        if (auto* renderer = plane->GetComponent<Renderer>()) {
            renderer->SetEnabled(true);
            if (renderer->sharedMaterial())
                renderer->sharedMaterial()->SetMainTexture(player ? player->OutputTexture() : nullptr);
        }
        if (auto* collider = plane->GetComponent<Collider>()) collider->SetEnabled(true);
    }
    m_CurrentMoviePlayer = player;
    if (player) player->Play();
}

void DemoMovie::StopPlayVideo() {
    if (!HasVideoData()) return;
    if (GameObject* plane = moviePlane.Get()) {
        if (auto* audio = plane->GetComponent<AudioSource>()) audio->Stop();
        // The binder lets go of the player before the texture is cleared below, so it no longer
        // has a film to put back on the plane.
        if (auto* apply = plane->GetComponent<MeshMovieApply>()) apply->_moviePlayer = nullptr;
        if (auto* renderer = plane->GetComponent<Renderer>()) {
            renderer->SetEnabled(false);
            if (renderer->sharedMaterial()) renderer->sharedMaterial()->SetMainTexture(nullptr);
        }
        if (auto* collider = plane->GetComponent<Collider>()) collider->SetEnabled(false);
    }
    if (Camera* film = filmCamera.Get()) film->SetEnabled(false);
    if (Camera* main = m_mainCamera.Get()) main->SetEnabled(true);
    // The reference is kept after the stop; the next StartPlayVideo replaces it.
    if (MoviePlayer* player = m_CurrentMoviePlayer.Get()) player->Stop();
}

bool DemoMovie::IsPlayOver() const {
    const MoviePlayer* player = m_CurrentMoviePlayer.Get();
    // A video not ready yet has no length; it is not over.
    return player && player->MovieInstance() && player->DurationSeconds() > 0 &&
           player->PositionSeconds() == player->DurationSeconds();
}

void DemoMovie::FixedUpdate() {
    // The flag limits this to a run begun by PlayDemoFilm(true). IsPlayOver() alone could still
    // answer for an earlier film, since its player stays referenced.
    if (!m_bCallExitDemo || !IsPlayOver()) return;
    StopPlayVideo();
    ExitDemo();
}

void DemoMovie::ExitDemo() {
    // Once the game has left the demo state, a film's end must not press Play for the player, so
    // the message is sent only in that state.
    if (PBController::iCurrentState() != GameState::Demo) return;
    transform()->root()->gameObject()->SendMessage("ButtonClicked", Any(ButtonMessage::Play),
                                                   SendMessageOptions::DontRequireReceiver);
}

}  // namespace Korvane::Bingo::Client
