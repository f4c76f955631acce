#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The windows are laid out in twips for a small 8-point sans-serif face; a wider
// default font would cut their captions. Call once after the QApplication exists.
void useProgramFont();

// The family the program's face is asked for by, given the installed families: "Arial",
// else the first installed of the faces fontconfig puts in its place, in fontconfig's
// order (Arimo, Liberation Sans, Albany, Albany AMT), else "Arial" for fontconfig to
// resolve as it likes.
QString programFontFamily(const QStringList& installed);

// The main menu's banner, 22-point bold "MS Serif"; where that face is missing, the serif
// face fontconfig puts in its place.
QFont bannerFont();

// As programFontFamily, for "MS Serif": fontconfig has no stand-in of its own for it, so
// the serif faces it prefers in general (60-latin.conf: DejaVu Serif, Times New Roman,
// Thorndale AMT, Luxi Serif, Nimbus Roman No9 L, Nimbus Roman, Times).
QString bannerFontFamily(const QStringList& installed);
