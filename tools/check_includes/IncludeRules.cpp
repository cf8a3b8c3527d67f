/*
 * Enforces the layering of the source tree by scanning include lines as text, without compiling
 * anything. checkLayers first looks for engine files that include the app, then takes each folder
 * under app/ and compares its includes with the list from allowedIncludes. It also requires a
 * folder with .cpp files to declare exactly one library in its CMakeLists.txt. Findings are
 * gathered in one list, in sorted folder and file order.
 */
#include "tools/check_includes/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace fgtools {

namespace {

// Used only to word the messages; the permissions themselves stand in allowedIncludes. A new
// service has to be entered in both.
const std::set<std::string> kServices = {"core", "store", "achievements"};

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Directory iteration has no specified order, so sorting keeps the report the same from run to
// run. A missing folder gives an empty list.
std::vector<fs::path> sortedFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && isSource(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Calls `fn(line number, top folder, second folder)` for each quoted include of app/ or engine/.
template <typename Fn>
void forIncludes(const fs::path& file, Fn fn) {
    // Group 1 is the top folder and group 2 the one below it. A slash must follow the second, so
    // "app/core/X.h" matches while "app/X.h" and includes in angle brackets do not.
    static const std::regex include(R"re(^\s*#\s*include\s*"(app|engine)/([^/"]+)/)re");
    std::ifstream in(file);
    std::string text;
    std::smatch m;
    for (int n = 1; std::getline(in, text); ++n)
        if (std::regex_search(text, m, include)) fn(n, m[1].str(), m[2].str());
}

// How many libraries the folder's CMakeLists.txt declares.
int librariesDeclared(const fs::path& cmakeLists) {
    // The call must be the first thing on its line, so a declaration commented out with '#' is not
    // counted.
    static const std::regex library(R"re(^\s*(add_library|fg_module)\s*\()re");
    std::ifstream in(cmakeLists);
    std::string text;
    int count = 0;
    while (std::getline(in, text))
        if (std::regex_search(text, library)) ++count;
    return count;
}

}  // namespace

// Each layer may include itself and the layers below it. An unlisted name is taken as a feature:
// "foods" may use the three services, ui and "foods", but no other feature. "*" lifts the limit
// for main, which checkLayers recognises as the first entry.
std::vector<std::string> allowedIncludes(const std::string& folder) {
    if (folder == "core") return {"core"};
    if (folder == "store") return {"core", "store"};
    if (folder == "achievements") return {"core", "store", "achievements"};
    if (folder == "ui") return {"core", "store", "achievements", "ui"};
    if (folder == "main") return {"*"};
    return {"core", "store", "achievements", "ui", folder};
}

std::vector<LayerViolation> checkLayers(const fs::path& root) {
    std::vector<LayerViolation> out;
    for (const fs::path& file : sortedFiles(root / "engine")) {
        // Paths are reported relative to the root, so the output does not depend on where the tree
        // lies.
        const std::string rel = fs::relative(file, root).string();
        forIncludes(file, [&](int n, const std::string& top, const std::string& folder) {
            if (top == "app") out.push_back({rel, n, "the engine includes the app (app/" + folder + ")"});
        });
    }
    std::vector<fs::path> folders;
    if (fs::is_directory(root / "app"))
        for (const auto& e : fs::directory_iterator(root / "app"))
            if (e.is_directory()) folders.push_back(e.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& dir : folders) {
        const std::string folder = dir.filename().string();
        const std::vector<std::string> allowed = allowedIncludes(folder);
        const bool any = allowed.front() == "*";
        const std::vector<fs::path> files = sortedFiles(dir);
        for (const fs::path& file : files) {
            const std::string rel = fs::relative(file, root).string();
            forIncludes(file, [&](int n, const std::string& top, const std::string& to) {
                // Includes of engine/ are allowed from any app folder, so only app/ targets are
                // looked up in the list.
                if (top != "app" || any || std::find(allowed.begin(), allowed.end(), to) != allowed.end())
                    return;
                // A feature may use every service and ui, so its violations get the first message.
                // The second serves the layers themselves: core including app/ui is told that ui
                // is a layer above it.
                const bool feature = !kServices.contains(folder) && folder != "ui";
                out.push_back({rel, n,
                               feature && !kServices.contains(to) && to != "ui"
                                   ? "the feature " + folder + " includes the feature " + to
                                   : folder + " includes app/" + to + ", a layer above it"});
            });
        }
        const bool hasCpp = std::any_of(files.begin(), files.end(),
                                        [](const fs::path& f) { return f.extension() == ".cpp"; });
        // A folder without .cpp files has nothing to compile, so no CMakeLists.txt is asked of it.
        if (!hasCpp) continue;
        const fs::path lists = dir / "CMakeLists.txt";
        const std::string rel = fs::relative(lists, root).string();
        if (!fs::exists(lists)) {
            out.push_back({rel, 0, "app/" + folder + " has sources but no CMakeLists.txt"});
            continue;
        }
        // Both none and several are reported; the count is of matching lines.
        if (const int n = librariesDeclared(lists); n != 1)
            out.push_back(
                {rel, 0, "app/" + folder + " declares " + std::to_string(n) + " libraries, not one"});
    }
    return out;
}

}  // namespace fgtools
