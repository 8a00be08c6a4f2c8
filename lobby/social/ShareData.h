#pragma once

#include <string>

namespace Assets::Common::Scripts::Facebook {

enum class ShareType { LEVEL = 1, UNLOCK = 2 };

// What a feed share shows: a level reached or a game unlocked, with the picture of the kind's
// folder under the service setting's storage path.
class ShareData {
public:
    explicit ShareData(ShareType type)
        : DataShareType(type), _folderName(type == ShareType::LEVEL ? "Level/" : "Unlock/") {}

    ShareType DataShareType;
    std::string GameName;
    std::string Title;
    std::string Image;
    std::string Description;
    std::string FileName;
    std::string ClickUrl;

    static constexpr const char* SharParamStr = "?image={1}&title={2}&description={3}&url={4}&type={5}";
    std::string ImgUrl() const;
    std::string GetParamStr() const;

private:
    static const std::string& Path();
    std::string _folderName;
};

}  // namespace Assets::Common::Scripts::Facebook
