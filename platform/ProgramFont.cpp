#include "platform/ProgramFont.h"

#include <QApplication>
#include <QFont>

void useProgramFont()
{
    // "Arial" resolves to Liberation Sans (metric-compatible) through fontconfig on Debian.
    QFont font(QStringLiteral("Arial"), 8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
