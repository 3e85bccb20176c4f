// vantrel_fuzz TARGET [--runs N] [--seconds S] [--seed S] [--findings DIR]
// Damages the good inputs of one reader of outside files, run after run, and stops at the first
// input the reader mishandles, saving it. Targets: content, deployment, store.
#include "ByteMutator.h"
#include "ReaderFuzzTarget.h"
#include "StoreFuzzTarget.h"

#include "platform/prefs/FileBytes.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace vantrel;

struct Options {
    std::string target;
    std::uint64_t runs = 0;    // 0: no limit
    double seconds = 0;        // 0: no limit
    std::uint64_t seed = 1;
    std::filesystem::path findings = ".";
};

// Exits with 2, which keeps bad arguments apart from 1 for a finding and 0 for a finished run.
// Being noreturn, it also lets makeTarget end without a return statement.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "vantrel_fuzz: " << problem << "\n"
              << "usage: vantrel_fuzz content|deployment|store [--runs N] [--seconds S] [--seed S] [--findings DIR]\n";
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    if (argc < 2) {
        usage("which target?");
    }
    options.target = argv[1];
    // Options come in pairs of name and value, so i stands on a name at each step; a repeated
    // option replaces the earlier value.
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            usage(name + " needs a value");
        }
        const std::string value = argv[i + 1];
        if (name == "--runs") {
            options.runs = std::stoull(value);
        } else if (name == "--seconds") {
            options.seconds = std::stod(value);
        } else if (name == "--seed") {
            options.seed = std::stoull(value);
        } else if (name == "--findings") {
            options.findings = value;
        } else {
            usage("unknown option " + name);
        }
    }
    // With neither limit set, the loop in main would end only at a finding.
    if (options.runs == 0 && options.seconds <= 0) {
        usage("give --runs or --seconds");
    }
    return options;
}

std::vector<testing::ContentReaderEntry> readersOf(bool deployment) {
    std::vector<testing::ContentReaderEntry> chosen;
    for (const testing::ContentReaderEntry& entry : testing::contentReaders()) {
        // Both sides are bools: deployment.json is chosen when deployment is true and the other
        // files when it is false, so the two targets share no reader.
        if ((entry.file == "deployment.json") == deployment) {
            chosen.push_back(entry);
        }
    }
    return chosen;
}

std::unique_ptr<fuzz::FuzzTarget> makeTarget(const std::string& name) {
    if (name == "content" || name == "deployment") {
        return std::make_unique<fuzz::ReaderFuzzTarget>(readersOf(name == "deployment"));
    }
    if (name == "store") {
        return std::make_unique<fuzz::StoreFuzzTarget>();
    }
    usage("unknown target " + name);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::unique_ptr<fuzz::FuzzTarget> target = makeTarget(options.target);
    // One mutator serves all the runs, so an input depends on the draws before it; repeating a
    // finding takes the same seed and a start from run 0.
    fuzz::ByteMutator mutator(options.seed,
                              target->binary() ? fuzz::ByteMutator::Kind::Binary : fuzz::ByteMutator::Kind::Json);
    const auto start = std::chrono::steady_clock::now();
    std::string input;
    const std::string* inputSeed = nullptr;
    std::uint64_t run = 0;
    for (; options.runs == 0 || run < options.runs; ++run) {
        // Time is checked between runs only, so a slow input can carry the total past the limit.
        if (options.seconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= options.seconds) {
            break;
        }
        // Kept as a reference because its address identifies the seed: ReaderFuzzTarget rotates
        // among its files, and piled-up damage must not pass from one file to another's reader.
        const std::string& seed = target->seed(run);
        // Half the runs damage the last input of the same seed further, so damage piles up; never
        // past 4 times the seed's size.
        const bool pileUp = inputSeed == &seed && mutator.below(2) == 0 && input.size() < 4 * seed.size() + 4096;
        // A 1000-byte seed allows piling up while the last input is under 8096 bytes (4 * 1000 +
        // 4096). The size is checked before the mutation, so the result can be longer than that.
        input = mutator.mutate(pileUp ? input : seed);
        inputSeed = &seed;
        const std::string fault = target->feed(run, input);
        if (!fault.empty()) {
            // The run number in the name matters for a store finding, as it also decides which
            // backup lay beside the input; the bytes alone may not repeat it.
            const std::filesystem::path saved = options.findings / (options.target + "-seed" +
                                                                    std::to_string(options.seed) + "-run" +
                                                                    std::to_string(run) + ".input");
            engine::testing::writeBytes(saved, input);
            std::cerr << "vantrel_fuzz " << options.target << ": run " << run << " (seed " << options.seed
                      << "): " << fault << "\nthe input is in " << saved << '\n';
            return 1;
        }
    }
    std::cout << "vantrel_fuzz " << options.target << ": " << run << " inputs, seed " << options.seed
              << ", nothing mishandled (" << target->summary() << ")\n";
    return 0;
}
