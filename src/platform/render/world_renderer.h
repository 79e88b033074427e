// Draws the world: every active Visual, ParticleBurst and FloatingText of the engine,
// through the world camera's projection: first what lies flat on the ground (by its flat
// order, then farthest first), then everything else farthest first.
#pragma once
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"

namespace eh {

class Visual;

class WorldRenderer {
public:
    void draw(Engine& engine, RenderDevice& device, const WorldCamera::View& view);
    // One shape filled on the device (device coordinates, `w` x `h` box at `x`, `y` top-left).
    void fill_shape(RenderDevice& device, int shape, Rect box, Color color, float angle_deg = 0);

private:
    void draw_visual(RenderDevice& device, const WorldCamera::View& view, Visual& v);
    void draw_flat(RenderDevice& device, const WorldCamera::View& view, Visual& v);
    std::vector<Vertex> vertices_;
    struct Item {
        float depth;
        Component* c;
        int kind;
        int order;  // flat visuals: their flat order
    };
    std::vector<Item> items_;
};

}  // namespace eh
