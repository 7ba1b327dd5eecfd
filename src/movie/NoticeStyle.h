#pragma once
// How the notice overlay shows a notice: the colour and hold time of each notice type, and
// the window's width and lettering for the lengths of its two lines.

#include <QRgb>
#include <QString>
#include <optional>

namespace movie {

struct NoticeType {
    int periodMs;
    QRgb colour;
};
// Types 1 (red, 5 s), 2 (yellow), 3 (green) and 4 (blue, 2.5 s each); nothing for another.
std::optional<NoticeType> NoticeTypeFor(int type);
// The colour of a notice of an unknown type, and of the lines before the first notice.
inline constexpr QRgb kNoticeDefaultColour = 0x00D328;

// The hold time as the overlay applies it: within 1 to 10 seconds.
int ClampedPeriod(int periodMs);

struct NoticeLayout {
    int width;
    int textSize;
    bool bold;
};
// Up to 20 characters a line: 228 wide, 16 bold; longer: 8 pixels a character plus 40, 12 plain.
NoticeLayout NoticeLayoutFor(const QString& caption, const QString& value);

}  // namespace movie
