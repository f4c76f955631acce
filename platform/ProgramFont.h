#pragma once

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
