#include "platform/ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace {

// The first of `faces` installed; else the first, the name asked for, for fontconfig to
// resolve as it likes.
template<std::size_t N>
QString firstInstalled(const QString (&faces)[N], const QStringList& installed)
{
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    }
    return faces[0];
}

} // namespace

QString programFontFamily(const QStringList& installed)
{
    // fontconfig's metric-compatible stand-ins for Arial (30-metric-aliases.conf).
    static const QString faces[] = {QStringLiteral("Arial"), QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Albany"), QStringLiteral("Albany AMT")};
    return firstInstalled(faces, installed);
}

QString bannerFontFamily(const QStringList& installed)
{
    static const QString faces[]
        = {QStringLiteral("MS Serif"),      QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman"),
           QStringLiteral("Thorndale AMT"), QStringLiteral("Luxi Serif"),   QStringLiteral("Nimbus Roman No9 L"),
           QStringLiteral("Nimbus Roman"),  QStringLiteral("Times")};
    return firstInstalled(faces, installed);
}

QFont bannerFont()
{
    // Asked for by its installed name for the reason the program's face is.
    QFont font(bannerFontFamily(QFontDatabase::families()), 22, QFont::Bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

void useProgramFont()
{
    // "Arial" resolves to Liberation Sans (metric-compatible) through fontconfig on Debian.
    // Asked for by a name the font list lacks, a face is found through every fallback
    // of the system, a sort of all its fonts; the installed face is asked for by its own
    // name instead.
    QFont font(programFontFamily(QFontDatabase::families()), 8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
