#include "movie/Info.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMenuBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <optional>

#include "movie/InfoTexts.h"
#include "platform/mov/TrackTime.h"
#include "state/ClockText.h"
#include "state/Globals.h"
#include "state/MenuBar1.h"
#include "state/WindowLookup.h"

namespace {

QLabel* Label(QWidget* parent, QRect where, const QString& text, Qt::Alignment alignment, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(12);  // the layout's sizes are pixels
    font.setBold(bold);
    label->setFont(font);
    return label;
}

void Separator(QWidget* parent, QRect where) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(where);
}

const QStringList kHeadings{"ID", "MediaType", "TrackScale", "TrackDuration", "Offset", "Duration", "Format"};
const int kWidths[] = {20, 62, 63, 80, 50, 65};

// The width of a heading in the list's own header, its margins included.
int HeadingWidth(const QHeaderView& header, const QString& text) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = text;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

// Where the shown movie window's menu bar lies on the screen.
std::optional<QRect> MovieWindowMenus() {
    fw::Window* movie = Globals::OpenWindow(QStringLiteral("mov"));
    if (!movie || !movie->isVisible() || !movie->menuBar() || movie->menuBar()->isHidden())
        return std::nullopt;
    return QRect(movie->geometry().topLeft() + movie->menuBar()->pos(), movie->menuBar()->size());
}

}  // namespace

Info::Info() {
    setWindowTitle(QStringLiteral("Info"));
    // Floating above the document windows, with a close box and nothing to resize.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(600, 350);
    auto* content = new QWidget(this);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0xE5, 0xE5, 0xE5));
    content->setPalette(palette);
    setCentralWidget(content);

    title_ = Label(content, {20, 14, 560, 20}, {}, Qt::AlignHCenter, true);
    Separator(content, {20, 46, 560, 4});
    const char* captions[] = {"Size:", "Duration:", "fps:", "TimeScale:"};
    std::array<QLabel*, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const int top = 62 + 26 * i;
        Label(content, {91, top, 200, 20}, QString::fromLatin1(captions[i]), Qt::AlignRight, true);
        values[size_t(i)] = Label(content, {303, top, 200, 20}, {}, Qt::AlignLeft, false);
    }
    size_ = values[0];
    duration_ = values[1];
    fps_ = values[2];
    timeScale_ = values[3];
    Separator(content, {20, 172, 560, 4});

    tracks_ = new QTreeWidget(content);
    tracks_->setGeometry(20, 188, 560, 142);
    tracks_->setRootIsDecorated(false);
    tracks_->setSelectionMode(QAbstractItemView::SingleSelection);
    tracks_->setSortingEnabled(false);  // the rows stay in track order
    tracks_->setColumnCount(7);
    tracks_->setHeaderLabels(kHeadings);
    QFont listFont = tracks_->font();
    listFont.setPixelSize(10);
    tracks_->setFont(listFont);
    QHeaderView* header = tracks_->header();
    header->setSectionsClickable(false);
    header->setStretchLastSection(true);
    for (int column = 0; column < 6; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        // The widths were drawn for smaller type: a heading never gets less than it needs.
        tracks_->setColumnWidth(column, std::max(kWidths[column], HeadingWidth(*header, kHeadings[column])));
    }

    AddMenuHandler(QStringLiteral("MenuClose"), [this] {
        WinClose();
        return false;
    });
    // Under the menu bar at the top left of the main screen; here the movie window carries its
    // own menu bar, which the window must not cover, so it goes below that bar when it would.
    setGeometry(2, 38, 600, 350);
    if (const std::optional<QRect> menus = MovieWindowMenus(); menus && frameGeometry().intersects(*menus))
        move(x(), menus->bottom() + 1);
    KeepInsideScreen();
    KeepAbove(Globals::MovieWindow());
    ShowInfo();
}

void Info::ShowInfo() {
    if (!Globals::em)
        return;
    mov::Movie& movie = *Globals::em;
    title_->setText(Globals::emMovieName);
    title_->setWordWrap(Globals::emMovieName.size() > 60);
    size_->setText(movie::InfoSizeText(movie));
    duration_->setText(QString::fromStdString(app::secTOhmmss(mov::movieDurationSeconds(movie))));
    fps_->setText(movie::InfoFrameRateText(Globals::emMovieFPS));
    timeScale_->setText(QString::number(mov::movieTimeScale(movie)));
    tracks_->clear();
    for (const QStringList& cells : movie::InfoTrackRows(movie)) {
        auto* row = new QTreeWidgetItem(tracks_, cells);
        for (int column = 0; column < 6; ++column)
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(6, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Nor does a value: a column widens to its widest cell, the format column giving way.
    for (int column = 0; column < 6; ++column) {
        const int width = tracks_->columnWidth(column);
        tracks_->resizeColumnToContents(column);
        tracks_->setColumnWidth(column, std::max(width, tracks_->columnWidth(column)));
    }
}

void Info::WinClose() {
    Close();
}

void Info::EnableMenuItems() {
    MenuClose().Enabled = true;
}

void Info::changeEvent(QEvent* event) {
    // Activation redraws the whole window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    fw::Window::changeEvent(event);
}
