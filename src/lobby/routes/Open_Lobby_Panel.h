// A road inside the lobby to one of its bottom panels, for the shell's buttons that lead to a
// feature the lobby itself holds (the shop, the mode choice of the dungeon panel).
#pragma once
#include <string_view>

// Follows the lobby route `route` when the hero has reached the level of bottom button
// `bottom_button`; below it shows the level that opens it, as the locked bottom button does.
// False when nothing opened (no lobby, locked, or the route refused).
bool Open_Lobby_Panel(int bottom_button, std::string_view route);
