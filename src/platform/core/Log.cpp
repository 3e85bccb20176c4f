/*
 * Sends each log line to the innermost LogCapture if there is one, otherwise to stderr. Captures
 * form a chain through outer_: each new one takes over activeCapture and puts the previous one
 * back when destroyed, so they must end in reverse order of creation.
 */
#include "platform/core/Log.h"

#include "platform/core/LogCapture.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* activeCapture = nullptr;
bool verboseOutput = false;
} // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    // A capture takes lines of every level, debug included, whatever the verbose setting, and
    // keeps them off stderr.
    if (activeCapture != nullptr) {
        activeCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (level == LogLevel::Debug && !verboseOutput) {
        return;
    }
    const std::string_view tag = toString(level);
    // A string_view need not end in a null character, so the lengths are passed as precisions.
    std::fprintf(stderr, "vantrel %.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

void Log::setVerbose(bool verbose) { verboseOutput = verbose; }

LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }

LogCapture::~LogCapture() { activeCapture = outer_; }

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (const LogLine& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const LogLine& line : lines_) {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

} // namespace engine
