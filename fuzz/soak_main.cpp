// vantrel_store_soak [--kills N] [--seconds S] [--seed S]
// Kills a writing settings store with SIGKILL at random moments and checks after each kill that
// every acknowledged write survived (see StoreSoak).
#include "StoreSoak.h"

#include "platform/prefs/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

// Runs kill rounds on one StoreSoak in a temporary folder until the kill count or the time limit
// is reached, whichever comes first. Options come in name and value pairs, so a complete command
// line has an odd argc, and an even one means a name without its value. Without a positive limit
// of either kind the loop would never end, so that is a usage error. Exit codes are 0 when all
// rounds pass, 1 for a problem and 2 for bad usage.
int main(int argc, char** argv) {
    std::uint64_t kills = 0;
    double seconds = 0;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--kills") {
            kills = std::stoull(argv[i + 1]);
        } else if (name == "--seconds") {
            seconds = std::stod(argv[i + 1]);
        } else if (name == "--seed") {
            seed = std::stoull(argv[i + 1]);
        } else {
            std::cerr << "vantrel_store_soak: unknown option " << name << '\n';
            return 2;
        }
    }
    if ((kills == 0 && seconds <= 0) || argc % 2 == 0) {
        std::cerr << "usage: vantrel_store_soak [--kills N] [--seconds S] [--seed S]\n";
        return 2;
    }
    engine::testing::TempFolder folder;
    vantrel::fuzz::StoreSoak soak(folder.path(), seed);
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t done = 0;
    for (; kills == 0 || done < kills; ++done) {
        // Looked at between rounds only, so a round already under way finishes even past the
        // limit.
        if (seconds > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) {
            break;
        }
        // An empty string means the round passed. The seed goes into the message so the run can be
        // started again with it.
        if (const std::string problem = soak.killOnce(); !problem.empty()) {
            std::cerr << "vantrel_store_soak: kill " << done + 1 << " (seed " << seed << "): " << problem << '\n';
            return 1;
        }
    }
    std::cout << "vantrel_store_soak: " << done << " kills, " << soak.acknowledged()
              << " acknowledged writes, none lost\n";
    return 0;
}
