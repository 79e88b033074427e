/*
 * Turns an event's optional value into a map of at most one entry.
 */
#include "online/social/Game_Analytics.h"

void Game_Analytics::Send_Event(const Analytics_Event& event) {
    std::map<std::string, int32_t> params;
    if (event.parameter) params.emplace(event.parameter->first, event.parameter->second);
    sink_.send(event.name, params);
}
