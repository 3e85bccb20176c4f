#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call, with the result code that tells a damaged file from a failing disk.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }
    // The file's bytes are not a usable database (as opposed to a file we cannot reach or write).
    bool meansDamagedFile() const;

private:
    int code_;
};

} // namespace engine
