#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The program's help file: plain text in UTF-8 (any line ends), divided into
// topics by header lines
//     @topic <context number> <title>
// Lines before the first header are notes for the writer of the file. In a body a
// blank line ends a paragraph and lines starting with "- " make a list. Anything
// else is text; a header whose number cannot be read still starts a topic, one
// that no context number reaches.
struct HelpTopic {
    int context = -1;
    QString title;
    QString body;
};

class HelpFile {
public:
    static HelpFile parse(QByteArrayView bytes);
    // Nothing when the file is missing or cannot be read.
    static std::optional<HelpFile> load(const QString& path);

    const QList<HelpTopic>& topics() const { return m_topics; }
    // Index of the first topic with this context number, or -1.
    qsizetype indexOfContext(int context) const;

    // The topic as a small HTML page: its title as a heading, then paragraphs and lists.
    static QString toHtml(const HelpTopic& topic);

private:
    QList<HelpTopic> m_topics;
};
