#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

std::string_view SystemLanguageName(SystemLanguage language);
// The language of a POSIX locale name ("zh_TW.UTF-8"); "C", "POSIX" and "" are English.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// Facts about the device. Each is read from the machine the first time and can be set (tests).
// Thread-safe.
class DeviceInfo {
public:
    // 40 hex digits, made once per data folder and kept in a file there.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);  // empty goes back to the stored one

    static std::string deviceModel();
    static void SetDeviceModel(std::string model);
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string system);
    // From LC_ALL, LC_MESSAGES or LANG.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // In megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);

    // Delivers the advertising identifier before returning (all zeros with tracking off unless
    // set); returns whether the platform has one.
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
    static bool RequestAdvertisingIdentifierAsync(const AdvertisingIdCallback& callback);
    static void SetAdvertisingIdentifier(std::string advertisingId, bool trackingEnabled);

    // Everything read from the machine again, overrides dropped (tests).
    static void Reset();
};

}  // namespace engine
