#pragma once

#include "bingo/common/client/views/MoviePlayer.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

enum class PlayVidoeType : int32_t { Sequence = 0, Random = 1 };

struct DemoVideoData {
    int32_t ID = 0;
    int32_t Order = 0;
    std::string FilePath;
    std::string FileName;
};

// The demo video of the idle machine: videos listed in "VideoConfig.xml" of a folder in the data
// folder, one shown on a plane before the film camera while the demo runs; a video played to its
// end asks the flow to leave the demo as a Play press would. Without the folder there are none.
class DemoMovie : public engine::Behaviour {
public:
    static constexpr const char* CONFIG_FILE_NAME = "VideoConfig.xml";

    std::string videoFolderRootPath;
    // Whether a play type written as any whole number is taken as that value: a number other than
    // 0 and 1 then picks neither order, and the film shown stays the one last chosen. Off: only
    // the names and 0 and 1 are play types, anything else plays in random order.
    bool anyNumberIsAPlayType = false;
    engine::Ref<engine::Camera> filmCamera;
    engine::Ref<engine::GameObject> moviePlane;
    std::vector<DemoVideoData> m_vec_demoVideoDatas;
    engine::Ref<engine::Camera> m_mainCamera;
    bool m_bCallExitDemo = false;
    int32_t m_iPlayVideoIndex = 0;
    PlayVidoeType m_ePlayVideoType = PlayVidoeType::Random;
    std::vector<engine::Ref<MoviePlayer>> m_ary_MoviePlayers;
    engine::Ref<MoviePlayer> m_CurrentMoviePlayer;

    DemoMovie() = default;
    DemoMovie(const DemoMovie& other);

    // Whether the file at the data folder followed by `path` (the folder and the file's name, as
    // FilePath holds them) exists.
    static bool CheckVideoFileExist(const std::string& path);
    void PlayDemoFilm(bool play);
    bool HasVideoData() const { return !m_vec_demoVideoDatas.empty(); }
    void SetupDemoVideoByType();
    void SetupRandomVideoIndex();
    void SetupSequenceVideoIndex();
    void StartPlayVideo();
    void StopPlayVideo();
    bool IsPlayOver() const;
    void ExitDemo();
    void ParseVideoConfigToData();

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Korvane::Bingo::Client
