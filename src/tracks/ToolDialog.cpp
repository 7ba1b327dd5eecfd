/*
 * Builds the common frame of the track windows and the controls placed in it. A derived window
 * passes its title and size to the constructor, puts its controls on the content widget and then
 * calls Present. The track list is made empty by MakeTrackList, filled by FillTrackList and read
 * back by SelectedTrack, which turns the list's rows from 0 into track numbers from 1.
 */
#include "tracks/ToolDialog.h"

#include "platform/fw/Application.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "tracks/TrackRows.h"

namespace tracks {

ToolDialog::ToolDialog(const QString& title, QSize contentSize) : content_(new QWidget(this)) {
    // The buttons hand the focus to the window itself so that a field being edited commits.
    content_->setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setCentralWidget(content_);
    setFixedSize(contentSize);
}

void ToolDialog::Present() {
    // Qt applies a change of modality only when a window is next shown, so this has to come before
    // Show.
    setWindowModality(Qt::ApplicationModal);
    KeepAbove(Globals::MovieWindow());
    Show();
}

QLabel* MakeLabel(QWidget* parent, QRect where, const QString& text, int textSize, bool underlined) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    QFont font = label->font();
    font.setPixelSize(textSize);
    font.setUnderline(underlined);
    label->setFont(font);
    return label;
}

QPushButton* MakeButton(QWidget* parent, QRect where, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(where);
    QFont font = button->font();
    font.setPixelSize(12);
    button->setFont(font);
    return button;
}

QListWidget* MakeTrackList(QWidget* parent, QRect where) {
    auto* list = new QListWidget(parent);
    list->setGeometry(where);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = list->font();
    font.setPixelSize(10);
    list->setFont(font);
    return list;
}

// Rows are appended and the list is not cleared first, so a second call on the same list would
// repeat them.
void FillTrackList(QListWidget& list, const mov::Movie& movie) {
    for (const QString& row : TrackRows(Globals::MediaTypes(movie))) {
        list.addItem(row);
        fw::YieldToOtherThreads();
    }
    list.setFocus();
    // An empty movie has no row to select, and SelectedTrack then gives 0.
    if (list.count() > 0)
        list.setCurrentRow(0);
}

int32_t SelectedTrack(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? 0 : list.row(selected.front()) + 1;
}

}  // namespace tracks
