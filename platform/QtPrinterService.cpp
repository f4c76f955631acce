#include "platform/QtPrinterService.h"

#include "core/PrintDocument.h"
#include "core/Program.h"
#include "platform/PrintRenderer.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

QtPrinterService::QtPrinterService(std::function<QWidget*()> parent)
    : parent_(std::move(parent))
{
}

void QtPrinterService::print(const PrintDocument& document)
{
    if (document.pages().isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString(Program::Name));
    QWidget* over = parent_ ? parent_() : nullptr;
    QPrintPreviewDialog preview(&printer, over);
    preview.setWindowTitle(QString(Program::Name));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { paintDocument(*target, document); });
    preview.exec();
}
