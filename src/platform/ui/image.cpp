/*
 * Decoded pixels are kept on the CPU side and turned into a texture at the first draw that needs
 * one. Both loaders pass their result through one check, which replaces the picture only on
 * success.
 */
#include "platform/ui/image.h"

#include "platform/core/log.h"

namespace eh {

void Image::clear() {
    picture_ = Bitmap();
    texture_.reset();
}

bool Image::take(std::optional<Bitmap> loaded, const std::string& error) {
    if (!loaded || loaded->empty()) {
        log::warn("image: " + error);
        return false;
    }
    // Also drops the old texture; otherwise draw() would go on showing the previous picture.
    clear();
    picture_ = std::move(*loaded);
    return true;
}

bool Image::load_file(const std::string& path) {
    std::string error;
    auto loaded = load_picture_file(path, &error);
    return take(std::move(loaded), error);
}

bool Image::load_bytes(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return false;
    std::string error;
    auto loaded = load_picture_bytes(bytes, &error);
    return take(std::move(loaded), error);
}

Vec2 Image::native_size() const {
    return {static_cast<float>(picture_.width()), static_cast<float>(picture_.height())};
}

void Image::draw(RenderDevice& device, const WidgetDraw& d) {
    if (picture_.empty()) return;
    // A texture belongs to the device that made it, so another device id means building it again
    // from the kept bitmap.
    if (!texture_ || texture_->device_id() != device.id()) texture_ = device.create_texture(picture_);
    if (texture_) draw_texture(device, *texture_, nullptr, d, local_rect());
}

}  // namespace eh
