#pragma once

#include "FuzzTarget.h"

#include "platform/prefs/SettingValue.h"
#include "platform/prefs/TempFolder.h"

#include <map>

namespace vantrel::fuzz {

// The settings store opener, fed a real store file damaged; every third run with a good backup
// beside it, every third with a damaged one. It must open (setting aside what it cannot use), never
// read back a value the game did not write, and stay writable.
class StoreFuzzTarget final : public FuzzTarget {
public:
    StoreFuzzTarget();

    const std::string& seed(std::uint64_t run) override;
    std::string feed(std::uint64_t run, const std::string& input) override;
    std::string summary() const override;
    bool binary() const override { return true; }

private:
    void prepareFolder(std::uint64_t run, const std::string& input) const;
    std::string judge(std::uint64_t run, bool empty);

    engine::testing::TempFolder folder_;
    std::filesystem::path file_;
    std::map<std::string, engine::SettingValue> written_;
    std::string pristine_;
    std::uint64_t clean_ = 0;    // opened without a word
    std::uint64_t rows_ = 0;     // rows reported (warnings only)
    std::uint64_t setAside_ = 0; // the file set aside
};

} // namespace vantrel::fuzz
