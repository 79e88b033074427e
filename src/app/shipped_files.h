// The shipped files the game reads as it goes (scenes, screens, popups, effects, the settings
// beside pictures), checked once before anything in the data directory is written: a file
// that is not a JSON object, nests past the readers' limits, builds too many objects or names
// a path that is not a plain name is a setting error naming the file and key, and start-up
// stops with it.
#pragma once

namespace emberhunt {

// Reports the first fault through the settings reader's failure handler; false after one.
bool check_shipped_files();

}  // namespace emberhunt
