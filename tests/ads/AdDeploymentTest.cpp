#include "ads/AdDeployment.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

#include "content/JsonEdit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

const std::string fileName = "deployment.json";

nlohmann::json shipped() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(fileName)));
}

TEST(AdDeploymentFile, TheShippedFileStartsEveryServiceWithItsIdsAndTheAdvertsOn) {
    const AdDeployment d = AdDeployment::load(engine::ContentFolder::file(fileName));
    EXPECT_FALSE(d.mediation.gameplayBannerAdUnitId.empty());
    EXPECT_FALSE(d.audience.bannerPlacementId.empty());
    EXPECT_FALSE(d.audience.testDeviceId.empty());
    EXPECT_FALSE(d.video.gameId.empty());
    EXPECT_FALSE(d.video.testMode);
    EXPECT_TRUE(d.simulation.advertsOn);
    EXPECT_FLOAT_EQ(d.simulation.loadDelaySeconds, 2);
    EXPECT_EQ(d.moreAppsAddress.rfind("https://", 0), 0u);
}

struct Broken {
    const char* what;
    const char* pointer;
    std::optional<nlohmann::json> value;
    const char* field;
    const char* valueShown;
};

void PrintTo(const Broken& b, std::ostream* out) { *out << b.what; }

class BrokenAdDeployment : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenAdDeployment, StopsWithTheFileTheFieldAndTheValue) {
    const Broken& b = GetParam();
    const nlohmann::json doc = contenttest::withChange(shipped(), b.pointer, b.value);
    try {
        AdDeployment::parse(doc.dump(), fileName);
        FAIL() << b.what << ": the file was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), fileName);
        EXPECT_EQ(e.field(), b.field) << e.what();
        EXPECT_EQ(e.value(), b.valueShown) << e.what();
    }
}

using J = nlohmann::json;

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenAdDeployment,
    ::testing::Values(
        Broken{"no second network", "/audienceNetwork", std::nullopt, "audienceNetwork", "(missing)"},
        Broken{"an empty game id", "/videoAds/gameId", J(""), "videoAds.gameId", "\"\""},
        Broken{"a placement id as a number", "/audienceNetwork/bannerPlacementId", J(7),
               "audienceNetwork.bannerPlacementId", "7"},
        Broken{"a missing extra banner id", "/mediation/extraBannerAdUnitId", std::nullopt,
               "mediation.extraBannerAdUnitId", "(missing)"},
        Broken{"a switch as text", "/simulation/advertsOn", J("off"), "simulation.advertsOn", "\"off\""},
        Broken{"a negative delay", "/simulation/loadDelaySeconds", J(-1), "simulation.loadDelaySeconds", "-1"},
        Broken{"a video of no length", "/simulation/videoSeconds", J(0), "simulation.videoSeconds", "0"},
        Broken{"a typo", "/videoAds/testmode", J(true), "videoAds.testmode", "true"}));

} // namespace
} // namespace vantrel
