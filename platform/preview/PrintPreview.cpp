// The module "qorvane-print": Qt's print preview, worked without a mouse. The printer
// service loads it on the first printout (platform/PrintPreview.h).
#include "platform/PrintPreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Tool buttons take Space but not Enter; this makes Enter press them too.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }
};

QAction* printActionOf(const QToolBar* bar)
{
    // The preview names its print action only by its (translated) text; it stands last.
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    QAction* last = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == print)
            return action;
        if (!action->isSeparator())
            last = action;
    }
    return last;
}

// The print preview worked without a mouse: Ctrl+P prints, Tab and Shift+Tab reach
// every control of its toolbar in the order they stand, and Enter, keypad Enter or
// Space presses the tool button that has the focus.
void applyToPreview(QPrintPreviewDialog& preview)
{
    auto* bar = preview.findChild<QToolBar*>();
    auto* view = preview.findChild<QPrintPreviewWidget*>();
    if (!bar || !view)
        return;
    if (QAction* print = printActionOf(bar)) {
        print->setShortcut(QKeySequence::Print);
        print->setShortcutContext(Qt::WindowShortcut);
    }
    // The pages are shown by a view inside the preview widget: one Tab stop for both.
    QWidget* pages = view->findChild<QGraphicsView*>();
    if (!pages)
        pages = view;
    else
        view->setFocusProxy(pages);
    auto* enter = new EnterPresses(&preview);
    QList<QWidget*> chain{pages};
    for (QAction* action : bar->actions()) {
        QWidget* w = action->isSeparator() ? nullptr : bar->widgetForAction(action);
        if (!w)
            continue;
        if (auto* button = qobject_cast<QToolButton*>(w)) {
            // A click still leaves the focus on the page view; Tab stops here.
            button->setFocusPolicy(Qt::TabFocus);
            button->installEventFilter(enter);
            chain << button;
            continue;
        }
        // The zoom box and the page number box, each inside a holder of its own.
        QList<QWidget*> inside{w};
        inside += w->findChildren<QWidget*>();
        for (QWidget* c : inside) {
            // The zoom box's list is a popup window of its own: Tab never goes there.
            if (c->window() == &preview && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy())
                chain << c;
        }
    }
    chain << pages;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    pages->setFocus(Qt::OtherFocusReason);
    // Wide enough for the whole toolbar: buttons pushed into its overflow menu would be
    // out of Tab's reach, and Print stands last.
    preview.setMinimumWidth(std::max(preview.minimumWidth(), bar->sizeHint().width()));
}

} // namespace

extern "C" Q_DECL_EXPORT void qlsRunPrintPreview(QWidget* over, const QString& title, bool landscape,
                                                 const PaintPages& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, over);
    dialog.setWindowTitle(title);
    applyToPreview(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

// The entry point has the type the service calls it through.
static_assert(std::is_same_v<decltype(&qlsRunPrintPreview), RunPreview>);
