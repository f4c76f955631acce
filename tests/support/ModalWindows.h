#pragma once

#include <functional>

class QWidget;

// Answers the next modal window as a user would, once it is up: `act` gets the window
// and must close it (click one of its buttons, reject it, ...).
void whenModalOpens(std::function<void(QWidget*)> act);
