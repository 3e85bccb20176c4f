/*
 * Checks which addresses the opener passes to its launcher, in what form, and when it logs a
 * warning. The fixture swaps in a launcher that records the argument list and reports success, so
 * nothing is really started. A LogCapture is created before open() is called, so that it is there
 * when a warning is logged.
 */
#include "platform/core/LogCapture.h"
#include "platform/os/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using engine::UrlOpener;

namespace {

// The opener with a launcher that records what it would have started.
class UrlOpenerTest : public testing::Test {
protected:
    std::vector<std::vector<std::string>> launched;

    void SetUp() override {
        UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    // The recorder captures this fixture, so it must not stay installed once the test is over.
    void TearDown() override { UrlOpener::setLauncher({}); }
};

struct Address {
    const char* text;
    bool opened;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it the struct would show as raw bytes, including a pointer that can differ between runs.
void PrintTo(const Address& a, std::ostream* out) { *out << '"' << a.text << '"'; }

// Each address runs as a test of its own, with a new fixture and therefore an empty `launched`.
class UrlOpenerAddresses : public UrlOpenerTest, public testing::WithParamInterface<Address> {};

TEST_P(UrlOpenerAddresses, OpensOnlyHttpAndHttpsAndWarnsAboutTheRest) {
    const Address& a = GetParam();
    LogCapture log;
    EXPECT_EQ(UrlOpener::open(a.text), a.opened);
    if (a.opened) {
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", a.text})) << "the address is one argument, no shell";
        EXPECT_EQ(log.count(LogLevel::Warning), 0);
    } else {
        EXPECT_TRUE(launched.empty());
        EXPECT_TRUE(log.contains(LogLevel::Warning, a.text)) << "the refusal names the address";
    }
}

// The scheme is accepted in either case, but the address must reach the launcher exactly as
// written, so the upper-case row expects its capitals back.
INSTANTIATE_TEST_SUITE_P(
    Table, UrlOpenerAddresses,
    testing::Values(Address{"https://vantrel.example.com/privacy", true},
                    Address{"http://example.com", true},
                    Address{"HTTPS://EXAMPLE.COM/A?b=c#d", true},
                    // A shell would read these; the handler gets them as one argument anyway.
                    Address{"https://example.com/$(reboot);rm", true},
                    Address{"file:///etc/passwd", false},
                    Address{"javascript:alert(1)", false},
                    Address{"ftp://example.com/file", false},
                    Address{"steam://run/1", false},
                    Address{"https://", false},
                    Address{"http:///no-host", false},
                    Address{"https://example.com/a b", false},
                    Address{"https://example.com/\nsecond line", false},
                    Address{"-https://example.com", false},
                    Address{"/home/player/.bashrc", false}));

TEST_F(UrlOpenerTest, AnEmptyAddressOpensNothingWithoutAWarning) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::open(""));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << "an address left blank in the deployment is not a fault";
}

TEST_F(UrlOpenerTest, ALauncherThatFailsIsReported) {
    // Takes the place of the recorder from SetUp(). The address is one the opener accepts, so the
    // false result comes from the launcher.
    UrlOpener::setLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(UrlOpener::open("https://example.com"));
}

} // namespace
