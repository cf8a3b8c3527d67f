#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every "assets/..." image path written out in the app's code and in the translation table
// (the per-language meal icons), with where it was found.
std::map<std::string, std::string> namedAssetPaths() {
    std::map<std::string, std::string> found;
    const std::regex literal(R"re("(assets/[^"]+\.(png|jpg))")re");
    auto scan = [&](const fs::path& file) {
        const std::string text = read(file);
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            found.emplace((*it)[1].str(), fs::relative(file, FG_SOURCE_DIR).string());
    };
    for (const auto& e : fs::recursive_directory_iterator(fs::path(FG_SOURCE_DIR) / "app")) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) scan(e.path());
    }
    scan(fs::path(FG_SOURCE_DIR) / "data" / "translations.json");
    return found;
}

}  // namespace

TEST(AssetPaths, EveryImageTheCodeOrTheTranslationsNameIsBuiltAtBothScales) {
    const auto paths = namedAssetPaths();
    // The chrome alone names the tag and ten tab icons; far fewer means the scan is broken.
    ASSERT_GE(paths.size(), 11u);
    const fs::path resources = FG_RESOURCES_DIR;
    for (const auto& [path, where] : paths) {
        const fs::path one = resources / path;
        fs::path two = one;
        two.replace_filename(one.stem().string() + "@2x" + one.extension().string());
        EXPECT_TRUE(fs::is_regular_file(one)) << path << " (named in " << where << ") is not built";
        EXPECT_TRUE(fs::is_regular_file(two)) << path << " (named in " << where << ") has no @2x twin";
    }
}
