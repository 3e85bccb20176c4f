// What a preference costs: a read, a committed write, and the naive alternative of rewriting a
// whole JSON file per change. Runs in a folder under the system temp directory (TMPDIR).
#include "platform/prefs/SettingTable.h"
#include "platform/prefs/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

constexpr int keyCount = 50;

class BenchFolder {
public:
    BenchFolder() : path_(fs::temp_directory_path() / ("vantrel-bench-prefs-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string keyName(int i) { return "key " + std::to_string(i); }

std::unique_ptr<engine::SettingsStore> filledStore(const BenchFolder& folder) {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(folder.path() / "settings.sqlite3");
    for (int i = 0; i < keyCount; ++i) {
        store->setInt(keyName(i), i);
    }
    return store;
}

void ReadPresentKey(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<engine::SettingsStore> store = filledStore(folder);
    const std::string key = keyName(keyCount / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt(key));
    }
}
BENCHMARK(ReadPresentKey);

// References for the read, measured in the same run: the same 50 keys in the ordered map the store
// used to keep, and in the library's hashed map with its own string hash.
template <class Map>
void readFromMap(benchmark::State& state) {
    Map values;
    for (int i = 0; i < keyCount; ++i) {
        values.emplace(keyName(i), engine::SettingValue(i));
    }
    const std::string key = keyName(keyCount / 2);
    const std::string_view asked = key;
    benchmark::DoNotOptimize(asked);
    for (auto _ : state) {
        const auto found = values.find(asked);
        benchmark::DoNotOptimize(found == values.end() ? 0 : std::get<int>(found->second));
    }
}

struct LibraryHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

void ReferenceOrderedMapRead(benchmark::State& state) {
    readFromMap<std::map<std::string, engine::SettingValue, std::less<>>>(state);
}
BENCHMARK(ReferenceOrderedMapRead);

void ReferenceLibraryHashRead(benchmark::State& state) {
    readFromMap<std::unordered_map<std::string, engine::SettingValue, LibraryHash, std::equal_to<>>>(state);
}
BENCHMARK(ReferenceLibraryHashRead);

// The store's own table, without the store's virtual call around it.
void SettingTableRead(benchmark::State& state) {
    engine::SettingTable values;
    for (int i = 0; i < keyCount; ++i) {
        values.set(keyName(i), engine::SettingValue(i));
    }
    const std::string key = keyName(keyCount / 2);
    const std::string_view asked = key;
    benchmark::DoNotOptimize(asked);
    for (auto _ : state) {
        const engine::SettingValue* found = values.find(asked);
        benchmark::DoNotOptimize(found == nullptr ? 0 : std::get<int>(*found));
    }
}
BENCHMARK(SettingTableRead);

void WriteChangedValue(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<engine::SettingsStore> store = filledStore(folder);
    int coins = 0;
    for (auto _ : state) {
        store->setInt("coins", ++coins);
    }
}
BENCHMARK(WriteChangedValue);

void WriteUnchangedValue(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<engine::SettingsStore> store = filledStore(folder);
    store->setInt("coins", 250);
    for (auto _ : state) {
        store->setInt("coins", 250);
    }
}
BENCHMARK(WriteUnchangedValue);

std::string json(const std::map<std::string, int>& values) {
    std::string text = "{\n";
    for (const auto& [key, value] : values) {
        text += "  \"" + key + "\": " + std::to_string(value) + ",\n";
    }
    text.resize(text.size() - 2);
    return text + "\n}\n";
}

// The naive store: every change rewrites the whole file, optionally forcing it to the disk.
void rewriteJson(benchmark::State& state, bool sync) {
    BenchFolder folder;
    const std::string file = (folder.path() / "settings.json").string();
    std::map<std::string, int> values;
    for (int i = 0; i < keyCount; ++i) {
        values[keyName(i)] = i;
    }
    int coins = 0;
    for (auto _ : state) {
        values[keyName(0)] = ++coins;
        const std::string text = json(values);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            (sync && ::fsync(fd) != 0)) {
            state.SkipWithError("cannot write the JSON file");
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void NaiveJsonRewriteFsync(benchmark::State& state) { rewriteJson(state, true); }
BENCHMARK(NaiveJsonRewriteFsync);

// Not durable against an OS crash either, like the store; shown for the cost of the fsync alone.
void NaiveJsonRewriteNoFsync(benchmark::State& state) { rewriteJson(state, false); }
BENCHMARK(NaiveJsonRewriteNoFsync);

} // namespace

BENCHMARK_MAIN();
