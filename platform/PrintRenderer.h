#pragma once

#include "core/PrintDocument.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The character grid a printout is laid out on: Tab columns are multiples of the
// font's average character width, lines follow at the font's line spacing.
struct PrintGrid {
    QFont font;
    qreal charWidth = 0;
    qreal lineHeight = 0;
};

// The font of a printout: "Courier New" 11 point for CourierNew11, else the
// printer's standard font; both fall back to the system's fixed-pitch font so the
// columns line up wherever Courier New is missing.
QFont printFont(PrintFont font);

// The grid of the font as it will be measured on device (its resolution counts).
PrintGrid printGrid(PrintFont font, QPaintDevice* device);

// Draws one page of a printout into area of painter's device: character column c at
// area.left() + (c - 1) * charWidth, line i at area.top() + i * the line pitch. The
// pitch is the font's line spacing, set a little closer when the page would not fit
// otherwise; lines that still do not fit are not drawn (sheetsOf cuts pages to fit).
void drawPrintPage(QPainter& painter, const PrintPage& page, PrintFont font, const QRectF& area);

// Draws a picture (a window's image) as large as fits in area, its proportions kept,
// at the area's top-left corner.
void drawImagePage(QPainter& painter, const QImage& image, const QRectF& area);

// How many lines of the font fit in height on device at the closest pitch; at least 1.
int linesPerSheet(PrintFont font, QPaintDevice* device, qreal height);

// The document's pages cut to sheets of at most linesPerSheet lines: a page longer
// than the sheet goes on over further sheets, as a printer continues by itself.
QList<PrintPage> sheetsOf(const PrintDocument& document, int linesPerSheet);

// Where the text of a sheet goes, in the coordinates of the layout's paint rect at dpi:
// inside the printable area the layout's margins leave, and at least 12 mm from every
// edge of the sheet, since many printers cannot print closer to the edge than that.
QRectF printTextArea(const QPageLayout& layout, int dpi);

// Paints every sheet of the document on a printer or PDF writer, one sheet per
// device page, inside printTextArea. False when the device could not be opened.
bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document);

// The sheet of PDF files and images: letter size, half-inch margins.
QPageLayout printSheetLayout();

// Writes the document as a PDF file; false when the file could not be written.
bool writeDocumentPdf(const PrintDocument& document, const QString& path);

// One page as a white image of the sheet at dpi, the text inside printTextArea.
QImage renderPageImage(const PrintPage& page, PrintFont font, int dpi = 96,
                       const QPageLayout& layout = printSheetLayout());
