#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Parses JSON while counting how deep lists and objects nest, and stops at the first one past the
// limit with a ContentError naming the file, the field path and the depth. Stopping while parsing
// (rather than checking the finished tree) keeps a hostile file from ever growing a deep tree that
// later code would walk recursively.
class JsonNesting {
public:
    // Deep enough for every content format by far (the deepest, icons.json, nests 5 levels).
    static constexpr int maxDepth = 64;

    static nlohmann::json parse(std::string_view text, const std::string& fileName, int limit = maxDepth);

private:
    struct Level {
        bool list = false;
        std::size_t entries = 0; // in a list: how many values it holds so far
        std::string key;         // in an object: the field being read
    };

    JsonNesting(const std::string& fileName, int limit) : fileName_(fileName), limit_(limit) {}

    bool see(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed);
    void enter(bool list, int depth);
    void countValue();
    std::string path() const;

    const std::string& fileName_;
    int limit_;
    std::vector<Level> levels_;
};

} // namespace engine
