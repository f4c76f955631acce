/*
 * Opens Qt's print preview over the parent window, for a whole document or for one picture, and
 * blocks until the user closes it. Each call makes its own printer and preview; the pages are
 * drawn only when the preview emits paintRequested, which can happen several times as the user
 * changes the layout. An empty document or a null image opens nothing.
 */
#include "platform/QtPrinterService.h"

#include "core/PrintDocument.h"
#include "core/Program.h"
#include "platform/PrintRenderer.h"

#include <QPrintPreviewDialog>
#include <QPainter>
#include <QPrinter>

QtPrinterService::QtPrinterService(std::function<QWidget*()> parent)
    : m_parent(std::move(parent))
{
}

void QtPrinterService::print(const PrintDocument& document)
{
    if (document.pages().isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString(Program::Name));
    QWidget* over = m_parent ? m_parent() : nullptr;
    QPrintPreviewDialog preview(&printer, over);
    preview.setWindowTitle(QString(Program::Name));
    // The handler keeps a reference to the document, not a copy; this holds because exec() blocks
    // and the preview ends with this function.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { paintDocument(*target, document); });
    preview.exec();
}

void QtPrinterService::printImage(const QImage& image)
{
    if (image.isNull())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Program::Name);
    // A window image is wider than high; it fills more of a landscape page.
    if (image.width() > image.height())
        printer.setPageOrientation(QPageLayout::Landscape);
    QWidget* over = m_parent ? m_parent() : nullptr;
    QPrintPreviewDialog preview(&printer, over);
    preview.setWindowTitle(Program::Name);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&image](QPrinter* target) {
        QPainter painter(target);
        if (painter.isActive())
            drawImagePage(painter, image, QRectF(QPointF(0, 0), QSizeF(painter.viewport().size())));
    });
    preview.exec();
}
