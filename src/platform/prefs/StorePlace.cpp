/*
 * Checks the place of the settings file step by step and throws a StoreError with advice at the
 * first obstacle. The folder is created if needed, then the file's type is checked, then access to
 * the folder and to the file. A file that does not exist yet passes, since SQLite can create it in
 * a writable folder.
 */
#include "platform/prefs/StorePlace.h"

#include "platform/prefs/SettingsStore.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const chooseAnother = "choose another with --data-dir";

// The deepest folder on the way to `folder` that exists: the one that refused to hold the rest.
fs::path existingAncestor(const fs::path& folder) {
    // For /srv/game/data where only /srv exists, the walk goes up past /srv/game and returns /srv.
    // The root or an empty path also ends it, so a relative path cannot loop for ever.
    std::error_code ignored;
    fs::path at = folder;
    while (!at.empty() && at != at.root_path() && !fs::exists(at, ignored)) {
        at = at.parent_path();
    }
    return at;
}

void createFolder(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A call without an error is not taken as proof of a folder: if the path is something else, it
    // gets the not_a_directory code, which selects the matching advice below.
    if (!error && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (!error) {
        return;
    }
    // The search starts at the parent because the folder itself is what could not be made.
    const fs::path blocker = existingAncestor(folder.parent_path());
    std::string advice;
    if (error == std::errc::not_a_directory) {
        advice = "something on the way is a file, not a folder: move it or " + std::string(chooseAnother);
    } else if (error == std::errc::permission_denied || error == std::errc::read_only_file_system) {
        advice = "the folder " + blocker.string() + " is read-only: make it writable, create " + folder.string() +
                 " yourself, or " + chooseAnother;
    } else {
        advice = "make sure " + blocker.string() + " can hold it, or " + chooseAnother;
    }
    throw StoreError("cannot create the folder " + folder.string() + " for the settings file " + file.string() +
                     " (" + error.message() + "): " + advice);
}

void requireWritable(const fs::path& folder) {
    // Writing the file alone is not enough: SQLite also creates its log files in this folder,
    // which takes write permission on it and search permission to reach the entries.
    if (::access(folder.c_str(), W_OK | X_OK) == 0) {
        return;
    }
    // Saved at once, since building the message may call functions that change errno.
    const int reason = errno;
    if (reason == EACCES || reason == EROFS || reason == EPERM) {
        throw StoreError("the folder " + folder.string() + " is read-only (" + std::strerror(reason) +
                         "): make it writable or " + chooseAnother);
    }
    throw StoreError("cannot use the folder " + folder.string() + ": " + std::strerror(reason) + ": " +
                     chooseAnother);
}

std::string kindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO (named pipe)";
    case fs::file_type::character: return "a character device";
    case fs::file_type::block: return "a block device";
    case fs::file_type::socket: return "a socket";
    default: return "not a regular file";
    }
}

// A FIFO would block SQLite's open for ever and a device reads as endless zeros or fails: only a
// regular file (or nothing yet) can be the store.
void requireRegularFile(const fs::path& file) {
    std::error_code error;
    // status() follows links, so a link to a regular file is accepted and a link to a missing
    // target counts as not found. symlink_status() further down looks at the link itself, which
    // lets the message name its target.
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) {
        return;
    }
    std::string what = "is " + kindOf(status.type());
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        what += " (it is a link to " + fs::read_symlink(file, error).string() + ")";
    }
    if (status.type() == fs::file_type::unknown) {
        what = "cannot be examined (" + error.message() + ")";
    }
    throw StoreError("the settings file " + file.string() + " " + what +
                     ", which cannot hold the game's data: remove it or " + chooseAnother);
}

void requireWritableFile(const fs::path& file) {
    // The first test lets a missing file through; the second needs both read and write permission,
    // and its errno is the one reported.
    if (::access(file.c_str(), F_OK) != 0 || ::access(file.c_str(), R_OK | W_OK) == 0) {
        return;
    }
    throw StoreError("the settings file " + file.string() + " is read-only (" + std::strerror(errno) +
                     "): make it writable or " + chooseAnother);
}

} // namespace

void StorePlace::prepare(const fs::path& file) {
    // A bare file name such as settings.db has an empty parent path, so the current folder stands
    // in for it.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // This comes first because requireWritable() would reject a folder that does not exist yet.
    createFolder(folder, file);
    requireRegularFile(file);
    requireWritable(folder);
    requireWritableFile(file);
}

} // namespace engine
