/*
 * Keeps a dialog at a named offset from the frame's top-left corner. placeDialog moves it at once
 * and attaches a DialogPlacer, an event filter that repeats the move through moveOverFrame. The
 * placer keeps the navigator's pointer and a reference to the state, so both must outlive the
 * dialog; FrameClass is read afresh at each move.
 */
#include "platform/PlaceDialog.h"

#include "core/Placement.h"
#include "core/SharedState.h"
#include "platform/Navigator.h"
#include "platform/Twips.h"
#include "platform/WindowContext.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

const QString PlacerName = QStringLiteral("qls_dialog_placer");

void moveOverFrame(QWidget* dialog, const QString& name, const Navigator* nav, const SharedState& state)
{
    const QWidget* frame = nav ? nav->frame() : nullptr;
    if (!frame)
        return;
    dialog->move(dialogScreenPosition(frame, name, state.FrameClass));
}

// Re-places its dialog each time it is shown or becomes the active window, so a
// frame resized in between is followed.
class DialogPlacer : public QObject {
public:
    DialogPlacer(QWidget* dialog, const QString& name, const Navigator* nav, const SharedState& state)
        : QObject(dialog)
        , m_name(name)
        , m_nav(nav)
        , m_state(state)
    {
        setObjectName(PlacerName);
    }

    // The state cannot be changed here: m_state is a reference and stays bound to the one given at
    // construction.
    void retarget(const QString& name, const Navigator* nav)
    {
        m_name = name;
        m_nav = nav;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            moveOverFrame(static_cast<QWidget*>(watched), m_name, m_nav, m_state);
        // The event is only observed; returning true would keep it from the dialog.
        return false;
    }

private:
    QString m_name;
    const Navigator* m_nav;
    const SharedState& m_state;
};

} // namespace

QPoint dialogScreenPosition(const QWidget* frame, const QString& name, qint32 FrameClass)
{
    // A top-level frame is measured from its outer corner, title bar included. For an embedded one
    // frameGeometry is relative to its parent, so the corner is mapped to the screen instead.
    const QPoint edge = frame->isWindow() ? frame->frameGeometry().topLeft() : frame->mapToGlobal(QPoint(0, 0));
    const QPoint offset = Placement::dialogOffset(name, FrameClass);
    return edge + Twips::point(offset.x(), offset.y());
}

void placeDialog(QWidget* dialog, const QString& name, const Navigator* nav, const SharedState& state)
{
    if (!dialog)
        return;
    // One placer per dialog; placing it again only retargets it.
    if (QObject* existing = dialog->findChild<QObject*>(PlacerName, Qt::FindDirectChildrenOnly)) {
        // The unchecked cast relies on no other direct child of the dialog bearing PlacerName.
        static_cast<DialogPlacer*>(existing)->retarget(name, nav);
    } else {
        auto* placer = new DialogPlacer(dialog, name, nav, state);
        dialog->installEventFilter(placer);
    }
    moveOverFrame(dialog, name, nav, state);
}

void placeDialog(QWidget* dialog, const QString& name, WindowContext& ctx)
{
    placeDialog(dialog, name, &ctx.nav, ctx.state());
}
