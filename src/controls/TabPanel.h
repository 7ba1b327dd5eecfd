#pragma once
// A tab panel whose pages lay their controls out in the window's own coordinates, as the window
// layouts give them: the tab captions stand centred at the panel's top, the panel's frame below
// them, and each page is a transparent layer over the whole window content that shows only while
// its tab is chosen.

#include <QStackedWidget>
#include <QTabBar>

namespace controls {

class TabPanel : public QObject {
    Q_OBJECT
  public:
    // The panel at `where` in the content's coordinates; pages cover `pageArea`.
    TabPanel(QWidget* content, QRect where, QRect pageArea, const QStringList& captions, int captionSize);

    QWidget* Page(int index) const { return pages_->widget(index); }
    int Value() const { return tabs_->currentIndex(); }
    // Chooses a tab without raising Change; one outside the panel chooses nothing.
    void SetValue(int index);
    QTabBar* Tabs() const { return tabs_; }

  signals:
    // The user (or code through the tab bar) chose another tab.
    void Change(int index);

  private:
    QTabBar* tabs_;
    QStackedWidget* pages_;
};

}  // namespace controls
