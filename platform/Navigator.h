#pragma once

#include <QString>

class QWidget;

// How windows open one another without knowing each other: by name. The shell owns
// the one implementation and registers every window that is built.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Shows a modeless tool window ("LDbase", "LGraph", ...), created anew, inside the
    // frame; the menu hides. False when no such window is registered.
    virtual bool open(const QString& windowName) = 0;
    // Runs a modal window ("Extract", "ChangeFnt", "AboutBox", "InRecNum", ...) and
    // returns when it closes. False when no such window is registered.
    virtual bool openModal(const QString& windowName) = 0;
    virtual bool isRegistered(const QString& windowName) const = 0;
    // Shows again, unchanged, a tool window that hid itself to open another one.
    // False when no such window is hidden in the frame.
    virtual bool showAgain(const QString& /*windowName*/) { return false; }

    // Shows the main menu again (a tool window calls this from its exit).
    virtual void showMenu() = 0;

    // The frame's caption while a window is open; Program::MenuCaption on the menu.
    virtual void setCaption(const QString& caption) = 0;

    // The frame, for placing dialogs over it and parenting them.
    virtual QWidget* frame() const = 0;
};
