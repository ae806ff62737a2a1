/*
 * Lets tests touch a canvas and look at the quads it gives to draw. A point in canvas units is
 * turned into world and then screen coordinates before it reaches the input, and each touch is
 * followed by a tick.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

/// An engine with a camera and an empty canvas of 144 x 256.
class CanvasTest : public EngineTest {
protected:
    static engine::Object& addImage(engine::Object& parent, engine::Vec2 at, engine::Vec2 size)
    {
        engine::Object& added = parent.addChild({}, at);
        added.size = size;
        added.add<engine::Image>();
        return added;
    }

    // Each of these takes canvas units, and one tick.

    void press(engine::Vec2 at) { touch(&engine::Input::pointerDown, at); }
    void moveTo(engine::Vec2 at) { touch(&engine::Input::pointerMove, at); }
    void release(engine::Vec2 at) { touch(&engine::Input::pointerUp, at); }

    // Takes two ticks, one for the press and one for the release.
    void tap(engine::Vec2 at)
    {
        press(at);
        release(at);
    }

    // Collected afresh from the scene as it stands, without a tick.
    engine::DrawList quads(engine::Vec2 cameraShake = {0, 0})
    {
        engine::DrawList list;
        collectQuads(engine::scene(), {.list = &list, .cameraShake = cameraShake}, ~0u);
        return list;
    }

    // The base class is built first, so the engine already runs when these two are added.
    engine::Camera& camera = engine::scene().addChild("camera").add<engine::Camera>();
    engine::Object& canvas = engine::scene().addChild("canvas").add<engine::Canvas>(engine::Vec2{144, 256}).object();

private:
    void touch(void (engine::Input::*event)(engine::Vec2), engine::Vec2 at)
    {
        (application.input.*event)(camera.worldToScreen(canvas.toWorld(at)));
        tick();
    }
};
