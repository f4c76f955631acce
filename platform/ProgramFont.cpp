#include "platform/ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QString programFontFamily(const QStringList& installed)
{
    // fontconfig's metric-compatible stand-ins for Arial (30-metric-aliases.conf).
    static const QString faces[] = {QStringLiteral("Arial"), QStringLiteral("Arimo"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Albany"), QStringLiteral("Albany AMT")};
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    }
    return faces[0];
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
