#pragma once
// A drawing context: on a picture, or on a widget while it paints. Coordinates are pixels
// from the top left; text is drawn with its baseline at y.

#include <QFont>
#include <QString>
#include <functional>

#include "platform/fw/Color.h"

class QImage;
class QPainter;

namespace fw {

class Picture;

class Graphics {
  public:
    explicit Graphics(QImage& target);
    explicit Graphics(QPainter& painter);

    Color ForeColor;
    QString TextFont = QStringLiteral("System");
    double TextSize = 12;  // points; 0 is the default size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    int Width() const;
    int Height() const;

    // wrapWidth > 0 wraps the text into lines no wider than that; condense squeezes the text
    // into wrapWidth on one line instead.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0, bool condense = false);
    int StringWidth(const QString& text) const;
    int TextHeight() const;
    int TextAscent() const;

    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int width, int height);
    void FillRect(int x, int y, int width, int height);
    void DrawOval(int x, int y, int width, int height);
    void FillOval(int x, int y, int width, int height);
    // Erases to transparent on a picture.
    void ClearRect(int x, int y, int width, int height);
    // The picture with its mask, at its size or scaled from a part of it.
    void DrawPicture(const Picture& picture, int x, int y);
    void DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight);

    QFont CurrentFont() const;

  private:
    void Paint(const std::function<void(QPainter&)>& draw);

    QImage* image_ = nullptr;
    QPainter* painter_ = nullptr;
};

}  // namespace fw
