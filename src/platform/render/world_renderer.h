// Draws the world: every active Visual, ParticleBurst and FloatingText of the engine,
// through the world camera's projection: first what lies flat on the ground (by its flat
// order, then farthest first), then everything else farthest first.
#pragma once
#include <map>
#include <memory>
#include <tuple>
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
    // A white picture of the shape filling `box`, made once per device, size and place within
    // a pixel; `at` is where it is drawn. Null where the device keeps no pictures.
    const Texture* shape_picture(RenderDevice& device, int shape, const Rect& box, Rect& at);
    std::vector<Vertex> vertices_;
    struct ShapePicture {
        std::shared_ptr<Texture> texture;
        long used = 0;
    };
    std::map<std::tuple<uint64_t, int, int, int, int, int>, ShapePicture> shapes_;
    long draws_ = 0;
    struct Item {
        float depth;
        Component* c;
        int kind;
        int order;  // flat visuals: their flat order
    };
    std::vector<Item> items_;
};

}  // namespace eh
