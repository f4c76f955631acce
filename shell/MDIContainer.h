#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

struct App;

// The frame: one window whose client area holds the main menu and, one at a time, the
// tool windows. It keeps the size class of the frame current and owns the program's end.
class MDIContainer : public QWidget {
    Q_OBJECT
public:
    explicit MDIContainer(App& app, QWidget* parent = nullptr);

    // The parent of every tool window and of the menu.
    QWidget* clientArea() const { return m_client; }

    // Moves the frame to the screen's top-left corner at its starting outer size.
    void placeInitially();

    // The window a resize re-places; the navigator sets it whenever it shows one.
    void setActiveChild(QWidget* child);
    QWidget* activeChild() const { return m_active; }

    // PlaceChild: moves a tool window to its position for the current size class.
    // False when the window is minimised or maximised and so cannot be moved.
    bool placeChild(QWidget* child, const QString& name);
    bool moveChild(QWidget* child, QPoint twips);

    // What a resize does for a frame of the given outer height.
    void frameResized(int outerHeightTwips);

    // Ends the program at once: closes the frame without asking and reports the end.
    void endProgram();

Q_SIGNALS:
    // The program is over; main quits the event loop on it.
    void programEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    App& m_app;
    QWidget* m_client;
    QPointer<QWidget> m_active;
    bool m_ending = false;
};
