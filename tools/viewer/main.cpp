// Developer viewer: plays a movie in the program's player control, to watch and hear it.
//   viewer MOVIE [--at SECONDS] [--rate R] [--fill] [--quit-after SECONDS]
// Space plays and pauses, the arrows step one frame, Escape quits.

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "controls/KvlMoviePlayer.h"
#include "platform/av/TrackPicture.h"
#include "platform/mov/MovieFile.h"

namespace {

// The player is a child of the window, which deletes it, and plays the movie whose address it is
// given. The caller therefore keeps the movie alive longer than the window.
class ViewerWindow : public QWidget {
  public:
    explicit ViewerWindow(mov::Movie& movie) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        player = new controls::KvlMoviePlayer(this);
        player->setController(fw::MoviePlayer::StandardController);
        player->setMovie(&movie);
        player->setVolume(255);
        layout->addWidget(player);
        QSize size = av::naturalSize(movie);
        // Without a picture the height of 0 leaves a window of 320 by 16.
        if (size.isEmpty())
            size = QSize(320, 0);
        // A picture larger than the screen is shown smaller, its proportions kept.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize() - QSize(0, 16);
        // The 16 rows taken off the screen height are added back by resize. On an available area
        // of 1920 by 1080, a 3840 by 2160 picture is scaled into 1920 by 1064, giving 1891 by
        // 1064, and the window becomes 1891 by 1080.
        if (size.width() > screen.width() || size.height() > screen.height())
            size = size.scaled(screen, Qt::KeepAspectRatio);
        resize(size.width(), size.height() + 16);
    }
    controls::KvlMoviePlayer* player;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Space:
                player->Rate() == 1 ? player->Stop() : player->Play();
                break;
            case Qt::Key_Left:
                player->Step(-1);
                break;
            case Qt::Key_Right:
                player->Step(1);
                break;
            case Qt::Key_Escape:
                close();
                break;
            default:
                QWidget::keyPressEvent(event);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: viewer MOVIE [--at SECONDS] [--rate R] [--fill] [--quit-after SECONDS]\n");
        return 2;
    }
    mov::Movie movie;
    if (mov::Status s = mov::openMovieFile(argv[1], movie); !s) {
        std::fprintf(stderr, "%s: %s\n", argv[1], s.message.c_str());
        return 1;
    }
    // Declared after app and movie, the window is destroyed before both.
    ViewerWindow window(movie);
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    double rate = 1;
    // Options with a value need a word after them, while --fill may stand last. Each branch that
    // reads a value moves i past it, and unknown words are skipped.
    for (int i = 2; i + 1 < argc || (i < argc && !std::strcmp(argv[i], "--fill")); ++i) {
        if (!std::strcmp(argv[i], "--at"))
            window.player->setPosition(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--rate"))
            rate = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--fill"))
            window.player->setKeepAspect(false);
        else if (!std::strcmp(argv[i], "--quit-after"))
            QTimer::singleShot(int(std::atof(argv[++i]) * 1000), &app, [&] {
                std::printf("position %.3f, pictures shown %llu, clock on %s\n", window.player->Position(),
                            (unsigned long long)window.player->playback().presentedPictures(),
                            window.player->playback().clockedBySound() ? "the sound" : "the system clock");
                app.quit();
            });
    }
    window.show();
    // The rate is applied after all options are read, so --at has set the position before playback
    // starts, whichever order they came in. Without --rate the movie plays at 1 straight away.
    window.player->setRate(rate);
    return app.exec();
}
