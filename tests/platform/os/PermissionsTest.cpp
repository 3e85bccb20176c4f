/*
 * Checks that the desktop backend grants a permission as soon as it is requested, and no other
 * with it.
 */
#include "platform/os/DesktopPermissions.h"
#include "platform/os/Permissions.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* phoneState = "android.permission.READ_PHONE_STATE";

TEST(DesktopPermissions, GrantsWhatIsRequestedWithoutAsking) {
    // The backend is set through a static call and outlives a test, so it is replaced first to
    // start without earlier grants.
    engine::Permissions::useBackend(nullptr);
    EXPECT_FALSE(engine::Permissions::isGranted(phoneState));
    engine::Permissions::request(phoneState);
    EXPECT_TRUE(engine::Permissions::isGranted(phoneState)) << "granted at once: there is nobody to ask";
    EXPECT_FALSE(engine::Permissions::isGranted("android.permission.CAMERA")) << "only what was requested";
    engine::Permissions::useBackend(nullptr);
    EXPECT_FALSE(engine::Permissions::isGranted(phoneState)) << "a fresh desktop backend has granted nothing";
}

} // namespace
