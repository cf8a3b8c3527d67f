#pragma once
#include <optional>

#include "engine/native/DeviceInfo.h"
#include "engine/native/LocaleLanguage.h"

namespace eng {

// What the binary's options may set in place of what the machine says.
struct DeviceOverrides {
    std::optional<std::string> interfaceLanguage;
    std::optional<std::string> localeLanguage;
    std::optional<std::filesystem::path> documentsFolder;
    std::optional<std::filesystem::path> resourcesFolder;
    std::optional<PixelSize> screenPixelSize;
};

// The desktop's facts: languages from the locale environment, documents under the XDG data home
// ("$XDG_DATA_HOME/forkgauge", else "~/.local/share/forkgauge"), resources beside the binary
// unless given, and a private temporary folder that is removed when this object goes.
class DesktopDeviceInfo final : public DeviceInfo {
  public:
    // The size the app's layout assumes until the window reports its own (a 2x phone screen).
    static constexpr PixelSize defaultScreen{640, 960};

    // Throws std::runtime_error when the documents or temporary folder cannot be made.
    explicit DesktopDeviceInfo(const DeviceOverrides& overrides = {},
                               const EnvironmentLookup& env = processEnvironment);
    ~DesktopDeviceInfo() override;
    DesktopDeviceInfo(const DesktopDeviceInfo&) = delete;
    DesktopDeviceInfo& operator=(const DesktopDeviceInfo&) = delete;

    std::string interfaceLanguage() const override { return interfaceLanguage_; }
    std::string localeLanguage() const override { return localeLanguage_; }
    const std::filesystem::path& documentsFolder() const override { return documents_; }
    const std::filesystem::path& resourcesFolder() const override { return resources_; }
    const std::filesystem::path& temporaryFolder() const override { return temporary_; }
    PixelSize screenPixelSize() const override { return screen_; }
    // The engine reports the drawable's size once the window exists (unless an override fixed it).
    void setScreenPixelSize(PixelSize size);

  private:
    std::string interfaceLanguage_;
    std::string localeLanguage_;
    std::filesystem::path documents_;
    std::filesystem::path resources_;
    std::filesystem::path temporary_;
    PixelSize screen_;
    bool screenFixed_ = false;
};

}  // namespace eng
