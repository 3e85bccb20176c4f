#include "app/WindowedRun.h"

#include <fstream>

#include <unistd.h>

namespace apptest {

std::filesystem::path screenshotFolder() {
    const std::filesystem::path folder = std::filesystem::path(VANTREL_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

GameRun playInWindow(const std::string& script, const std::string& arguments) {
    const std::filesystem::path folder = screenshotFolder();
    std::ifstream in(std::filesystem::path(VANTREL_TEST_SCRIPTS) / script);
    const std::filesystem::path copy = folder / script;
    {
        std::ofstream out(copy);
        for (std::string line; std::getline(in, line);) {
            out << (line.rfind("screenshot ", 0) == 0 ? "screenshot " + (folder / line.substr(11)).string() : line) << '\n';
        }
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vantrel-window-" + script + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    GameRun run = runGameWithSdl(arguments + " --fixed-step --no-vsync --width 1280 --height 720 --script '" +
                                 copy.string() + "' --data-dir '" + data.string() + "'");
    std::filesystem::remove_all(data);
    return run;
}

} // namespace apptest
