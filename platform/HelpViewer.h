#pragma once

#include "core/HelpFile.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;
struct WindowContext;

// The help window: the topics of a help file on the left, the chosen one on the right,
// a window of its own set in from the frame's corner; Close or Escape hides it.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static inline const QString FileName = QStringLiteral("qvnuse36.hlp");

    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the file and shows the topic with this context number (the first topic
    // when none has it). A file that cannot be read leaves a notice in the window.
    bool openFile(const QString& path, int context);
    // Shows the topic at this index of the list.
    void showTopic(qsizetype index);

    QString currentTitle() const;
    bool hasFile() const { return m_loaded; }

    // The program's help: the help file in the program folder, at the context
    // number, in one window that is reused while it stays open.
    static HelpViewer* showHelp(WindowContext& ctx, int context);

    // Puts the window inside the frame, set in from its top-left corner.
    void placeBy(const QWidget* frame);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* TopicList;
    QTextBrowser* TopicText;
    QPushButton* HelpClose;

    HelpFile m_file;
    bool m_loaded = false;
};
