// Authoring commands on the level files: the level summary and the resource copies.
//
//   levelsummary summary DATA_FOLDER [--sub NAME] [--editor] [--last N]
//       Writes DATA_FOLDER/LevelData[/NAME]/LevelSummary_{last level}.csv from the level files there (the
//       last level is N, or the number of level files of the folder), then deletes the older numbered
//       summaries of that folder. --editor writes LevelSummary_Editor.csv into DATA_FOLDER/LevelData instead
//       and deletes nothing.
//   levelsummary copy DATA_FOLDER PROJECT_FOLDER FILE [SUB]
//       Copies DATA_FOLDER/LevelData[/SUB]/FILE to PROJECT_FOLDER/Resources/LevelData[/SUB]/FILE.
//   levelsummary clear PROJECT_FOLDER
//       Deletes PROJECT_FOLDER/Resources/LevelData with everything in it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelFileResources.h"
#include "editor/LevelFileSummary.h"
#include "foundation/CsvValue.h"

namespace {

int Usage() {
    std::fputs(
        "usage: levelsummary summary DATA_FOLDER [--sub NAME] [--editor] [--last N]\n"
        "       levelsummary copy DATA_FOLDER PROJECT_FOLDER FILE [SUB]\n"
        "       levelsummary clear PROJECT_FOLDER\n",
        stderr);
    return 2;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "levelsummary: %s\n", error.c_str());
    return 1;
}

int Summary(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    std::string subFolder;
    bool editor = false;
    int last = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--editor") {
            editor = true;
        } else if (args[i] == "--sub" && i + 1 < args.size()) {
            subFolder = args[++i];
        } else if (args[i] == "--last" && i + 1 < args.size()) {
            if (!CsvValue::TryParseInt(args[++i], last) || last < 1) return Fail("--last needs a level number above 0");
        } else {
            return Usage();
        }
    }
    LevelSummaryReport report = LevelFileSummary::SaveLevelSummary(args[0], subFolder, editor, last);
    if (!report.ok) return Fail(report.error);
    std::printf("%s : %d (%d/%d)\n", report.path.c_str(), report.handled, report.written, report.skipped);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    std::string error;
    if (command == "summary") return Summary(args);
    if (command == "copy") {
        if (args.size() != 3 && args.size() != 4) return Usage();
        if (!LevelFileResources::CopyToResources(args[0], args[1], args[2], args.size() == 4 ? args[3] : "", error))
            return Fail(error);
        return 0;
    }
    if (command == "clear") {
        if (args.size() != 1) return Usage();
        if (!LevelFileResources::ClearResources(args[0], error)) return Fail(error);
        return 0;
    }
    return Usage();
}
