// A picture loaded at run time (a file, or bytes fetched from the network), drawn in the
// widget's rectangle.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/widget.h"

namespace eh {

class Image : public Widget {
public:
    // False (and the old picture kept) when the data is no picture.
    bool load_file(const std::string& path);
    bool load_bytes(const std::vector<unsigned char>& bytes);
    void clear();
    bool has_picture() const { return !picture_.empty(); }
    // The picture's own size in pixels.
    Vec2 native_size() const;

    void draw(RenderDevice& device, const WidgetDraw& d) override;

private:
    bool take(std::optional<Bitmap> loaded, const std::string& error);
    Bitmap picture_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace eh
