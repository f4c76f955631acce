#pragma once

#include "core/Services.h"

#include <random>

// The services of the running program on top of Qt.

class QtClock : public Clock {
public:
    QDate today() const override;
    QDateTime now() const override;
    // Waits while the windows keep painting and answering.
    void pause(int milliseconds) override;
};

class QtRandom : public RandomSource {
public:
    // Seeded once from the time of day.
    QtRandom();
    double next() override;
    int uniform(int n) override;
    void seed(quint64 seed) override;

private:
    std::mt19937_64 m_engine;
};

class QtFeedback : public UserFeedback {
public:
    ~QtFeedback() override;
    void beep() override;
    // Busy calls may repeat; the pointer is set and restored once each.
    void setBusy(bool busy) override;
    void clearClipboard() override;

private:
    bool m_busy = false;
};
