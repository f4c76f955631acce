#include "platform/QtPrinterService.h"

#include "core/PrintDocument.h"
#include "core/Program.h"
#include "platform/PrintPreview.h"
#include "platform/PrintRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>

RunPreview loadPrintPreview()
{
    static const RunPreview run = []() -> RunPreview {
        const QString program = QCoreApplication::applicationDirPath();
        const QString places[] = {program, QDir::cleanPath(program + u'/' + QStringLiteral(QLS_PRINT_FROM_PROGRAM))};
        for (const QString& place : places) {
            // Never unloaded: the preview's classes stay in use until the program ends.
            QLibrary module(place + QStringLiteral("/qorvane-print"));
            if (auto entry = reinterpret_cast<RunPreview>(module.resolve(RunPreviewEntry)))
                return entry;
        }
        return nullptr;
    }();
    return run;
}

QtPrinterService::QtPrinterService(std::function<QWidget*()> parent)
    : m_parent(std::move(parent))
{
}

void QtPrinterService::print(const PrintDocument& document)
{
    if (document.pages().isEmpty())
        return;
    preview(false, [&document](QPagedPaintDevice& target) { paintDocument(target, document); });
}

void QtPrinterService::printImage(const QImage& image)
{
    if (image.isNull())
        return;
    // A window image is wider than high; it fills more of a landscape page.
    preview(image.width() > image.height(), [&image](QPagedPaintDevice& target) {
        QPainter painter(&target);
        if (painter.isActive())
            drawImagePage(painter, image, QRectF(QPointF(0, 0), QSizeF(painter.viewport().size())));
    });
}

void QtPrinterService::preview(bool landscape, const PaintPages& paint)
{
    const RunPreview run = loadPrintPreview();
    if (!run)
        return;
    QWidget* over = m_parent ? m_parent() : nullptr;
    run(over, QString(Program::Name), landscape, paint);
}
