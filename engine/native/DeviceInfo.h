#pragma once
#include <filesystem>
#include <string>

namespace eng {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Facts about the device the app runs on. Languages are lower-case two-letter codes ("pt"),
// empty when the device names none (the "C" locale); the app then chooses its own fallback.
class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;
    virtual std::string interfaceLanguage() const = 0;
    virtual std::string localeLanguage() const = 0;
    // Where the app keeps its own files (database, boxes, outbox); exists, private to the user.
    virtual const std::filesystem::path& documentsFolder() const = 0;
    // Where the shipped, read-only resources are (assets/, sounds, fonts, database).
    virtual const std::filesystem::path& resourcesFolder() const = 0;
    // A folder of this run only (mode 0700), for downloads and other throwaway files.
    virtual const std::filesystem::path& temporaryFolder() const = 0;
    virtual PixelSize screenPixelSize() const = 0;
};

}  // namespace eng
