#pragma once

#include <QDate>
#include <QString>

// Str(n): decimal text with one leading blank for n >= 0, a minus sign otherwise.
QString Str(double n);

// Format(n, mask) for the digit masks the program uses: "#" a digit place without
// leading zeros, "0" a forced digit, ",," the thousands separator, ".00" two decimals.
// Halves round away from zero. "Short Date" gives the short date of the day n.
QString Format(double n, QStringView mask);
QString Format(QDate date, QStringView mask);

// Right-justify s in exactly n characters: padded on the left, or cut to its first n.
QString RJustify(QStringView s, int n);

// Key filters for entry boxes: the key code to keep, or 0 when the key is dropped,
// in which case the caller beeps. MoneyKeys takes the box's text before the key.
int DigitKeys(int key);
int MoneyKeys(int key, QStringView CellText);
