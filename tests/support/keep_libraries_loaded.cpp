// Linked into every program of the sanitizer build. A graphics driver keeps memory in its own statics; once it is
// unloaded, the leak check can no longer see those and reports the memory as lost. A suppression would hide real leaks
// of GL objects as well.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
