// Builds the shipped database from the reviewable sources under data/. Run by the build; any
// failed check stops the build with every problem listed.
#include <charconv>
#include <iostream>
#include <map>
#include <string>

#include "tools/build_database/DatabaseBuild.h"

namespace {

// Returns the exit status for a wrong command line, 2, which sets it apart from the 1 of a failed
// build.
int usage() {
    std::cerr << "usage: fg_build_database --foods DIR --measures FILE --icons FILE --translations FILE"
                 " [--food-tips FILE] [--exercise-tips FILE] --out FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    // Arguments are taken as name and value pairs; a name given twice keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    // argc includes the program name, so complete pairs make it odd. An even count means some
    // option lacks its value: "--out" alone gives 2.
    if (argc % 2 == 0) return usage();
    for (const char* required : {"--foods", "--measures", "--icons", "--translations", "--out"}) {
        if (!options.count(required)) return usage();
    }
    fg::tools::BuildInputs inputs;
    inputs.foodsFolder = options["--foods"];
    inputs.measureWords = options["--measures"];
    inputs.iconList = options["--icons"];
    inputs.translations = options["--translations"];
    inputs.output = options["--out"];
    // The tip files are optional. Asking count first leaves the input at its default when the
    // option is absent, whereas operator[] would yield an empty string.
    if (options.count("--food-tips")) inputs.foodTips = options["--food-tips"];
    if (options.count("--exercise-tips")) inputs.exerciseTips = options["--exercise-tips"];

    const auto report = fg::tools::buildShippedDatabase(inputs);
    for (const auto& warning : report.warnings) std::cerr << "warning: " << warning << "\n";
    for (const auto& error : report.errors) std::cerr << "error: " << error << "\n";
    // Warnings are printed but do not change the exit status; a single error does.
    if (!report.errors.empty()) {
        std::cerr << report.errors.size() << " problem(s); " << inputs.output.string() << " not written\n";
        return 1;
    }
    for (const auto& table : report.foodTables)
        std::cout << table.name << ": " << table.rows.size() << " foods\n";
    return 0;
}
