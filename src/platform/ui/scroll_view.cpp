/*
 * Scrolls by moving the content object's local position; the position it had when it was set, or
 * at wake, is the zero from which the scroll offset is measured. A drag or the wheel moves the
 * content first and the bounds check then pulls it back. The extent is measured afresh from the
 * active widgets at each check, so content that grows or shrinks needs no notice.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/input/input.h"

namespace eh {

void ScrollView::awake() {
    if (!content_ && game_object().transform().child_count() > 0) content_ = game_object().transform().child(0);
    if (content_) origin_ = content_->transform().local_position();
}

Vec2 ScrollView::scroll() const {
    if (!content_) return {};
    Vec3 p = content_->transform().local_position() - origin_;
    return {p.x, p.y};
}

// Does not clamp: a caller that wants the content kept in bounds calls restrict_within_bounds
// afterwards.
void ScrollView::set_scroll(Vec2 offset) {
    if (!content_) return;
    content_->transform().set_local_position(origin_ + Vec3{offset.x, offset.y, 0});
}

Rect ScrollView::content_extent() const {
    GameObject* c = content_.get();
    if (!c) return {};
    Affine2 to_me = to_screen().inverse();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<const GameObject*> stack{c};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->active_self()) continue;
        if (const Widget* w = o->get_component<Widget>(); w && o != &game_object()) {
            Rect r = (to_me * w->to_screen()).bounds(w->local_rect());
            // The first rectangle sets the bounds, so that the point (0, 0) is not counted into
            // the extent.
            if (!any) x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h, any = true;
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
        for (const GameObject* ch : o->transform().children()) stack.push_back(ch);
    }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

void ScrollView::restrict_within_bounds() {
    if (!content_) return;
    Rect view = local_rect(), ext = content_extent();
    if (ext.w <= 0 && ext.h <= 0) return;
    Vec2 fix{0, 0};
    // Content smaller than the view keeps its top-left; larger content covers the view.
    auto axis = [](float v0, float vlen, float c0, float clen, bool top_first) {
        // With a view of 0..100, content at 20..220 gives -20 and content at -150..50 gives +50.
        // Small content at 10..40 gives -10 across, but +60 in height, as y runs up and its top
        // belongs at 100.
        if (clen <= vlen) return top_first ? (v0 + vlen) - (c0 + clen) : v0 - c0;
        if (c0 > v0) return v0 - c0;
        if (c0 + clen < v0 + vlen) return (v0 + vlen) - (c0 + clen);
        return 0.0f;
    };
    if (movement_ != Movement::Vertical) fix.x = axis(view.x, view.w, ext.x, ext.w, false);
    if (movement_ != Movement::Horizontal) fix.y = axis(view.y, view.h, ext.y, ext.h, true);
    if (fix.x != 0 || fix.y != 0) content_->transform().set_local_position(content_->transform().local_position() + Vec3{fix.x, fix.y, 0});
}

void ScrollView::update() {
    const Input& input = Input::get();
    if (!content_ || input.wheel() == 0 || !input.mouse_seen() || !contains(input.mouse_position())) return;
    // Turning the wheel away from the player scrolls back up: the content moves down.
    const Vec2 sc = to_screen().scale();
    // One notch at a step of 48, in a view drawn at scale 2, moves the content 24 local units,
    // which is 48 on the screen.
    float d = -input.wheel() * wheel_step_;
    if (sc.y > 0) d /= sc.y;
    Vec3 move{0, d, 0};
    if (movement_ == Movement::Horizontal) move = {-d, 0, 0};
    content_->transform().set_local_position(content_->transform().local_position() + move);
    restrict_within_bounds();
}

void ScrollView::on_drag(const PointerInfo& p) {
    if (!content_) return;
    Vec2 d = p.delta;
    // The delta is in screen pixels; dividing by the scale keeps the content under the finger.
    Vec2 sc = to_screen().scale();
    if (sc.x > 0) d.x /= sc.x;
    if (sc.y > 0) d.y /= sc.y;
    if (movement_ == Movement::Vertical) d.x = 0;
    if (movement_ == Movement::Horizontal) d.y = 0;
    content_->transform().set_local_position(content_->transform().local_position() + Vec3{d.x, d.y, 0});
    restrict_within_bounds();
}

}  // namespace eh

namespace eh {
void ScrollView::set_content(GameObject* content) {
    content_ = content;
    if (content) origin_ = content->transform().local_position();
}
}  // namespace eh
