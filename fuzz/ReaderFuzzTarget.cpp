/*
 * Feeds damaged JSON to a table of readers, one reader per run, and sorts the outcomes into
 * accepted, refused or not JSON. The constructor loads one good file per reader in the same order,
 * so the run number modulo the count picks a file and the parser that belongs to it. An exception
 * other than ContentError becomes the returned fault.
 */
#include "ReaderFuzzTarget.h"

#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/LogCapture.h"

#include <exception>

namespace vantrel::fuzz {

ReaderFuzzTarget::ReaderFuzzTarget(std::vector<testing::ContentReaderEntry> readers) : readers_(std::move(readers)) {
    for (const testing::ContentReaderEntry& entry : readers_) {
        shipped_.push_back(engine::ContentFile::readText(engine::ContentFolder::file(entry.file)));
    }
}

const std::string& ReaderFuzzTarget::seed(std::uint64_t run) { return shipped_[run % shipped_.size()]; }

std::string ReaderFuzzTarget::feed(std::uint64_t run, const std::string& input) {
    const testing::ContentReaderEntry& entry = reader(run);
    engine::LogCapture quiet;
    try {
        entry.parse(input, "/fuzz/" + entry.file);
        // A reader may log an error and still return normally, so a return counts as accepted only
        // when the capture holds no error.
        ++(quiet.count(engine::LogLevel::Error) > 0 ? refused_ : accepted_);
        return {};
    } catch (const engine::ContentError& e) {
        ++(e.field().empty() ? notJson_ : refused_);
        return {};
    } catch (const std::exception& e) {
        return "the reader of " + entry.file + " threw something other than a ContentError: " + e.what();
    } catch (...) {
        return "the reader of " + entry.file + " threw something that is not an exception";
    }
}

std::string ReaderFuzzTarget::summary() const {
    return std::to_string(accepted_) + " accepted, " + std::to_string(refused_) + " refused by a field, " +
           std::to_string(notJson_) + " not JSON";
}

} // namespace vantrel::fuzz
