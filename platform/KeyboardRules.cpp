#include "platform/KeyboardRules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

bool canTakeFocus(const QWidget* w, const QWidget* window)
{
    return w && (w == window || window->isAncestorOf(w)) && w->isEnabled() && w->isVisibleTo(window)
           && w->focusPolicy() != Qt::NoFocus;
}

QWidget* firstTabStop(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && canTakeFocus(w, window) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

// Lives as a child of the window it serves and watches the window being shown.
class Rules : public QObject {
public:
    explicit Rules(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    QList<QPointer<QWidget>> first;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            // Buttons made after the window was built press on Enter too.
            for (QPushButton* button : m_window->findChildren<QPushButton*>())
                KeyboardRules::pressOnEnter(button);
            giveFocus();
        }
        return false;
    }

private:
    QWidget* named() const
    {
        for (const QPointer<QWidget>& w : first) {
            if (canTakeFocus(w, m_window))
                return w;
        }
        return nullptr;
    }

    void giveFocus()
    {
        const bool opening = !m_shown;
        m_shown = true;
        QWidget* target = opening ? named() : nullptr;
        if (!target) {
            const QWidget* focused = QApplication::focusWidget();
            if (focused && m_window->isAncestorOf(focused))
                return;
            // Shown again, the window goes on where its focus was when it was hidden.
            QWidget* last = m_window->focusWidget();
            target = canTakeFocus(last, m_window) && last != m_window ? last : named();
        }
        if (!target)
            target = firstTabStop(m_window);
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    }

    QWidget* m_window;
    bool m_shown = false;
};

Rules* rulesOf(QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* rules = dynamic_cast<Rules*>(child))
            return rules;
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
        KeyboardRules::pressOnEnter(button);
    return new Rules(window);
}

} // namespace

namespace KeyboardRules {

void apply(QWidget* window)
{
    if (window)
        rulesOf(window);
}

void setStartFocus(QWidget* window, const QList<QWidget*>& first)
{
    if (!window)
        return;
    Rules* rules = rulesOf(window);
    rules->first.clear();
    for (QWidget* w : first)
        rules->first.append(w);
}

void pressOnEnter(QPushButton* button)
{
    // A push button set to press on Enter does so wherever it stands, not only in a
    // dialog, and keypad Enter counts as Enter.
    button->setAutoDefault(true);
}

} // namespace KeyboardRules
