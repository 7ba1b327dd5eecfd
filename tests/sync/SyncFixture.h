/*
 * Gives the sync tests a movie held in the global state, with helpers that read and set its tracks
 * directly. A test calls open first, because the helpers reach through Globals::em; it then arms
 * tracks, runs an engine function and compares offsets and ends. Tracks count from 1, and times
 * are in the movie's time scale.
 */
#pragma once
// A fixture movie opened as the movie under edit, with its per-track state, editing allowed and
// no track armed, for the sync engine to work on without a movie window.

#include <vector>

#include "state/StateFixture.h"
#include "state/MovieInfo.h"
#include "state/MovieOpening.h"
#include "platform/mov/TrackTime.h"

class SyncFixture : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
    }
    void open(const char* fixture) {
        const fw::FolderItem file = fw::FolderItem::FromNativePath(Fixture(fixture));
        Globals::Inforeset();
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em) << fixture;
        Globals::Infoget(file);
        Globals::emTracksArmed_Reset();
        Globals::Syncready = true;
        // Clearing the changed mark and the messages last lets a test see just what its own calls
        // cause, not what the opening left behind.
        Globals::Changes_Edited = false;
        messages.shown.clear();
    }
    // Arms exactly the tracks given.
    static void arm(std::initializer_list<int32_t> tracks) {
        Globals::emTracksArmed_Reset();
        for (int32_t t : tracks)
            Globals::emTracksArmed(t, true);
    }
    static mov::Track& track(int32_t i) { return *mov::trackAt(*Globals::em, size_t(i)); }
    static int64_t scale() { return mov::movieTimeScale(*Globals::em); }
    static int64_t start(int32_t i) { return int64_t(mov::trackOffset(*Globals::em, track(i))); }
    // The end counts the leading offset: a track of 100 units that starts at 40 ends at 140.
    static int64_t end(int32_t i) { return int64_t(mov::trackTimeDuration(track(i))); }
    static std::vector<int64_t> offsets() {
        std::vector<int64_t> o;
        for (size_t i = 1; i <= mov::trackCount(*Globals::em); ++i)
            o.push_back(start(int32_t(i)));
        return o;
    }
    static void setOffsets(const std::vector<int64_t>& o) {
        // The list is counted from 0 and the tracks from 1, so o[0] is the offset of track 1; a
        // list shorter than the movie leaves the remaining tracks as they are.
        for (size_t i = 0; i < o.size(); ++i)
            ASSERT_TRUE(mov::setTrackOffset(*Globals::em, track(int32_t(i + 1)), o[i]));
    }
    static const QString& noArmedTrackText() {
        static const QString text = QStringLiteral(
            "No track enabled for editing.\n\nCLICK on the Track's Name (e.g. 'Video') to enable it.");
        return text;
    }
};
