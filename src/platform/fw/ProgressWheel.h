#pragma once
// The spinning progress indicator: a ring of spokes that turns while the control is shown, for
// work whose length nobody knows.

#include <QTimer>
#include <QWidget>

namespace fw {

class ProgressWheel : public QWidget {
    Q_OBJECT
  public:
    explicit ProgressWheel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer turn_;
    int step_ = 0;
};

}  // namespace fw
