// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/afterfirstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <emscripten/html5.h>
#include <utility>

namespace {

// Waits for the window's first paint, and then for the next animation frame, by which time the
// browser has put the painted window on the screen; the work then runs as a task of its own,
// after that frame. The watcher goes with the window.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget& window, std::function<void()> work)
        : QObject(&window)
        , work_(std::move(work))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            emscripten_request_animation_frame(
                [](double, void* watcher) -> EM_BOOL {
                    QTimer::singleShot(0, static_cast<FirstFrameWatcher*>(watcher)->work_);
                    return EM_FALSE;
                },
                this);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> work)
{
    new FirstFrameWatcher(window, std::move(work));
}
