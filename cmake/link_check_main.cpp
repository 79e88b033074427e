// The entry point of a layer link check: the executable exists only to be linked (see
// cmake/Layers.cmake) and is never run.
int main() { return 0; }
