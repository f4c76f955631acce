#include "core/HelpFile.h"

#include <QFile>
#include <QStringList>

namespace {

const QString TopicMark = QStringLiteral("@topic");

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

bool isHeader(const QString& line)
{
    return line.startsWith(TopicMark) && (line.size() == TopicMark.size() || line.at(TopicMark.size()).isSpace());
}

HelpTopic readHeader(const QString& line)
{
    HelpTopic topic;
    const QString rest = line.mid(TopicMark.size()).trimmed();
    qsizetype end = 0;
    while (end < rest.size() && !rest.at(end).isSpace())
        ++end;
    bool ok = false;
    const int context = rest.left(end).toInt(&ok);
    if (ok && context >= 0) {
        topic.context = context;
        topic.title = rest.mid(end).trimmed();
    } else {
        topic.title = rest;
    }
    return topic;
}

QString trimBlankLines(const QStringList& lines)
{
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && lines.at(first).trimmed().isEmpty())
        ++first;
    while (last > first && lines.at(last - 1).trimmed().isEmpty())
        --last;
    return lines.mid(first, last - first).join(u'\n');
}

} // namespace

HelpFile HelpFile::parse(QByteArrayView bytes)
{
    HelpFile file;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList body;
    bool inTopic = false;
    auto finish = [&] {
        if (inTopic)
            file.m_topics.last().body = trimBlankLines(body);
        body.clear();
    };
    for (const QString& line : splitLines(text)) {
        if (isHeader(line)) {
            finish();
            file.m_topics << readHeader(line);
            inTopic = true;
        } else if (inTopic) {
            body << line;
        }
    }
    finish();
    return file;
}

std::optional<HelpFile> HelpFile::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return parse(bytes);
}

qsizetype HelpFile::indexOfContext(int context) const
{
    if (context < 0)
        return -1;
    for (qsizetype i = 0; i < m_topics.size(); ++i) {
        if (m_topics.at(i).context == context)
            return i;
    }
    return -1;
}

QString HelpFile::toHtml(const HelpTopic& topic)
{
    QString html = QStringLiteral("<h2>") + topic.title.toHtmlEscaped() + QStringLiteral("</h2>\n");
    QStringList paragraph;
    bool inList = false;
    auto closeParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>") + paragraph.join(u' ').toHtmlEscaped() + QStringLiteral("</p>\n");
        paragraph.clear();
    };
    auto closeList = [&] {
        if (inList)
            html += QStringLiteral("</ul>\n");
        inList = false;
    };
    for (const QString& raw : splitLines(topic.body)) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            closeParagraph();
            closeList();
        } else if (line.startsWith(QStringLiteral("- "))) {
            closeParagraph();
            if (!inList)
                html += QStringLiteral("<ul>\n");
            inList = true;
            html += QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>\n");
        } else if (inList && raw.startsWith(u' ')) {
            // An indented line continues the list item above it.
            const qsizetype end = html.lastIndexOf(QStringLiteral("</li>"));
            html.insert(end, u' ' + line.toHtmlEscaped());
        } else {
            closeList();
            paragraph << line;
        }
    }
    closeParagraph();
    closeList();
    return html;
}
