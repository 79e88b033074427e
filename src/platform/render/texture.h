// A picture uploaded to one drawing device.
#pragma once
#include <cstdint>

namespace eh {

class Texture {
public:
    Texture(int width, int height, uint64_t device_id) : width_(width), height_(height), device_id_(device_id) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The device it belongs to: a texture is drawn only by the device that made it.
    uint64_t device_id() const { return device_id_; }

private:
    int width_, height_;
    uint64_t device_id_;
};

}  // namespace eh
