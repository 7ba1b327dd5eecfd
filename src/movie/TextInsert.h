#pragma once
// The notice overlay: a small translucent window at the top right of the movie window's
// screen that shows a caption and a value in the colour of the notice's type, holds them for
// the type's time and then fades out and closes itself.

#include <QImage>
#include <QTimer>

#include "controls/KvlWindowFader.h"
#include "platform/fw/Window.h"

class QLabel;

class TextInsert : public fw::Window {
    Q_OBJECT
  public:
    TextInsert();

    // Shows the two lines, sizes and places the window and starts the hold again. A type
    // outside 1 to 4 says so, then shows the lines in the default colour for the last hold.
    void write(const QString& caption, const QString& value, int type);
    void WinClose();
    // To the top right of the movie window's screen, with the panel rebuilt for the size.
    void ReadjustPlacement();

    QLabel* text1() const { return text1_; }
    QLabel* text2() const { return text2_; }
    controls::KvlWindowFader& Fader() { return fader_; }
    const QImage& Panel() const { return pic_; }
    bool Holding() const { return hold_.isActive(); }
    // Milliseconds of the hold now running or last run.
    int HoldTime() const { return hold_.interval(); }

    // Hold time of the notice shown, 0 until the first notice of a known type.
    int Period = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void LayOutLabels();

    QLabel* text1_;
    QLabel* text2_;
    QTimer hold_;
    controls::KvlWindowFader fader_;
    QImage pic_;
};
