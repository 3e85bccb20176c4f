#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

// Every reader of the game's JSON, by the shipped file it reads: the hostile-content tests and the
// fuzz program feed each one its own file's text, damaged. A reader may only return or throw
// engine::ContentError.
struct ContentReaderEntry {
    std::string file; // inside the content folder
    std::function<void(std::string_view text, const std::string& fileName)> parse;
};

const std::vector<ContentReaderEntry>& contentReaders();

} // namespace vantrel::testing
