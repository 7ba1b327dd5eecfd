/*
 * Couples a tab bar to a stack of pages. A change in the bar switches the page and then raises
 * Change, while SetValue moves both silently.
 */
#include "controls/TabPanel.h"

#include <QFrame>

#include "controls/PlacedLabel.h"

namespace controls {

TabPanel::TabPanel(QWidget* content, QRect where, QRect pageArea, const QStringList& captions, int captionSize)
    : QObject(content), tabs_(new QTabBar(content)), pages_(new QStackedWidget(content)) {
    SetLook(tabs_, captionSize);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    for (const QString& caption : captions) {
        tabs_->addTab(caption);
        pages_->addWidget(new QWidget);
    }
    auto* frame = new QFrame(content);
    frame->setFrameShape(QFrame::StyledPanel);
    const QSize bar = tabs_->sizeHint();
    tabs_->setGeometry(where.left() + (where.width() - bar.width()) / 2, where.top(), bar.width(), bar.height());
    // The frame starts halfway down the bar, so its top border runs behind the captions.
    frame->setGeometry(where.adjusted(0, bar.height() / 2, 0, 0));
    pages_->setGeometry(pageArea);
    frame->lower();
    pages_->raise();
    // The tabs go on top, since the page area may cover them and would take their clicks.
    tabs_->raise();
    // Connected after the tabs are added, so the bar's automatic choice of the first one raises no
    // Change.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        emit Change(index);
    });
}

void TabPanel::SetValue(int index) {
    if (index < 0 || index >= tabs_->count())
        return;
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(index);
    // With the bar's signals blocked the connected handler does not run, so the page is switched
    // here.
    pages_->setCurrentIndex(index);
}

}  // namespace controls
