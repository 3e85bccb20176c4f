/*
 * Builds small scenes and checks which camera is picked for drawing. A candidate is an enabled
 * camera on an active object; the "MainCamera" tag beats no tag, and scene order decides between
 * equals. The tests switch cameras on and off and ask again, so an answer remembered from before a
 * change would fail.
 */
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

using engine::Camera;
using engine::Engine;
using engine::GameObject;

namespace {

// The drawing camera as the renderer picks it, whether the answer comes from the list of live
// cameras or from the walk in scene order that several candidates need.
class CameraDrawingTest : public testing::Test {
protected:
    Engine engine;

    Camera& camera(const std::string& name, bool mainTag, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        if (mainTag) {
            o.setTag("MainCamera");
        }
        return o.addComponent<Camera>();
    }
    Camera* drawing() { return Camera::drawing(engine); }
};

TEST_F(CameraDrawingTest, NoneWithoutAnEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(drawing(), nullptr);
    Camera& off = camera("off", true);
    off.setEnabled(false);
    Camera& hidden = camera("hidden", true);
    // The component itself stays enabled; only its object is switched off.
    hidden.gameObject().setActive(false);
    EXPECT_EQ(drawing(), nullptr);
    // The hidden camera is still out, which leaves this one as the single candidate.
    off.setEnabled(true);
    EXPECT_EQ(drawing(), &off);
}

TEST_F(CameraDrawingTest, TheTaggedCameraWinsOverUntaggedOnesMadeBeforeIt) {
    Camera& plain = camera("plain", false);
    EXPECT_EQ(drawing(), &plain);
    Camera& main = camera("main", true);
    camera("another plain", false);
    EXPECT_EQ(drawing(), &main);
    main.gameObject().setActive(false);
    EXPECT_EQ(drawing(), &plain) << "two untagged: the first in scene order";
}

TEST_F(CameraDrawingTest, AmongSeveralTaggedTheFirstInSceneOrderNotInOrderMade) {
    GameObject& first = engine.createObject("first root");
    // Made before the other camera but under the second root, so order of creation and scene order
    // give different answers.
    Camera& later = camera("second root's", true);
    Camera& earlier = camera("first root's child", true, &first);
    EXPECT_EQ(drawing(), &earlier);
    earlier.setEnabled(false);
    EXPECT_EQ(drawing(), &later);
}

TEST_F(CameraDrawingTest, ACopiedCameraIsACandidateOfItsOwnAndADestroyedOneIsNone) {
    Camera& main = camera("main", true);
    GameObject& copy = engine.instantiate(main.gameObject());
    // Switched off after the copy was made, so the copy stays enabled and is the only candidate.
    main.setEnabled(false);
    EXPECT_EQ(drawing(), copy.getComponent<Camera>());
    engine.destroy(copy);
    // The question is asked after a step, so nothing is said about the time between destroy and
    // that step.
    engine.step(0.02f);
    EXPECT_EQ(drawing(), nullptr);
}

} // namespace
