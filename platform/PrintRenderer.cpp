#include "platform/PrintRenderer.h"

#include "core/Program.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <cmath>

namespace {

QFont fixedFallback(qreal pointSize)
{
    // The platform's "fixed" font is not always fixed pitch (the offscreen platform
    // names a proportional one), and the columns need one that is.
    QStringList families{QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono")
             << QStringLiteral("Noto Sans Mono") << QStringLiteral("monospace");
    for (const QString& family : families) {
        QFont f(family, 10);
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        f.setPointSizeF(pointSize);
        if (QFontInfo(f).fixedPitch())
            return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(pointSize);
    return f;
}

// A page with a few more lines than the sheet holds at the font's own spacing is
// set closer, down to this share of it, before it has to go on over a second sheet.
constexpr qreal tightest = 0.85;

constexpr qreal MinimumMarginMm = 12.0;

} // namespace

// A margin of half an inch all round, as a printer's printable area roughly gives.
QPageLayout printSheetLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

QFont printFont(PrintFont font)
{
    if (font == PrintFont::CourierNew11) {
        QFont f(QStringLiteral("Courier New"), 11);
        f.setStyleHint(QFont::TypeWriter);
        f.setBold(false);
        // A font matched for "Courier New" that is not fixed pitch would break the
        // columns; a metric twin of it (as font configuration offers) is kept.
        if (QFontInfo(f).fixedPitch())
            return f;
        return fixedFallback(11);
    }
    return fixedFallback(10);
}

PrintGrid printGrid(PrintFont font, QPaintDevice* device)
{
    PrintGrid grid;
    grid.font = printFont(font);
    const QFontMetricsF metrics(grid.font, device);
    grid.charWidth = metrics.averageCharWidth();
    if (grid.charWidth <= 0)
        grid.charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    grid.lineHeight = metrics.lineSpacing();
    return grid;
}

void drawPrintPage(QPainter& painter, const PrintPage& page, PrintFont font, const QRectF& area)
{
    PrintGrid grid = printGrid(font, painter.device());
    const qreal squeezed = area.height() / static_cast<qreal>(qMax<qsizetype>(1, page.lines.size()));
    grid.lineHeight = qMax(qMin(grid.lineHeight, squeezed), grid.lineHeight * tightest);
    painter.save();
    painter.setFont(grid.font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(grid.font, painter.device());
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        const qreal top = area.top() + static_cast<qreal>(i) * grid.lineHeight;
        if (top + grid.lineHeight > area.bottom() + 0.5)
            break;
        const qreal baseline = top + metrics.ascent();
        const QString& line = page.lines.at(i);
        // Each run of non-blank characters is placed at its own column, so even a
        // font whose glyphs are not all of the average width keeps the columns.
        qsizetype c = 0;
        while (c < line.size()) {
            if (line.at(c) == QLatin1Char(' ')) {
                ++c;
                continue;
            }
            qsizetype e = c;
            while (e < line.size() && line.at(e) != QLatin1Char(' '))
                ++e;
            const qreal x = area.left() + static_cast<qreal>(c) * grid.charWidth;
            painter.drawText(QPointF(x, baseline), line.mid(c, e - c));
            c = e;
        }
    }
    painter.restore();
}

int linesPerSheet(PrintFont font, QPaintDevice* device, qreal height)
{
    const PrintGrid grid = printGrid(font, device);
    if (grid.lineHeight <= 0)
        return 1;
    return qMax(1, static_cast<int>(std::floor((height + 0.5) / (grid.lineHeight * tightest))));
}

QList<PrintPage> sheetsOf(const PrintDocument& document, int linesPerSheet)
{
    const int per = qMax(1, linesPerSheet);
    QList<PrintPage> sheets;
    for (const PrintPage& page : document.pages()) {
        if (page.lines.isEmpty()) {
            sheets.append(page);
            continue;
        }
        for (qsizetype from = 0; from < page.lines.size(); from += per)
            sheets.append(PrintPage{page.lines.mid(from, per)});
    }
    return sheets;
}

QRectF printTextArea(const QPageLayout& layout, int dpi)
{
    const QRectF full = layout.fullRectPixels(dpi);
    const QRectF paint = layout.paintRectPixels(dpi);
    const qreal margin = MinimumMarginMm / 25.4 * dpi;
    const QRectF area = full.adjusted(margin, margin, -margin, -margin).intersected(paint);
    return area.translated(-paint.topLeft());
}

bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document)
{
    const QRectF area = printTextArea(device.pageLayout(), device.logicalDpiY());
    const QList<PrintPage> sheets = sheetsOf(document, linesPerSheet(document.font(), &device, area.height()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (i > 0 && !device.newPage())
            break;
        drawPrintPage(painter, sheets.at(i), document.font(), area);
    }
    return painter.end();
}

bool writeDocumentPdf(const PrintDocument& document, const QString& path)
{
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(printSheetLayout());
        writer.setTitle(QString(Program::Name));
        writer.setCreator(QString(Program::Name));
        if (!paintDocument(writer, document))
            return false;
    }
    return QFile(path).size() > 0;
}

QImage renderPageImage(const PrintPage& page, PrintFont font, int dpi, const QPageLayout& layout)
{
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    QImage image(full.size(), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPrintPage(painter, page, font, printTextArea(layout, dpi).translated(paint.topLeft()));
    painter.end();
    return image;
}

void drawImagePage(QPainter& painter, const QImage& image, const QRectF& area)
{
    if (image.isNull() || area.isEmpty())
        return;
    QSizeF size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area.topLeft(), size), image);
    painter.restore();
}
