#include "lobby/social/ShareData.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/StringExtension.h"
#include "data/tables/LoaderManager.h"

namespace Assets::Common::Scripts::Facebook {

const std::string& ShareData::Path() {
    // Fixed at first use: a descriptor made before the storage path is known has none.
    static const std::string path = LoaderManager::DownLoadPath() + "FBShare/";
    return path;
}

std::string ShareData::ImgUrl() const { return Path() + _folderName + FileName; }

std::string ShareData::GetParamStr() const {
    return StringExtension::ExCombineString(SharParamStr, ImgUrl(), Title, Description, ClickUrl,
                                            ::LobbyViewSupport::Msg(904));
}

}  // namespace Assets::Common::Scripts::Facebook
