/*
 * Numbers devices across the process and saves a device's canvas as a PNG by reading its pixels
 * back.
 */
#include "platform/render/render_device.h"

#include <atomic>

#include "platform/core/log.h"

namespace eh {

namespace {
std::atomic<uint64_t> g_device_ids{0};
}

// Incremented first, so ids start at 1.
RenderDevice::RenderDevice() : id_(++g_device_ids) {}

bool save_png(RenderDevice& device, const char* path) {
    Bitmap b = device.read_pixels();
    if (b.empty()) {
        log::error("screenshot: this device keeps no pixels");
        return false;
    }
    return save_png(b, path);
}

}  // namespace eh
