#include "platform/Accessible.h"

#include "platform/TextGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {
const QString NoticeName = QStringLiteral("AccessibleNotice");
} // namespace

// Never painted, never clicked, never focused: only a reader knows it is there.
class AccessibleNotice : public QWidget {
    Q_OBJECT
public:
    explicit AccessibleNotice(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(NoticeName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

namespace {

// The roles the desktop's message boxes and notices have; Qt gives a dialog and a plain
// widget roles of their own, which a reader does not speak as they come up.
QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("AccessibleNotice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Asked first with the window's own class, before Qt's dialog role is.
    if (widget->isWindow() && widget->property("qlsAlert").toBool())
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (widget->isWindow() && widget->property("qlsWindow").toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void installRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

namespace Accessible {

QString spokenText(const QString& text)
{
    QString spoken = text;
    spoken.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    spoken.remove(QLatin1Char('&'));
    spoken.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return spoken.simplified();
}

void alertWith(QDialog* dialog, const QString& text, const QList<QWidget*>& focusable)
{
    installRoles();
    dialog->setProperty("qlsAlert", true);
    // The role is read when the interface is made; one made before (a title set while a
    // reader listens makes one) would keep the dialog's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(dialog);
        made && made->role() != QAccessible::AlertMessage)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    const QString spoken = spokenText(text);
    dialog->setAccessibleDescription(spoken);
    for (QWidget* w : focusable)
        w->setAccessibleDescription(spoken);
}

void speakAsWindow(QWidget* window)
{
    installRoles();
    window->setProperty("qlsWindow", true);
}

void announce(QWidget* window, const QString& text)
{
    if (!window)
        return;
    installRoles();
    auto* notice = window->findChild<AccessibleNotice*>(NoticeName, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new AccessibleNotice(window);
    notice->hide();
    notice->setAccessibleName(spokenText(text));
    // Shown again, it comes up again: a reader speaks a notice as it appears.
    notice->show();
}

QString filledRows(const TextGrid& grid)
{
    QStringList rows;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = grid.fixedCols(); c < grid.cols(); ++c) {
            if (const QString text = grid.text(r, c).simplified(); !text.isEmpty())
                cells << text;
        }
        if (cells.isEmpty())
            continue;
        const QString heading = grid.fixedCols() > 0 ? grid.text(r, 0).simplified() : QString();
        rows << (heading.isEmpty() ? QString() : heading + QStringLiteral(": ")) + cells.join(u' ');
    }
    return rows.join(QStringLiteral(". "));
}

QString lastAnnounced(const QWidget* window)
{
    const auto* notice
        = window ? window->findChild<AccessibleNotice*>(NoticeName, Qt::FindDirectChildrenOnly) : nullptr;
    return notice ? notice->accessibleName() : QString();
}

} // namespace Accessible

#include "Accessible.moc"
