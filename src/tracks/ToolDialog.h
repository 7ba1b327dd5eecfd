#pragma once
// What the three track windows share: a movable modal dialog of a fixed content size with a
// close box and a minimise box, and the small builders of their controls.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/fw/Window.h"
#include "platform/mov/Model.h"

namespace tracks {

class ToolDialog : public fw::Window {
    Q_OBJECT
  public:
    ToolDialog(const QString& title, QSize contentSize);

  protected:
    // Shows the window in front, modal to the application; returns at once.
    void Present();

    QWidget* Content() const { return content_; }

  private:
    QWidget* content_;
};

// Text sizes are in pixels: the layouts place every control to the pixel, so the text must fit
// the boxes whatever the screen's resolution.
QLabel* MakeLabel(QWidget* parent, QRect where, const QString& text, int textSize, bool underlined = false);
QPushButton* MakeButton(QWidget* parent, QRect where, const QString& text);
// The list box of the import and remove windows: one column, no heading, single selection.
QListWidget* MakeTrackList(QWidget* parent, QRect where);
// One row per track of the movie, track 1 first; then the list takes the focus and its first
// row is selected.
void FillTrackList(QListWidget& list, const mov::Movie& movie);
// The 1-based track of the selected row; 0 when no row is selected.
int32_t SelectedTrack(const QListWidget& list);

}  // namespace tracks
