// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

constexpr QPoint designedPlace(321, 162);
// The window as designed, frame included, until the window manager tells its real frame.
constexpr QSize designedFrame(753, 539);

QPoint PlaceOnScreen(const QWidget& window, const QSize& frame)
{
    const QScreen* screen = window.screen();
    return screen ? PlaceWindow(screen->availableGeometry(), frame, designedPlace) : designedPlace;
}

// Waits for the first move that comes with a frame: only then does the window manager's frame
// decide whether the window still fits where it was put.
class PlaceInRealFrame : public QObject {
public:
    explicit PlaceInRealFrame(QWidget& window)
        : QObject(&window)
        , window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window || event->type() != QEvent::Move
            || window.frameGeometry().size() == window.size())
            return false;
        window.removeEventFilter(this);
        const QPoint place = PlaceOnScreen(window, window.frameGeometry().size());
        if (place != window.pos())
            window.move(place);
        deleteLater();
        return false;
    }

private:
    QWidget& window;
};

} // namespace

QPoint PlaceWindow(const QRect& available, const QSize& frame, const QPoint& designed)
{
    const int left = std::min(designed.x(), available.x() + available.width() - frame.width());
    const int top = std::min(designed.y(), available.y() + available.height() - frame.height());
    return { std::max(left, available.x()), std::max(top, available.y()) };
}

void OpenAtDesignedPlace(QWidget& window)
{
    window.move(PlaceOnScreen(window, designedFrame));
    new PlaceInRealFrame(window);
}
