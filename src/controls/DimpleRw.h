#pragma once
// The tinted step indicator: a small dimple drawn from three pictures and tinted with
// BackgroundColor; a passive light, a momentary button or a toggle (DimpleLogic).

#include <QColor>
#include <QWidget>
#include <functional>

#include "controls/DimpleLogic.h"
#include "controls/DimplePainter.h"

namespace controls {

// Where every step indicator takes its three pictures from at each paint; the application sets
// it at start-up. Returns the previous source; without one the plain faces stand in.
using DimplePictureSource = std::function<DimplePictures()>;
DimplePictureSource SetDimplePictureSource(DimplePictureSource source);

class DimpleRw : public QWidget, public DimpleLogic {
    Q_OBJECT
  public:
    explicit DimpleRw(QWidget* parent = nullptr);

    QColor BackgroundColor() const { return mBackgroundColor_; }
    // Stores the tint and repaints, also when it does not change.
    void setBackgroundColor(QColor colour);

  signals:
    void Action();  // a completed click of a clickable indicator
    void Open();    // raised once, when the indicator is first shown

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QColor mBackgroundColor_ = Qt::black;
    bool opened_ = false;
};

}  // namespace controls
