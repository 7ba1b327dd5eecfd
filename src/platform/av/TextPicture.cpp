/*
 * Converts text samples between bytes and QString and paints them as pictures. drawTextSample
 * prepares the canvas and background, decodes the bytes, turns the style list into format ranges
 * and lets QTextLayout break the lines within the text box. Fonts come from nearestFontFamily,
 * reached through a FontFamilies object that outlives the call. sampleBytesFromText goes the other
 * way, writing Mac Roman where it can and UTF-16 otherwise.
 */
#include "platform/av/TextPicture.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <array>

#include "platform/av/FontFamilies.h"

namespace av {

namespace {

// The components are 16 bits wide and go in unscaled; the result is fully opaque.
QColor toColor(const mov::RGBColor& c) {
    return QColor(QRgba64::fromRgba64(c.red, c.green, c.blue, 0xFFFF));
}

// Mac Roman's upper half.
constexpr std::array<char16_t, 128> kMacRoman{
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

QFont fontFor(const QString& family, uint16_t size, uint8_t face, bool antiAlias) {
    QFont font(family);
    font.setPixelSize(size > 0 ? size : 12);  // points at 72 dpi are pixels
    font.setBold(face & mov::faceBold);
    font.setItalic(face & mov::faceItalic);
    font.setUnderline(face & mov::faceUnderline);
    if (face & 0x20)
        font.setStretch(QFont::Condensed);
    // With both bits set the later call wins, so the text is expanded.
    if (face & 0x40)
        font.setStretch(QFont::Expanded);
    font.setStyleStrategy(antiAlias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

}  // namespace

// An installed family of the same name, whatever its case, is returned in its installed spelling.
// Otherwise words in the name choose a style hint, and Qt's font matching finds a substitute.
QString nearestFontFamily(const QString& name) {
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    QFont wanted(name);
    const QString lower = name.toLower();
    if (lower.contains("courier") || lower.contains("monaco") || lower.contains("mono"))
        wanted.setStyleHint(QFont::Monospace);
    else if (lower.contains("times") || lower.contains("serif") || lower.contains("georgia") ||
             lower.contains("palatino"))
        wanted.setStyleHint(QFont::Serif);
    else
        wanted.setStyleHint(QFont::SansSerif);
    // QFontInfo names the family Qt really matched, not the one asked for.
    return QFontInfo(wanted).family();
}

// A byte order mark selects UTF-16, and anything else is read as Mac Roman. FE FF 00 41 gives "A";
// an odd last byte is dropped.
QString textFromSampleBytes(const std::string& bytes) {
    const auto byte = [&](size_t i) { return uint8_t(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE))) {
        const bool bigEndian = byte(0) == 0xFE;
        QString text;
        text.reserve(int(bytes.size() / 2));
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += QChar(bigEndian ? char16_t(byte(i) << 8 | byte(i + 1))
                                    : char16_t(byte(i + 1) << 8 | byte(i)));
        return text;
    }
    QString text;
    text.reserve(int(bytes.size()));
    // Byte 0x80 takes entry 0, U+00C4; the bytes below it are ASCII and need no table.
    for (unsigned char c : bytes)
        text += c < 0x80 ? QChar(c) : QChar(kMacRoman[c - 0x80]);
    return text;
}

std::string sampleBytesFromText(const QString& text) {
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto found = std::find(kMacRoman.begin(), kMacRoman.end(), c.unicode());
        if (found == kMacRoman.end()) {
            // One character outside Mac Roman switches the whole sample to big-endian UTF-16. The
            // assignment discards the bytes written so far, since a sample has a single encoding,
            // and the text is written again from its start. Surrogate pairs survive, as each half
            // is written as its own unit.
            bytes = "\xFE\xFF";
            for (const QChar u : text)
                bytes += {char(u.unicode() >> 8), char(u.unicode() & 0xFF)};
            return bytes;
        }
        bytes += char(0x80 + (found - kMacRoman.begin()));
    }
    return bytes;
}

// Paints into the canvas when it fits, which saves an allocation per picture. The caller has to
// move its image in: a copy kept elsewhere shares the pixels, and a new image is then made.
QImage drawTextSample(const mov::TextDescription& d, const mov::TextSample& sample, QSize trackSize,
                      QImage canvas) {
    QImage image = std::move(canvas);
    if (image.size() != trackSize || image.format() != QImage::Format_ARGB32_Premultiplied || !image.isDetached())
        image = QImage(trackSize, QImage::Format_ARGB32_Premultiplied);
    // Null when the track size is empty or the memory could not be had.
    if (image.isNull())
        return image;
    // Comes before the test for hidden text: a new image has undefined pixels and a reused one
    // still holds the last picture.
    image.fill(Qt::transparent);
    if (d.displayFlags & mov::dfDontDisplay)
        return image;

    // QRect's corners are inclusive, hence the -1: left 0 and right 100 make a width of 100.
    QRect box(QPoint(d.textBox.left, d.textBox.top), QPoint(d.textBox.right - 1, d.textBox.bottom - 1));
    if (box.isEmpty())
        box = image.rect();
    QPainter p(&image);
    // Clipped to its box, the text leaves the rest of the track see-through: a small box over
    // the whole picture.
    if (d.displayFlags & mov::dfClipToTextBox)
        p.setClipRect(box);
    if (!(d.displayFlags & mov::dfKeyedText))
        p.fillRect(image.rect(), toColor(d.background));

    // Lines end with a carriage return in this media.
    QString text = textFromSampleBytes(sample.text);
    // Each replacement is one character for one, so the styles' start offsets still fit the text.
    text.replace(QLatin1Char('\r'), QChar::LineSeparator).replace(QLatin1Char('\n'), QChar::LineSeparator);
    const bool antiAlias = d.displayFlags & mov::dfAntiAlias;
    static FontFamilies families(nearestFontFamily);
    const QString family = families.familyFor(QString::fromStdString(d.fontName));

    std::vector<mov::TextStyle> styles = sample.styles;
    // Guarantees at least one style, which the layout's base font below relies on.
    if (styles.empty())
        styles.push_back(mov::defaultTextStyle(d));
    QList<QTextLayout::FormatRange> ranges;
    for (size_t i = 0; i < styles.size(); ++i) {
        // A style runs to the start of the next, the last one to the end of the text. With 10
        // characters and starts 0, 4 and 20, the ranges are 0 to 4 and 4 to 10; the third is
        // clamped to 10, comes out empty and is skipped.
        const int start = int(std::min<uint32_t>(styles[i].startChar, uint32_t(text.size())));
        const int end = i + 1 < styles.size()
                            ? int(std::min<uint32_t>(styles[i + 1].startChar, uint32_t(text.size())))
                            : int(text.size());
        if (end <= start)
            continue;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = end - start;
        range.format.setFont(fontFor(family, styles[i].size, styles[i].face, antiAlias));
        range.format.setForeground(toColor(styles[i].color));
        ranges.append(range);
    }

    // The first style's font is also the base font, for characters that come before any range.
    QTextLayout layout(text, fontFor(family, styles[0].size, styles[0].face, antiAlias));
    layout.setFormats(ranges);
    QTextOption option(d.justification == mov::justifyCentre  ? Qt::AlignHCenter
                       : d.justification == mov::justifyRight ? Qt::AlignRight
                                                              : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the height is read, as it decides which text, and so which
        // fonts, fall on the line.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    p.setRenderHint(QPainter::TextAntialiasing, antiAlias);
    // Line positions are relative to the box, so its corner is added only here.
    layout.draw(&p, box.topLeft());
    return image;
}

}  // namespace av
