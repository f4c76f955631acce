#include "platform/QtPrinterService.h"

#include "core/PrintDocument.h"
#include "core/Program.h"
#include "platform/PrintRenderer.h"

#include <QPrintPreviewDialog>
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
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { paintDocument(*target, document); });
    preview.exec();
}
