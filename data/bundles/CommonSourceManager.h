#pragma once

#include "core/singleton/Singleton.h"
#include "data/bundles/AvatarIconSetting.h"
#include "data/bundles/CommonResourceItemSetting.h"
#include "data/bundles/CommonSourceTables.h"
#include "data/bundles/GameIconSetting.h"
#include "data/bundles/GameSmallIconSetting.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The bundles every lobby screen draws from, loaded during the start-up: the common resources,
// the icon sets, the lobby theme, and the login theme for the next start.
class CommonSourceManager : public Singleton<CommonSourceManager> {
public:
    static inline CommonSourceTables tables;
    // Points tables at the loaded books (avatar, resource, game) and the game configuration.
    static void BindBooks();
    static constexpr const char* NORMAL = "normal";

    std::unique_ptr<GameSmallIconSetting> GameSmallIcon;
    std::unique_ptr<GameIconSetting> GameIcon;
    std::unique_ptr<AvatarIconSetting> AvatarIcon;
    std::unique_ptr<CommonResourceItemSetting> ResourceItems;
    std::vector<GameIconSetting*> GameIcons;
    std::shared_ptr<engine::Sprite> StyleBg;
    std::shared_ptr<engine::Sprite> StyleLogo;
    std::shared_ptr<engine::AudioClip> HallSound;
    std::shared_ptr<engine::AssetBundle> LoginThemeRes;

    // Creates the four sets from the books (which must be loaded).
    void Initialize(std::function<void()> onFail);
    // The small icons, avatars and items, then one routine per game icon; run one after another.
    std::vector<engine::Coroutine> LoadCommonResourceItems();
    engine::Coroutine LoadCommonResourceTexture(std::function<void()> onFail);
    engine::Coroutine LoadVariantsResource(std::function<void()> onFail);
    engine::Coroutine LoadLoginVariantsResource(std::function<void()> onFail);
    // Dresses the login screen from the remembered theme when its bundle is cached.
    engine::Coroutine LoadLoginTheme();

private:
    static std::string Theme();
};
