#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Qt's print preview lives in a module of its own (platform/preview/, "qorvane-print"),
// loaded by the printer service on the first printout: Qt's print support and the
// printing system's libraries it brings are then loaded and relocated only in a run that
// prints, never at start.

// Draws the printout's pages on the printer the preview shows or prints to.
using PaintPages = std::function<void(QPagedPaintDevice&)>;

// Opens the preview over `over` (may be nullptr) with `title`, on a landscape sheet if
// asked, and draws it with `paint`; it returns once the preview is closed.
using RunPreview = void (*)(QWidget* over, const QString& title, bool landscape, const PaintPages& paint);

// The module's entry point, a RunPreview.
inline constexpr char RunPreviewEntry[] = "qlsRunPrintPreview";

// The module's preview, loaded once, from beside the program or from the folder its
// installation keeps it in; nullptr when it cannot be loaded, with the system's reason
// in `why` when given.
RunPreview loadPrintPreview(QString* why = nullptr);
