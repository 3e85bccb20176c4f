/*
 * Checks the advertising deployment file from two sides: the shipped copy must load with usable
 * values, and damaged copies must be refused. The refusal cases start from the shipped JSON and
 * change one place each, so a failure points to that change alone.
 */
#include "ads/AdDeployment.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentFile.h"

#include "content/BrokenFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vantrel {
namespace {

const std::string deploymentFile = "deployment.json";

// Read as plain JSON, without AdDeployment, so that a case can damage it before the parser under
// test sees it.
nlohmann::json shippedDeployment() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(deploymentFile)));
}

TEST(AdDeploymentFile, TheShippedFileStartsEveryServiceWithItsIdsAndTheAdvertsOn) {
    const AdDeployment d = AdDeployment::load(engine::ContentFolder::file(deploymentFile));
    EXPECT_FALSE(d.mediation.gameplayBannerAdUnitId.empty());
    EXPECT_FALSE(d.audience.bannerPlacementId.empty());
    EXPECT_FALSE(d.audience.testDeviceId.empty());
    EXPECT_FALSE(d.video.gameId.empty());
    EXPECT_FALSE(d.video.testMode);
    EXPECT_TRUE(d.simulation.advertsOn);
    EXPECT_FLOAT_EQ(d.simulation.loadDelaySeconds, 2);
    // A search from the back limited to position 0 finds the text only at the very start, which
    // makes this a prefix test.
    EXPECT_EQ(d.moreAppsAddress.rfind("https://", 0), 0u);
}

using contenttest::Broken;

class BrokenAdDeployment : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenAdDeployment, StopsWithTheFileTheFieldAndTheValue) {
    contenttest::expectRefused(GetParam(), shippedDeployment(), deploymentFile, AdDeployment::parse);
}

using J = nlohmann::json;

// A row gives the case's name, the JSON pointer to change, the new value or nullopt for a missing
// field, then the field and value text expected in the refusal. The last row uses a misspelt key,
// "testmode", so unknown fields must be refused too.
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
