// The game services' own screens as the desktop services show them: every leaderboard with
// the player's best score, and the achievements with their state. Both are shipped screens
// (Service_Leaderboards, Service_Achievements), built hidden when the lobby is assembled and
// shown over everything when the services are asked for them; a shown screen holds the input
// gate until its close button.
#pragma once
#include <vector>

#include "data/scene_singleton.h"
#include "data/state_main.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Engine;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Game_Service_Screens : public SceneSingleton<Game_Service_Screens> {
public:
    enum class View { Leaderboards, Achievements };

    eh::Ref<eh::GameObject> Leaderboards, Achievements;
    std::vector<eh::Ref<eh::Label>> Board_Names, Board_Bests, Achieve_Names, Achieve_States;
    std::vector<eh::Ref<eh::Sprite>> Achieve_Marks;
    eh::Ref<eh::Label> Leaderboard_Player, Achievement_Player;

    // Builds both screens (hidden) under their own interface root, above every other.
    static Game_Service_Screens& Assemble(eh::Engine& engine);

    void Open(View view);
    void toclose();
    bool Showing() const;
    const eh::MessageTable* messages() const override;

private:
    void Bind_Leaderboards(Screen& screen);
    void Bind_Achievements(Screen& screen);
    void Fill(View view);
    State_Main::Gate_Hold hold_;
};
