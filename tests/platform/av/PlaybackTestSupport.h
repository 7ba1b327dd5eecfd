#pragma once
// Running the event loop for a while, and the frame a bar-coded fixture shows at a time.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <functional>

#include "platform/mov/Model.h"

// Runs the event loop for about `seconds`, or until `until` holds; returns the seconds it ran.
inline double spin(double seconds, const std::function<bool()>& until = {}) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.nsecsElapsed() < qint64(seconds * 1e9) && !(until && until())) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return elapsed.nsecsElapsed() / 1e9;
}

// Runs the event loop until `event` holds and says whether it did; the deadline is generous,
// for a busy shared machine, and only a fault reaches it.
inline bool waitFor(const std::function<bool()>& event, double seconds = 60) {
    spin(seconds, event);
    return event();
}

// The frame number of a 25 fps fixture whose video starts `offset` movie units in.
inline int frameAt(const mov::Movie& movie, int64_t movieTime, int64_t offset = 0) {
    return int(std::floor(double(movieTime - offset) * 25 / movie.header.timeScale + 1e-9));
}
