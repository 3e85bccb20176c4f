#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log. Lines go to stderr (debug lines only when verbose); while a LogCapture is alive
// they go to it instead, so tests can read what was said.
class Log {
public:
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    static void setVerbose(bool verbose);
};

std::string_view toString(LogLevel level);

} // namespace engine
