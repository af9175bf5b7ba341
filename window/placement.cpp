// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr QPoint designedPlace(321, 162);
// The window as designed, frame included, until the window manager tells its real frame.
constexpr QSize designedFrame(753, 539);

QPoint PlaceOnScreen(const QWidget& window, const QSize& frame)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return designedPlace;
    QRect available = screen->availableGeometry();
    // At a scale such as 1.5 the screen and the frame are rounded to whole points, and a frame
    // moved to fit the screen exactly can end a device pixel past its edge: there it keeps a
    // point off the right and bottom edges.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale))
        available.adjust(0, 0, -1, -1);
    return PlaceWindow(available, frame, designedPlace);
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
