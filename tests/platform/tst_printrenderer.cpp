/*
 * Renders printouts to images, PDF files and print previews and checks them by ink position, line
 * capacity and page count. documentOf builds a PrintDocument from lists of lines, and the helpers
 * beside it measure the result: inkSpan and inkPixels scan rendered images, pdfPageCount scans a
 * written file. Expected positions and capacities come from printGrid and linesPerSheet, which
 * depend on the resolution of the device they are given, so that resolution has to match the one
 * used for the page's pixels.
 */
#include "core/PrintDocument.h"
#include "platform/PrintRenderer.h"
#include "platform/QtPrinterService.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

// Text edges are smoothed into greys, so only pixels darker than mid-grey count as ink.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The horizontal extent of the ink in a band of rows; {-1, -1} when there is none.
std::pair<int, int> inkSpan(const QImage& image, int top, int bottom)
{
    int left = -1;
    int right = -1;
    // The band is cut to the image, and its bottom row is not included, so neighbouring bands do
    // not share a row.
    for (int y = qMax(0, top); y < qMin(image.height(), bottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            if (left < 0 || x < left)
                left = x;
            right = qMax(right, x);
        }
    }
    return {left, right};
}

int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Counts the page objects in the raw bytes of a PDF, or returns -1 when the file cannot be opened.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString raw = QString::fromLatin1(f.readAll());
    // The look-ahead rejects a following "s" or other word character, so the "/Type /Pages" node
    // that groups the pages is not counted as a page.
    return static_cast<int>(raw.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

// Builds a finished document with one inner list per page. newPage() is called only between lists,
// because the lines of the first list go on the page the document starts with.
PrintDocument documentOf(PrintFont font, const QList<QStringList>& pages)
{
    PrintDocument doc;
    doc.setFont(font);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            doc.newPage();
        for (const QString& l : pages.at(p))
            doc.line(l);
    }
    doc.end();
    return doc;
}

} // namespace

class TestPrintRenderer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fonts_data()
    {
        QTest::addColumn<int>("font");
        QTest::newRow("standard") << int(PrintFont::Standard);
        QTest::newRow("courier new 11") << int(PrintFont::CourierNew11);
    }

    // Qt Test looks for a data slot named after the test, so this one passes on the shared font
    // rows.
    void pageImageShowsTextOnTheCharacterGrid_data() { fonts_data(); }
    void pageImageShowsTextOnTheCharacterGrid()
    {
        QFETCH(int, font);
        const PrintFont f = static_cast<PrintFont>(font);
        const int dpi = 150;
        // Each line ends with an X in column 21, reached after different text.
        const auto column21 = [](const char* before) {
            // Padding to 20 characters puts the X at index 20, which is column 21. The texts
            // before it mix wide and narrow letters, so the X would drift from line to line if
            // characters were placed by their natural widths.
            return QString::fromLatin1(before).leftJustified(20) + QLatin1Char('X');
        };
        const PrintPage page{{column21(""), column21("X"), column21("Winning numbers in"),
                              column21("  1/12/2024   7  49"), column21("WWWWWWWWWWiiiiiiiiii")}};
        const QImage image = renderPageImage(page, f, dpi);
        QVERIFY(inkPixels(image) > 0);
        // A page of blanks has to give no ink at all, which shows that the ink measured below
        // comes from the text.
        QCOMPARE(inkPixels(renderPageImage(PrintPage{{QString(), QStringLiteral("   ")}}, f, dpi)), 0);

        // The grid is measured on the rendered image itself, so its sizes are in that image's
        // pixels. The cast is needed because printGrid takes a pointer that is not const.
        const PrintGrid grid = printGrid(f, const_cast<QImage*>(&image));
        QVERIFY(grid.charWidth > 0);
        const int left = printSheetLayout().paintRectPixels(dpi).left();
        const int top = printSheetLayout().paintRectPixels(dpi).top();
        // Each edge is rounded from the full product, so a fractional line height does not build
        // up an error down the page.
        const auto band = [&](int line) {
            return inkSpan(image, top + qRound(line * grid.lineHeight), top + qRound((line + 1) * grid.lineHeight));
        };
        const auto first = band(0);
        QVERIFY(first.first >= 0);
        // The lone X starts in the cell of column 21.
        QVERIFY2(qAbs(first.first - (left + 20 * grid.charWidth)) < grid.charWidth / 2,
                 qPrintable(QStringLiteral("X at %1, column 21 at %2").arg(first.first).arg(left + 20 * grid.charWidth)));
        // The other lines have ink before the X, so their right ends are compared instead, with
        // one pixel allowed for rounding.
        for (int line = 1; line < page.lines.size(); ++line)
            QVERIFY2(qAbs(band(line).second - first.second) <= 1,
                     qPrintable(QStringLiteral("line %1 ends at %2, not %3").arg(line + 1).arg(band(line).second).arg(first.second)));
    }

    void fullestDatabasePageFitsOneSheet_data()
    {
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("lines");
        // The longest page of the database printout: PageLines + 1 lines, an empty
        // line and the "Page" line.
        QTest::newRow("standard") << int(PrintFont::Standard) << 56;
        QTest::newRow("courier new 11") << int(PrintFont::CourierNew11) << 59;
    }

    void fullestDatabasePageFitsOneSheet()
    {
        QFETCH(int, font);
        QFETCH(int, lines);
        const PrintFont f = static_cast<PrintFont>(font);
        PrintPage page;
        // Starting at 1 leaves room for the "Page" line: for 56 lines this adds 55 empty ones and
        // the text comes last.
        for (int i = 1; i < lines; ++i)
            page.lines << QString();
        page.lines << QStringLiteral("                                       Page 2 ");
        // Only the last line has text, so any ink proves that it still landed on the sheet.
        QVERIFY(inkPixels(renderPageImage(page, f, 100)) > 0);

        // The small image serves only as a device with a resolution. 11811 dots per metre is 300
        // dpi (300 / 0.0254), matching the height taken from paintRectPixels(300).
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        QVERIFY(linesPerSheet(f, &device, printSheetLayout().paintRectPixels(300).height()) >= lines);
    }

    // Printers commonly report margins of a few points; the text keeps at least 12 mm from
    // every edge and still holds the fullest database page on one sheet.
    void textKeepsClearOfTheSheetEdges_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<qreal>("marginMm"); // the least distance from the sheet's edges
        const auto layout = [](QPageSize::PageSizeId size, qreal margin) {
            return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                               QPageLayout::Point);
        };
        QTest::newRow("letter, 10 pt printer margins") << layout(QPageSize::Letter, 10) << 12.0;
        QTest::newRow("A4, 10 pt printer margins") << layout(QPageSize::A4, 10) << 12.0;
        QTest::newRow("A4, no margins") << layout(QPageSize::A4, 0) << 12.0;
        // The margin is given in points, so 20 mm becomes 20 / 25.4 * 72, about 56.7. It is wider
        // than the 12 mm minimum, so the printer's own margin has to hold here.
        QTest::newRow("letter, 20 mm printer margins") << layout(QPageSize::Letter, 20 / 25.4 * 72) << 20.0;
    }

    void textKeepsClearOfTheSheetEdges()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(qreal, marginMm);
        const int dpi = 150;
        const QRectF full = layout.fullRectPixels(dpi);
        // printTextArea measures from the corner of the printable area. Shifting it by that corner
        // gives sheet coordinates, which can be compared with the full sheet.
        const QRectF area = printTextArea(layout, dpi).translated(layout.paintRectPixels(dpi).topLeft());
        // 12 mm at 150 dpi is about 70.9 pixels, and half a pixel is taken off for rounding, so
        // about 70.4 is required.
        const qreal least = marginMm / 25.4 * dpi - 0.5;
        QVERIFY(area.left() - full.left() >= least);
        QVERIFY(area.top() - full.top() >= least);
        QVERIFY(full.right() - area.right() >= least);
        QVERIFY(full.bottom() - area.bottom() >= least);

        // The X at the very start of the first line puts ink close to the top left corner of the
        // text area, where a wrong offset shows up.
        PrintPage page{{QStringLiteral("X"), QString(), QStringLiteral("X")}};
        const QImage image = renderPageImage(page, PrintFont::CourierNew11, dpi, layout);
        const auto ink = inkSpan(image, 0, image.height());
        QVERIFY(ink.first >= least);
        int firstInkRow = -1;
        // The loop stops at the first row with ink, and -1 stays in place on a blank page, so the
        // check after it fails.
        for (int y = 0; y < image.height() && firstInkRow < 0; ++y)
            if (inkSpan(image, y, y + 1).first >= 0)
                firstInkRow = y;
        QVERIFY(firstInkRow >= least);

        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        // 59 and 56 are the fullest database pages for the two fonts, so the wider margins must
        // not push a line onto a second sheet.
        QVERIFY(linesPerSheet(PrintFont::CourierNew11, &device, area.height()) >= 59);
        QVERIFY(linesPerSheet(PrintFont::Standard, &device, area.height()) >= 56);
    }

    void sheetsKeepEveryLine()
    {
        QStringList longPage;
        for (int i = 1; i <= 25; ++i)
            longPage << QString::number(i);
        const PrintDocument doc = documentOf(PrintFont::Standard, {{QStringLiteral("a")}, longPage});
        const QList<PrintPage> sheets = sheetsOf(doc, 10);
        // The one-line page keeps a sheet to itself, and 25 lines at 10 per sheet need three more
        // (10, 10 and 5), which makes 4.
        QCOMPARE(sheets.size(), 4);
        QCOMPARE(sheets.at(0).lines, QStringList{QStringLiteral("a")});
        // Joining the sheets of the long page in order has to give back the same list, so a lost,
        // repeated or swapped line at a sheet break is caught.
        QStringList joined;
        for (qsizetype i = 1; i < sheets.size(); ++i) {
            QVERIFY(sheets.at(i).lines.size() <= 10);
            joined += sheets.at(i).lines;
        }
        QCOMPARE(joined, longPage);
    }

    void pdfFileHasOnePagePerSheet_data() { fonts_data(); }
    void pdfFileHasOnePagePerSheet()
    {
        QFETCH(int, font);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("printout.pdf"));
        QStringList table;
        for (int i = 0; i < 200; ++i)
            table << QStringLiteral("   1   2   3");
        const PrintDocument doc = documentOf(static_cast<PrintFont>(font),
                                             {{QString(), QStringLiteral("    Winning numbers in Test Draw")}, table});
        QVERIFY(writeDocumentPdf(doc, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 0);
        QCOMPARE(f.read(5), QByteArray("%PDF-"));
        f.close();
        // The first page, then the 200 lines going on over as many sheets as they need.
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        const int per = linesPerSheet(static_cast<PrintFont>(font), &device, printSheetLayout().paintRectPixels(300).height());
        // The division rounds up. With 60 lines per sheet, for example, (200 + 59) / 60 is 4, and
        // the short first page makes it 5.
        QCOMPARE(pdfPageCount(path), 1 + (200 + per - 1) / per);
    }

    void pdfToAnUnwritablePathFails()
    {
        const PrintDocument doc = documentOf(PrintFont::Standard, {{QStringLiteral("x")}});
        QVERIFY(!writeDocumentPdf(doc, QStringLiteral("/nonexistent-folder/x/printout.pdf")));
    }

    void printerServiceOpensAPreviewOverTheFrame()
    {
        QWidget frame;
        QtPrinterService service([&frame] { return &frame; });
        QWidget* previewParent = nullptr;
        int previewPages = -1;
        int opened = 0;
        // print() does not return while the preview is open, so this runs from a timer inside the
        // dialog's own event loop. It notes the parent and the page count, then rejects the dialog
        // so that print() can return.
        const auto closePreview = [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            ++opened;
            previewParent = preview->parentWidget();
            if (auto* view = preview->findChild<QPrintPreviewWidget*>())
                previewPages = view->pageCount();
            preview->reject();
        };

        // The timer has to be set before print(), because nothing after that call runs until the
        // preview is closed.
        QTimer::singleShot(0, closePreview);
        service.print(documentOf(PrintFont::CourierNew11, {{QStringLiteral("one")}, {QStringLiteral("two")}}));
        QCOMPARE(opened, 1);
        QCOMPARE(previewParent, &frame);
        QCOMPARE(previewPages, 2);

        // An empty printout opens nothing (the timer finds no preview to close).
        QTimer::singleShot(0, closePreview);
        service.print(PrintDocument{});
        // No dialog ran an event loop this time, so the timer is still waiting. Handling it now
        // keeps it from firing in the next preview.
        QCoreApplication::processEvents();
        QCOMPARE(opened, 1);

        // A window image is one page.
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QTimer::singleShot(0, closePreview);
        service.printImage(picture);
        QCOMPARE(opened, 2);
        QCOMPARE(previewPages, 1);
    }

    void imagePageKeepsProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("drawn");
        // The scale is set by the side that reaches the 1000-pixel page first: 200 x 100 grows
        // five times to 1000 x 500, and 100 x 400 grows 2.5 times to 250 x 1000.
        QTest::newRow("wide picture") << QSize(200, 100) << QSize(1000, 500);
        QTest::newRow("tall picture") << QSize(100, 400) << QSize(250, 1000);
    }
    void imagePageKeepsProportions()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, drawn);
        // Left half red, right half blue: a stretched or cut picture moves the seam.
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = picture.width() / 2; x < picture.width(); ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        QImage page(1000, 1000, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The painter is confined to this block so that it has finished with the page before
            // the pixels are read.
            QPainter painter(&page);
            drawImagePage(painter, image, QRectF(0, 0, 1000, 1000));
        }
        const int midY = drawn.height() / 2;
        // The samples lie a quarter and three quarters across the drawn width, on either side of
        // the seam: x = 250 and 750 for the wide picture, 62 and 187 for the tall one.
        QCOMPARE(page.pixel(drawn.width() / 4, midY), qRgb(255, 0, 0));
        QCOMPARE(page.pixel(drawn.width() * 3 / 4, midY), qRgb(0, 0, 255));
        QCOMPARE(page.pixel(drawn.width() - 2, drawn.height() - 2), qRgb(0, 0, 255));
        // Just past the picture the page must still be white, which also fixes the picture to the
        // top left corner. The check is skipped when the picture fills that side, since the sample
        // would lie off the page.
        if (drawn.width() < 1000)
            QCOMPARE(page.pixel(drawn.width() + 2, midY), qRgb(255, 255, 255));
        if (drawn.height() < 1000)
            QCOMPARE(page.pixel(drawn.width() / 4, drawn.height() + 2), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestPrintRenderer)
#include "tst_printrenderer.moc"
