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

RunPreview loadPrintPreview(QString* why)
{
    static QString reason;
    static const RunPreview run = []() -> RunPreview {
        const QString program = QCoreApplication::applicationDirPath();
        const QString places[] = {program, QDir::cleanPath(program + u'/' + QStringLiteral(QLS_PRINT_FROM_PROGRAM))};
        for (const QString& place : places) {
            // Never unloaded: the preview's classes stay in use until the program ends.
            QLibrary module(place + QStringLiteral("/qorvane-print"));
            if (auto entry = reinterpret_cast<RunPreview>(module.resolve(RunPreviewEntry)))
                return entry;
            // The installed place is tried last: its reason is the one that matters.
            reason = module.errorString();
        }
        return nullptr;
    }();
    if (!run && why)
        *why = reason;
    return run;
}

QtPrinterService::QtPrinterService(std::function<QWidget*()> parent, DialogService* dialogs, LoadPreview load)
    : m_parent(std::move(parent))
    , m_dialogs(dialogs)
    , m_load(std::move(load))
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
    QString why;
    const RunPreview run = m_load(&why);
    if (!run) {
        // Only a damaged installation lacks the module; the player is told, not left
        // with a Print button that does nothing.
        if (m_dialogs)
            m_dialogs->plainMessage(
                QStringLiteral("Printing is not available: the print module could not be loaded.\n%1").arg(why));
        return;
    }
    QWidget* over = m_parent ? m_parent() : nullptr;
    run(over, QString(Program::Name), landscape, paint);
}
