#pragma once
// The console's control kinds that Qt has no exact match for: up/down arrows with one event
// for each half and a test for a contextual click, bevel buttons of push and toggle type, the
// disclosure triangle, the rounded drawer frame and a pop-up menu whose Change also follows a
// selection set to the row already shown.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace console {

// The size of the console's texts, in pixels: its sizes were drawn for a screen of 72 dots an
// inch, where a point is a pixel.
constexpr int TextSize = 9;

// Fits a control's text into `room` pixels, `padding` included: at TextSize where it fits; else
// with narrower letters (down to 64 % of their width), and then smaller ones (down to 6
// pixels). Returns the width the text then needs, padding included, and the height of a line.
QSize FitText(QWidget& control, const QString& text, int room, int padding);
// The same for an edit field and the text it shows, in the room its frame and margins leave.
void FitText(QLineEdit& field);

class UpDownArrows : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownArrows(QWidget* parent = nullptr);
    // While Up or Down is being handled: the click was a Ctrl-click or a right click.
    bool IsContextualClick() const { return contextual_; }

  signals:
    void Up();
    void Down();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool contextual_ = false;
};

// Push type: a click raises Action and leaves the pressed state to the program. Toggle type:
// every click changes the pressed state, then raises Action.
class BevelButton : public QPushButton {
    Q_OBJECT
  public:
    enum class Type { Push, Toggle };
    BevelButton(Type type, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void SetValue(bool pressed) { setChecked(pressed); }

  signals:
    void Action();

  private:
    Type type_;
};

// Open is True while the triangle points down.
class DisclosureTriangle : public QToolButton {
    Q_OBJECT
  public:
    explicit DisclosureTriangle(QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    // Setting it from code raises no Action.
    void SetValue(bool open);

  signals:
    void Action();
};

class RoundRectangle : public QWidget {
    Q_OBJECT
  public:
    explicit RoundRectangle(QWidget* parent = nullptr);
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
};

class PopupMenu : public QComboBox {
    Q_OBJECT
  public:
    explicit PopupMenu(QWidget* parent = nullptr);
    int ListIndex() const { return currentIndex(); }
    // Raises Change also when the row is the one already selected.
    void SetListIndex(int row);

  signals:
    void Change();
};

}  // namespace console
