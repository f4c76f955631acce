#pragma once

#include <functional>

class QWidget;

// Answers the next modal window as a user would, once it is up and active: `act` gets
// the window and must close it (click one of its buttons, reject it, ...). When `act`
// leaves it open, as a failed check inside it does, the window is closed so that the
// test goes on and reports the failure instead of hanging. A window that has not come
// up within the deadline is no longer waited for, so a later one is not answered by mistake.
void whenModalOpens(std::function<void(QWidget*)> act, int deadlineMs = 30000);
