// Opens a web link with the device's opener; a link the device cannot open (no browser is
// installed, or it is no web address) shows the player a toast instead of failing silently.
#pragma once
#include <string>

// True when the device took the link.
bool Open_Link(const std::string& url);
