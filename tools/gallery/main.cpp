// Developer gallery: one window holding each of the program's shared controls, to look at
// them under a real display.
//   gallery [MOVIE]

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

#include "controls/DimpleRw.h"
#include "controls/HyperlinkRw.h"
#include "controls/KvlEditField.h"
#include "controls/KvlMoviePlayer.h"
#include "controls/KvlNumericalEditField.h"
#include "platform/fw/Application.h"
#include "platform/mov/MovieFile.h"

namespace {

// The parent owns the new control, so callers only place it in a layout and never delete it.
controls::DimpleRw* dimple(QWidget* parent, QColor tint, bool pressed) {
    auto* d = new controls::DimpleRw(parent);
    d->setBackgroundColor(tint);
    d->Pressed = pressed;
    d->setFixedSize(24, 24);
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    controls::DimplePictures pictures;
    // The pictures must be loaded before the source is set, because the lambda below keeps its own
    // copy, and pictures loaded later would not reach it. Without a resources folder the set stays
    // as it was constructed.
    if (const auto folder = fw::Application::ResourcesFolder())
        pictures.loadMissing(folder->NativePath());
    controls::SetDimplePictureSource([pictures] { return pictures; });
    QWidget window;
    window.setWindowTitle("Controls");
    auto* form = new QFormLayout(&window);

    auto* text = new controls::KvlEditField(&window);
    text->setText("Static text");
    form->addRow("KvlEditField", text);

    auto* number = new controls::KvlNumericalEditField(&window);
    number->setText("12.5");
    form->addRow("KvlNumericalEditField", number);

    auto* dimples = new QWidget(&window);
    auto* row = new QHBoxLayout(dimples);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(dimple(dimples, QColor(0, 160, 0), true));
    row->addWidget(dimple(dimples, QColor(200, 0, 0), false));
    row->addWidget(dimple(dimples, QColor(0, 90, 220), true));
    // It has the same tint and pressed state as the control before it, so the two differ only in
    // being enabled or not.
    auto* disabled = dimple(dimples, QColor(0, 90, 220), true);
    disabled->setEnabled(false);
    row->addWidget(disabled);
    row->addStretch();
    form->addRow("DimpleRw", dimples);

    auto* link = new controls::HyperlinkRw(&window);
    link->setText("korvel.example");
    link->URL = "https://korvel.example/";
    link->LinkTextColor = QColor(0, 0, 200);
    link->LinkTextUnderline = true;
    link->HoverTextColor = QColor(200, 0, 0);
    form->addRow("HyperlinkRw", link);

    // Declared outside the block below because the player is given its address, and app.exec()
    // runs after that block has ended.
    mov::Movie movie;
    // Without an argument, or with a file that does not open, the gallery comes up without the
    // player row and prints nothing.
    if (argc > 1 && mov::openMovieFile(argv[1], movie)) {
        auto* player = new controls::KvlMoviePlayer(&window);
        player->setController(fw::MoviePlayer::StandardController);
        player->setMovie(&movie);
        player->setVolume(300);  // shown clamped to 256
        player->setMinimumSize(320, 256);
        player->setPosition(1.5);  // frame 0 of the test movies is black
        form->addRow("KvlMoviePlayer", player);
    }
    window.show();
    return app.exec();
}
