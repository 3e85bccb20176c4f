// Every reader of outside JSON survives a file nested a hundred thousand deep (no stack overflow,
// also under AddressSanitizer) and says which file went too deep and where.
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/LogCapture.h"
#include "support/ContentReaderTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

// The reader's first field holds the deep value, so the error's path starts at a real field.
std::string deepInsideFirstField(const std::string& shipped) {
    const std::size_t colon = shipped.find(':');
    const std::size_t depth = 100000;
    return shipped.substr(0, colon + 1) + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(HostileContentTest, EveryReaderRefusesAFileNestedTooDeep) {
    for (const testing::ContentReaderEntry& reader : testing::contentReaders()) {
        SCOPED_TRACE(reader.file);
        const std::string shipped = engine::ContentFile::readText(engine::ContentFolder::file(reader.file));
        const std::string hostile = deepInsideFirstField(shipped);
        const std::string name = "/hostile/" + reader.file;
        engine::LogCapture log;
        try {
            reader.parse(hostile, name);
            // Only the mediation reader logs instead of throwing (and names its own file: see
            // MediationSettingsTest).
            ASSERT_EQ(log.count(engine::LogLevel::Error), 1);
            const std::string& line = log.lines().front().text;
            EXPECT_NE(line.find("more than 64 deep (found depth 65)"), std::string::npos) << line;
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), name);
            EXPECT_EQ(e.value(), "depth 65");
            EXPECT_FALSE(e.field().empty()) << "the path names the field holding the deep value";
        }
    }
}

TEST(HostileContentTest, EveryReaderAcceptsItsShippedFile) {
    // The fuzz program mutates these files; each must be a good starting point.
    for (const testing::ContentReaderEntry& reader : testing::contentReaders()) {
        SCOPED_TRACE(reader.file);
        const std::filesystem::path file = engine::ContentFolder::file(reader.file);
        engine::LogCapture log;
        EXPECT_NO_THROW(reader.parse(engine::ContentFile::readText(file), file.string()));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
}

} // namespace
} // namespace vantrel
