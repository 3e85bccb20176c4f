#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace vantrel::fuzz {

// Kills a writing store again and again: a child opens the store, writes increasing values (and
// refreshes the backup now and then), and reports each write once its setter has returned; it is
// killed with SIGKILL at a random moment. After each kill the store is reopened and every write
// the child reported must be there (or a later one of the same key), and nothing may be reported
// damaged. The backup, copied aside,
// must open cleanly too.
class StoreSoak {
public:
    StoreSoak(std::filesystem::path folder, std::uint64_t seed) : folder_(std::move(folder)), random_(seed) {}

    // Runs one life of the child and checks the store after it; returns what went wrong, or empty.
    std::string killOnce();
    std::uint64_t acknowledged() const { return acknowledged_; }

    static constexpr int slots = 50;

private:
    std::string check(std::uint64_t last) const;
    std::string checkBackup() const;
    [[noreturn]] static void write(const std::filesystem::path& file, int reportTo);

    std::filesystem::path folder_;
    std::mt19937_64 random_;
    std::uint64_t acknowledged_ = 0;
};

} // namespace vantrel::fuzz
