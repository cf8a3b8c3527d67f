#pragma once
#include "engine/native/DeviceInfo.h"

namespace eng {

struct DeviceFacts {
    std::string interfaceLanguage = "en";
    std::string localeLanguage = "en";
    std::filesystem::path documentsFolder;
    std::filesystem::path resourcesFolder;
    std::filesystem::path temporaryFolder;
    PixelSize screenPixelSize{640, 960};
};

// Device facts set by a test or a headless run; nothing is read from the machine.
class FixedDeviceInfo final : public DeviceInfo {
  public:
    explicit FixedDeviceInfo(DeviceFacts facts) : facts_(std::move(facts)) {}

    std::string interfaceLanguage() const override { return facts_.interfaceLanguage; }
    std::string localeLanguage() const override { return facts_.localeLanguage; }
    const std::filesystem::path& documentsFolder() const override { return facts_.documentsFolder; }
    const std::filesystem::path& resourcesFolder() const override { return facts_.resourcesFolder; }
    const std::filesystem::path& temporaryFolder() const override { return facts_.temporaryFolder; }
    PixelSize screenPixelSize() const override { return facts_.screenPixelSize; }
    // A test changes a fact (another language, a taller screen) between steps.
    DeviceFacts& facts() { return facts_; }

  private:
    DeviceFacts facts_;
};

}  // namespace eng
