/*
 * Settles the machine's facts once, in the constructor, and hands them out unchanged afterwards,
 * apart from the screen size. For each fact an override wins; without one the value comes from the
 * environment lookup, the binary's place or a fixed default. The documents folder outlives the
 * object, while the temporary folder is made last and removed by the destructor.
 */
#include "engine/native/DesktopDeviceInfo.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* appFolderName = "forkgauge";

// HOME comes first, then the password database, then the root folder, so a path always results.
fs::path homeFolder(const EnvironmentLookup& env) {
    if (std::optional<std::string> home = env("HOME"); home && !home->empty()) return *home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

fs::path defaultDocuments(const EnvironmentLookup& env) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (std::optional<std::string> data = env("XDG_DATA_HOME"); data && !data->empty() && (*data)[0] == '/')
        return fs::path(*data) / appFolderName;
    return homeFolder(env) / ".local" / "share" / appFolderName;
}

// build/app/forkgauge finds build/resources; an installed binary finds resources/ beside it.
fs::path defaultResources() {
    // If the link cannot be read, resources are looked for under the current directory. The final
    // fallback is returned without checking that it exists.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "resources";
    const fs::path beside = exe.parent_path() / "resources";
    if (fs::is_directory(beside, ec)) return beside;
    return exe.parent_path().parent_path() / "resources";
}

fs::path makePrivateTemporaryFolder(const EnvironmentLookup& env) {
    fs::path base = "/tmp";
    if (std::optional<std::string> tmp = env("TMPDIR"); tmp && !tmp->empty() && (*tmp)[0] == '/') base = *tmp;
    // mkdtemp overwrites the six X's in place, so pattern holds the real folder name when it is
    // returned.
    std::string pattern = (base / "forkgauge-XXXXXX").string();
    // mkdtemp makes the folder with mode 0700, under a name no one else can guess or take first.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder in " + base.string());
    return pattern;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(const DeviceOverrides& overrides, const EnvironmentLookup& env) {
    interfaceLanguage_ = overrides.interfaceLanguage ? languageOfLocaleName(*overrides.interfaceLanguage)
                                                     : interfaceLanguageFrom(env);
    localeLanguage_ =
        overrides.localeLanguage ? languageOfLocaleName(*overrides.localeLanguage) : localeLanguageFrom(env);
    documents_ = overrides.documentsFolder ? *overrides.documentsFolder : defaultDocuments(env);
    resources_ = overrides.resourcesFolder ? *overrides.resourcesFolder : defaultResources();
    screen_ = overrides.screenPixelSize.value_or(defaultScreen);
    // Remembers that the size was an override, which setScreenPixelSize must not replace.
    screenFixed_ = overrides.screenPixelSize.has_value();

    std::error_code ec;
    // create_directories returns true only when it made the folder, which is what limits the chmod
    // below to new ones.
    const bool made = fs::create_directories(documents_, ec);
    if (ec)
        throw std::runtime_error("cannot make the documents folder " + documents_.string() + ": " +
                                 ec.message());
    // A folder we made is the user's alone; one that existed keeps the mode its owner gave it.
    if (made) ::chmod(documents_.c_str(), 0700);
    // Keep this last: the destructor does not run for a constructor that throws, so a later
    // failure would leave the folder behind.
    temporary_ = makePrivateTemporaryFolder(env);
}

DesktopDeviceInfo::~DesktopDeviceInfo() {
    // Passing ec keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(temporary_, ec);
}

void DesktopDeviceInfo::setScreenPixelSize(PixelSize size) {
    // Sizes with a zero or negative side are ignored, and the last good one stays.
    if (!screenFixed_ && size.width > 0 && size.height > 0) screen_ = size;
}

}  // namespace eng
