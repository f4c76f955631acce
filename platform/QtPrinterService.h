#pragma once

#include "core/Services.h"
#include "platform/PrintPreview.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The printer of the program: a finished printout opens in Qt's print preview over
// the frame, whose print dialog sends it to a printer or, on a machine without
// one, to a PDF file. Failures end the printout quietly; a preview module that cannot
// be loaded is said in a plain message through `dialogs`.
class QtPrinterService : public PrinterService {
public:
    using LoadPreview = std::function<RunPreview(QString* why)>;
    // parent gives the window the preview opens over (the frame); may give nullptr.
    // dialogs (may be nullptr) says when the preview cannot be loaded; load finds it.
    explicit QtPrinterService(std::function<QWidget*()> parent = {}, DialogService* dialogs = nullptr,
                              LoadPreview load = loadPrintPreview);
    void print(const PrintDocument& document) override;
    void printImage(const QImage& image) override;

private:
    // The preview over the frame, worked by keyboard as by mouse; paint draws the pages.
    void preview(bool landscape, const PaintPages& paint);

    std::function<QWidget*()> m_parent;
    DialogService* m_dialogs = nullptr;
    LoadPreview m_load;
};
