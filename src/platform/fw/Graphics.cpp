/*
 * Draws shapes, text and pictures through QPainter, either on an image or through a painter lent
 * by the caller. Each constructor sets just one of the two pointers, and the target must outlive
 * this object. Every drawing call goes through Paint, which loads colour and font from the public
 * fields at that moment, so a changed field takes effect from the next call. The text measurements
 * build their font from the same fields without painting.
 */
#include "platform/fw/Graphics.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/fw/Picture.h"

namespace fw {

Graphics::Graphics(QImage& target) : image_(&target) {}

Graphics::Graphics(QPainter& painter) : painter_(&painter) {}

int Graphics::Width() const {
    return image_ ? image_->width() : painter_->device()->width();
}

int Graphics::Height() const {
    return image_ ? image_->height() : painter_->device()->height();
}

QFont Graphics::CurrentFont() const {
    QFont font;
    // An empty name or "System" leaves the application's default family in place.
    if (!TextFont.isEmpty() && TextFont.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(TextFont);
    // QFont refuses point sizes of zero or less, so the default size is kept by not setting one.
    if (TextSize > 0)
        font.setPointSizeF(TextSize);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}

// Pen and brush both start as the foreground colour, so a drawing function that wants only an
// outline or only a fill must switch the other off.
void Graphics::Paint(const std::function<void(QPainter&)>& draw) {
    auto prepare = [this](QPainter& p) {
        p.setPen(ForeColor.ToQColor());
        p.setBrush(ForeColor.ToQColor());
        p.setFont(CurrentFont());
    };
    if (painter_) {
        // The painter belongs to the caller; save and restore keep our pen, font and composition
        // mode from leaking into its later drawing.
        painter_->save();
        prepare(*painter_);
        draw(*painter_);
        painter_->restore();
        return;
    }
    // A painter per call keeps the picture's pixels readable between calls.
    QPainter painter(image_);
    prepare(painter);
    draw(painter);
}

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth, bool condense) {
    Paint([&](QPainter& p) {
        const QFontMetrics metrics(p.font());
        if (wrapWidth <= 0) {
            p.drawText(x, y, text);
        } else if (condense) {
            const int natural = metrics.horizontalAdvance(text);
            p.save();
            // Moving the origin to the text's start first makes the scaling leave x where it is.
            // Text 200 wide with a wrapWidth of 100 is scaled by 0.5 horizontally; text that
            // already fits is never stretched.
            p.translate(x, y);
            if (natural > wrapWidth)
                p.scale(double(wrapWidth) / natural, 1.0);
            p.drawText(0, 0, text);
            p.restore();
        } else {
            // The box starts one ascent above y, which puts the first line's baseline at y. Its
            // height of 1048576 is only there so that no line runs out of room.
            const QRect box(x, y - metrics.ascent(), wrapWidth, 1 << 20);
            p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        }
    });
}

int Graphics::StringWidth(const QString& text) const {
    return QFontMetrics(CurrentFont()).horizontalAdvance(text);
}

int Graphics::TextHeight() const {
    return QFontMetrics(CurrentFont()).height();
}

int Graphics::TextAscent() const {
    return QFontMetrics(CurrentFont()).ascent();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    Paint([&](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
}

void Graphics::DrawRect(int x, int y, int width, int height) {
    Paint([&](QPainter& p) {
        // Without this the brush set by Paint would fill the inside.
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen outlines one pixel more than the given size, so 1 is taken off: x 0 and
        // width 10 cover columns 0 to 9, the same as FillRect.
        p.drawRect(x, y, width - 1, height - 1);
    });
}

void Graphics::FillRect(int x, int y, int width, int height) {
    Paint([&](QPainter& p) { p.fillRect(x, y, width, height, ForeColor.ToQColor()); });
}

void Graphics::DrawOval(int x, int y, int width, int height) {
    Paint([&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(x, y, width - 1, height - 1);
    });
}

void Graphics::FillOval(int x, int y, int width, int height) {
    Paint([&](QPainter& p) {
        // An outline would widen the oval past the given size, so the full width and height are
        // used without a pen.
        p.setPen(Qt::NoPen);
        p.drawEllipse(x, y, width, height);
    });
}

void Graphics::ClearRect(int x, int y, int width, int height) {
    Paint([&](QPainter& p) {
        // Clear mode sets the covered pixels to transparent; normal blending with a transparent
        // colour would change nothing.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(x, y, width, height, Qt::transparent);
    });
}

void Graphics::DrawPicture(const Picture& picture, int x, int y) {
    DrawPicture(picture, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height());
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX,
                           int sourceY, int sourceWidth, int sourceHeight) {
    // Fetched before Paint, so that on an image target no painter is open yet while the source is
    // prepared.
    const QImage source = picture.Composited();
    Paint([&](QPainter& p) {
        // Scales when the rectangles differ: a 200 by 100 source part drawn at 100 by 50 comes out
        // at half size.
        p.drawImage(QRect(x, y, width, height), source, QRect(sourceX, sourceY, sourceWidth, sourceHeight));
    });
}

}  // namespace fw
