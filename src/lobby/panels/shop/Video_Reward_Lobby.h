// The shop's video page: the videos watched today, the panel's own video button (each view
// pays 10 gems and counts one), and four tiers at 5, 10, 15 and 30 views that pay draw boxes,
// each once a cycle; claiming the last starts a new cycle 30 views lower. While shown it
// follows the record once a second.
#pragma once
#include <array>
#include <cstdint>

#include "data/scene_singleton.h"
#include "data/services/reward_ads.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
}  // namespace eh

class Video_Reward_Lobby : public SceneSingleton<Video_Reward_Lobby> {
public:
    static constexpr const char* kName = "Video_Reward_Lobby";

    eh::Ref<eh::Label> Label_Viewed_Numb;
    std::array<eh::Ref<eh::Label>, 4> Label_Need_Video;
    std::array<eh::Ref<eh::GameObject>, 4> BTN_GET_VIDEO, BTN_GETED_VIDEO, BTN_LOCK_VIDEO;
    std::array<int32_t, 4> Need_Video{};

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override { SetUI_Video(); }
    void on_enable() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    void SetUI_Video();
    void View_Video();
    void View_Video_End();
    void Get_Bonus(int step);

private:
    Reward_Grants::Registration grant_;
    float redraw_clock_ = 0;
};
