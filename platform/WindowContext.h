#pragma once

#include "core/App.h"
#include "platform/Navigator.h"

// What every window is built with: the shared state and services, and the navigator.
struct WindowContext {
    App& app;
    Navigator& nav;
    SharedState& state() const { return app.state; }
};
