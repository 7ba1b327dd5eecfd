#pragma once
// A started application with a copy of a fixture movie open as the movie under edit, for the
// geometry operations and windows.

#include <QDir>
#include <QFile>

#include "controls/KvlNumericalEditField.h"
#include "movie/StateHooks.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/MovieOpening.h"
#include "state/StateFixture.h"

class GeometryFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        openState();
        // The shared state reaches the movie window as in the program.
        movie::InstallStateHooks();
    }
    QString work(const QString& name) const { return dir.filePath(QStringLiteral("work/") + name); }
    std::string workPath(const char* name) const { return work(QString::fromLatin1(name)).toStdString(); }

    void open(const char* fixture) {
        const QString copy = work(QString::fromLatin1(fixture));
        ASSERT_TRUE(QFile::copy(Fixture(fixture), copy));
        const fw::FolderItem file = fw::FolderItem::FromNativePath(copy);
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em);
        Globals::THEopenFile = file;
        Globals::emMovieName = QString::fromLatin1(fixture);
        const mov::PixelSize base = mov::baseMovieSize(*Globals::em);
        Globals::emOriginalBaseMovieWidth = base.width;
        Globals::emOriginalBaseMovieHeight = base.height;
        Globals::Changes_SaveOriginalValues();
    }
    mov::Movie& movie() { return *Globals::em; }
    // The video track (the first) at that size, as if the movie had been opened so.
    void pictureSize(int32_t width, int32_t height) {
        ASSERT_TRUE(mov::setTrackDimensions(track(1), {width << 16, height << 16}));
        Globals::emOriginalBaseMovieWidth = width;
        Globals::emOriginalBaseMovieHeight = height;
    }
    mov::Track& track(size_t index) { return *mov::trackAt(movie(), index); }
    std::optional<mov::Bitmap> clipOf(size_t index) {
        return kits::GetTrackIndexMBS(movie(), int32_t(index))->TrackClipMask();
    }
    mov::Dimensions dimensionsOf(size_t index) { return mov::trackDimensions(track(index)); }
    // As the user types into a field and presses Return.
    static void commit(controls::KvlNumericalEditField* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        field->action();
    }
};

inline mov::Dimensions Pixels(int32_t width, int32_t height) {
    return {width << 16, height << 16};
}
