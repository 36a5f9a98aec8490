// The process's UI backend: one pointer, installed by the program (the Qt renderer) or by
// a test (the scripted UI).
#include "ui/ui_backend.h"

#include <cstdio>
#include <cstdlib>

namespace zuv::ui {

namespace {

UiBackend* g_backend = nullptr;

}  // namespace

UiBackend& backend()
{
    if (!g_backend) {
        std::fprintf(stderr, "zuv: no UI backend is installed\n");
        std::abort();
    }
    return *g_backend;
}

UiBackend* installed_backend() { return g_backend; }

void install_backend(UiBackend* b) { g_backend = b; }

}  // namespace zuv::ui
