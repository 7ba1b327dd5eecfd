#include "movie/FrameworkKeys.h"

#include "controls/KeyCodes.h"

namespace movie {
namespace {

// The main keyboard's 0 key as the X server and Wayland number it (its evdev code plus 8).
constexpr quint32 kZeroScanCode = 19;

}  // namespace

char32_t FrameworkKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
            return U' ';
        case Qt::Key_Escape:
            return controls::KeyEscape;
        case Qt::Key_Left:
            return controls::KeyLeft;
        case Qt::Key_Right:
            return controls::KeyRight;
        case Qt::Key_Up:
            return controls::KeyUp;
        case Qt::Key_Down:
            return controls::KeyDown;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return controls::KeyTab;
        case Qt::Key_Enter:
            return controls::KeyEnter;
        case Qt::Key_Return:
            return controls::KeyReturn;
        default:
            break;
    }
    // With Ctrl held the typed text is a control character or nothing; the key names it.
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return U'0' + char32_t(event.key() - Qt::Key_0);
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.toUcs4().value(0);
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return U'a' + char32_t(event.key() - Qt::Key_A);
    return 0;
}

bool IsMainZeroKey(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier)
        return false;
    return event.key() == Qt::Key_0 || event.nativeScanCode() == kZeroScanCode;
}

}  // namespace movie
