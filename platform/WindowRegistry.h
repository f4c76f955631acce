#pragma once

#include <QString>

#include <functional>

#include "platform/WindowContext.h"

class QWidget;

// Builds one window anew each time it is opened. Tool windows are plain QWidgets that the
// navigator parents inside the frame; modal windows are QDialogs the navigator exec()s.
using WindowFactory = std::function<QWidget*(WindowContext&, QWidget* parent)>;

// Where each part of the program makes its windows known by name.
class WindowRegistry {
public:
    virtual ~WindowRegistry() = default;

    virtual void addWindow(const QString& name, WindowFactory make) = 0;
    virtual void addModal(const QString& name, WindowFactory make) = 0;
};
