/*
 * Translates a runtime platform into its bundle folder name, which can differ from the platform's
 * own: IPhonePlayer becomes "iOS" and OSXPlayer "OSX".
 */
#include "data/bundles/PathSetting.h"

std::string PathSetting::Utility::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::OSXPlayer: return "OSX";
        case engine::RuntimePlatform::WindowsPlayer: return "Windows";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::WebGLPlayer: return "WebGL";
        default: return {};
    }
}
