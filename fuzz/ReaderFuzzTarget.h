#pragma once

#include "FuzzTarget.h"

#include "support/ContentReaderTable.h"

#include <vector>

namespace vantrel::fuzz {

// JSON readers, each fed its own shipped file damaged, in turn. The only failure they may show is
// engine::ContentError (or, for the mediation reader, a logged error).
class ReaderFuzzTarget final : public FuzzTarget {
public:
    explicit ReaderFuzzTarget(std::vector<testing::ContentReaderEntry> readers);

    const std::string& seed(std::uint64_t run) override;
    std::string feed(std::uint64_t run, const std::string& input) override;
    std::string summary() const override;
    bool binary() const override { return false; }

private:
    const testing::ContentReaderEntry& reader(std::uint64_t run) const { return readers_[run % readers_.size()]; }

    std::vector<testing::ContentReaderEntry> readers_;
    std::vector<std::string> shipped_;
    std::uint64_t accepted_ = 0;
    std::uint64_t notJson_ = 0; // refused before any field was read
    std::uint64_t refused_ = 0; // refused by a field's check
};

} // namespace vantrel::fuzz
