#include "StoreSoak.h"

#include "platform/core/LogCapture.h"
#include "platform/prefs/SettingsStore.h"

#include <array>
#include <csignal>
#include <cstring>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace vantrel::fuzz {

namespace fs = std::filesystem;

namespace {

std::string slotKey(std::uint64_t value) { return "slot " + std::to_string(value % StoreSoak::slots); }

// The highest value in whole 8-byte reports on the pipe.
std::uint64_t lastReport(int pipe, std::uint64_t since) {
    std::uint64_t last = since;
    std::array<unsigned char, 8 * 256> buffer{};
    std::size_t held = 0;
    for (ssize_t got; (got = ::read(pipe, buffer.data() + held, buffer.size() - held)) > 0;) {
        held += static_cast<std::size_t>(got);
        const std::size_t whole = held / 8 * 8;
        if (whole >= 8) {
            std::memcpy(&last, buffer.data() + whole - 8, 8);
        }
        std::memmove(buffer.data(), buffer.data() + whole, held - whole);
        held -= whole;
    }
    return last;
}

} // namespace

// Runs in the forked child until the kill: no way out but the signal.
void StoreSoak::write(const fs::path& file, int reportTo) {
    try {
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(file);
        for (auto value = static_cast<std::uint64_t>(store->getInt("counter")) + 1;; ++value) {
            store->setInt(slotKey(value), static_cast<int>(value));
            store->setString("words", "value " + std::to_string(value));
            store->setInt("counter", static_cast<int>(value));
            if (value % 97 == 0) {
                store->refreshBackup();
            }
            if (store->saveFailing() || ::write(reportTo, &value, sizeof value) != sizeof value) {
                break;
            }
        }
    } catch (...) {
    }
    ::_exit(3);
}

std::string StoreSoak::killOnce() {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        return "cannot make a pipe";
    }
    const fs::path file = folder_ / "settings.sqlite3";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        write(file, pipe[1]);
    }
    ::close(pipe[1]);
    std::uniform_int_distribution<int> lifeMicros(200, 30000);
    ::usleep(static_cast<useconds_t>(lifeMicros(random_)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    acknowledged_ = lastReport(pipe[0], acknowledged_);
    ::close(pipe[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return "the writer stopped before its kill (status " + std::to_string(status) + ")";
    }
    if (std::string problem = check(acknowledged_); !problem.empty()) {
        return problem;
    }
    return checkBackup();
}

// Writes after the last report may have landed too: a child can die between its commit and its
// report, and the next one goes on from what it finds, so the store may be ahead of the reports
// by several values, never behind them.
std::string StoreSoak::check(std::uint64_t last) const {
    const engine::LogCapture log;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(folder_ / "settings.sqlite3");
    if (!log.lines().empty()) {
        return "reopening reported: " + log.lines().front().text;
    }
    const auto counter = static_cast<std::uint64_t>(store->getInt("counter"));
    if (counter < last) {
        return "counter is " + std::to_string(counter) + " after the write of " + std::to_string(last) +
               " was acknowledged";
    }
    // Each slot holds its last acknowledged value, or a later one of the same slot (written before
    // the counter, so at most one past it).
    for (std::uint64_t value = last > slots ? last - slots + 1 : 1; value <= last; ++value) {
        const auto held = static_cast<std::uint64_t>(store->getInt(slotKey(value)));
        if (held < value || held % slots != value % slots || held > counter + 1) {
            return "'" + slotKey(value) + "' reads " + std::to_string(held) + ": it lost the acknowledged write of " +
                   std::to_string(value) + " (counter " + std::to_string(counter) + ")";
        }
    }
    const std::string words = store->getString("words");
    const bool nothingYet = counter == 0 && words.empty();
    if (!nothingYet && words != "value " + std::to_string(counter) && words != "value " + std::to_string(counter + 1)) {
        return "'words' reads \"" + words + "\" beside counter " + std::to_string(counter);
    }
    return {};
}

// Opened from a copy, so that checking it changes nothing of the real one.
std::string StoreSoak::checkBackup() const {
    const fs::path backup = folder_ / "settings.sqlite3.backup";
    if (!fs::exists(backup)) {
        return {};
    }
    const fs::path copy = folder_ / "check" / "settings.sqlite3";
    fs::remove_all(copy.parent_path());
    fs::create_directories(copy.parent_path());
    fs::copy_file(backup, copy);
    for (const char* companion : {"-wal", "-journal"}) {
        if (fs::exists(backup.string() + companion)) {
            fs::copy_file(backup.string() + companion, copy.string() + companion);
        }
    }
    const engine::LogCapture log;
    const std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(copy);
    if (!log.lines().empty()) {
        return "the backup reopened with: " + log.lines().front().text;
    }
    const engine::LogCapture quiet;
    const std::unique_ptr<engine::SettingsStore> live = engine::SettingsStore::openFile(folder_ / "settings.sqlite3");
    if (store->getInt("counter") > live->getInt("counter")) {
        return "the backup is ahead of the store";
    }
    return {};
}

} // namespace vantrel::fuzz
