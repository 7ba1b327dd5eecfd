/*
 * Draws the movie's picture at one time and writes it as a PNG. The time is parsed first, then the
 * movie is opened through ProgramOpening, and its size and video tracks are checked before
 * FrameServices draws anything. Each refusal prints its own message; an unreadable time returns 2,
 * the other failures 1.
 */
#include "FrameCommand.h"
#include "ProgramOpening.h"

#include <QGuiApplication>
#include <iostream>

#include "platform/av/FrameServices.h"
#include "platform/av/PictureBudget.h"
#include "platform/av/TrackPicture.h"
#include "platform/av/UnplayableTracks.h"
#include "platform/mov/MovieFile.h"

int frameCommand(const std::string& file, const std::string& seconds, const std::string& out) {
    // Fonts need the application object; no display is needed to draw into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "movtool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    double t = 0;
    try {
        size_t used = 0;
        t = std::stod(seconds, &used);
        // stod stops at the first character it cannot use, so "1.5s" leaves used at 3 of 4 and is
        // refused. The throw joins stod's own exceptions in one handler.
        if (used != seconds.size())
            throw std::invalid_argument(seconds);
    } catch (const std::exception&) {
        std::cerr << "movtool: '" << seconds << "' is not a time in seconds\n";
        return 2;
    }
    mov::Movie movie;
    // Its destructor removes the temporary working copy, so it has to stay in scope until the
    // picture is drawn.
    ProgramOpening opening;
    if (mov::Status s = opening.open(file, movie); !s) {
        std::cerr << "movtool: " << s.message << " (" << s.code << ")\n";
        return 1;
    }
    // An empty size passes this test, so a movie without a picture is reported further down as
    // showing nothing.
    if (const QSize natural = av::naturalSize(movie);
        !natural.isEmpty() && !av::withinPictureBudget(natural)) {
        std::cerr << "movtool: " << av::damagedSizeMessage(natural).toStdString() << "\n";
        return 1;
    }
    // A track that cannot be shown would draw as nothing; say so instead of writing that picture.
    if (auto unplayable = av::unplayableTracks(movie, mov::fourcc("vide")); !unplayable.empty()) {
        for (const std::string& line : unplayable)
            std::cerr << "movtool: " << line << "\n";
        return 1;
    }
    av::FrameServices frames(movie);
    auto picture = frames.pictureAt(t);
    if (!picture) {
        std::cerr << "movtool: the movie shows nothing at " << seconds << " s\n";
        return 1;
    }
    if (!picture->save(QString::fromStdString(out), "PNG")) {
        std::cerr << "movtool: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
