#pragma once
// The help window: the movie window's keys, the three ways of saving and the files the program
// writes, on three tabs; it reopens on the tab shown last.

#include <QPushButton>

#include "controls/TabPanel.h"
#include "platform/fw/Window.h"

class HelpWin : public fw::Window {
    Q_OBJECT
  public:
    // Placed, on the stored tab, and shown.
    HelpWin();
    void WinClose();
    void EnableMenuItems() override;

    controls::TabPanel* TabPanel1() const { return panel_; }
    QPushButton* PushButton1() const { return thanks_; }

  private:
    void BuildShortcuts(QWidget* page);
    void BuildSaving(QWidget* page);
    void BuildFiles(QWidget* page);

    controls::TabPanel* panel_;
    QPushButton* thanks_;
};
