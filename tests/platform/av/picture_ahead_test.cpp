// Pictures made ahead of their time while a movie plays forward: the same pictures as those
// drawn on the spot, edits that show at once, and a player that stops, seeks and goes away
// while the pictures are being made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PlaybackTestSupport.h"
#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/Importer.h"
#include "platform/av/MoviePlayback.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/TrackTime.h"

namespace {

struct Shown {
    int64_t time;
    QImage image;
};

// Records every picture the player shows, with its time.
class ShownPictures {
  public:
    explicit ShownPictures(av::MoviePlayback& player) {
        connection_ = QObject::connect(&player, &av::MoviePlayback::pictureChanged, [&] {
            // A copy, so that the player's buffers are used in turn as they are without a viewer.
            pictures.push_back({player.pictureTime(), player.picture().copy()});
        });
    }
    ~ShownPictures() { QObject::disconnect(connection_); }
    std::vector<Shown> pictures;

  private:
    QMetaObject::Connection connection_;
};

// Each picture shown is the one the model shows at its time, drawn on the spot by a renderer of
// its own (null where nothing shows).
void expectDrawnAsHere(const mov::Movie& movie, const std::vector<Shown>& shown, QSize size = {},
                       bool highQuality = false) {
    av::FrameServices frames(movie);
    for (const Shown& s : shown)
        ASSERT_TRUE(s.image == frames.pictureAtTime(s.time, size, highQuality).value_or(QImage()))
            << "at " << s.time;
}

mov::Track& videoTrack(mov::Movie& movie) {
    for (mov::Track& track : movie.tracks)
        if (track.media.type() == mov::fourcc("vide"))
            return track;
    throw std::runtime_error("no video track");
}

struct Played {
    const char* name;
    const char* fixture;
    bool imported;  // through the importer, as a foreign file
    QSize size;
    bool highQuality;
};
void PrintTo(const Played& p, std::ostream* os) {
    *os << p.name;
}

class PicturesMadeAhead : public testing::TestWithParam<Played> {};

// Played to the end, every picture shown is the one drawn on the spot at its time, byte for
// byte: in B-frame order through composition offsets, in the decoder's order without them, and
// scaled.
TEST_P(PicturesMadeAhead, AreThePicturesDrawnOnTheSpot) {
    const Played& p = GetParam();
    movtest::ScratchFolder folder;
    mov::Movie movie;
    if (p.imported)
        ASSERT_TRUE(av::importMovieFile(fixture(p.fixture), folder.path().string(), movie).ok());
    else
        movie = openMovie(fixture(p.fixture));
    av::MoviePlayback player;
    player.setPictureSize(p.size);
    player.setHighQuality(p.highQuality);
    player.setMovie(&movie);
    ShownPictures shown(player);
    player.play();
    ASSERT_TRUE(waitFor([&] { return !player.playing(); }));
    EXPECT_GT(player.picturesMadeAhead(), 0u);
    EXPECT_GT(shown.pictures.size(), 1u);
    expectDrawnAsHere(movie, shown.pictures, p.size, p.highQuality);
}

INSTANTIATE_TEST_SUITE_P(
    Movies, PicturesMadeAhead,
    testing::Values(Played{"BFramesWithOffsets", "h264_bframes.mov", false, {}, false},
                    Played{"BFramesWithOffsetsScaled", "h264_bframes.mov", false, QSize(100, 76), true},
                    Played{"BFramesWithoutOffsets", "mpeg4_bframes.avi", true, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Edit {
    const char* name;
    std::function<void(mov::Movie&, mov::Track&)> apply;
};
void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.name;
}

class AnEditWhilePlaying : public testing::TestWithParam<Edit> {};

// An edit made while pictures are being made ahead shows at the next turn, and no picture
// made before it is shown after it.
TEST_P(AnEditWhilePlaying, ShowsAtTheNextTurn) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    av::MoviePlayback player;
    player.setMovie(&movie);
    player.setPosition(0.5);
    player.play();
    ASSERT_TRUE(waitFor([&] { return player.picturesMadeAhead() >= 5 || !player.playing(); }));
    ASSERT_TRUE(player.playing());

    GetParam().apply(movie, videoTrack(movie));
    ShownPictures shown(player);
    player.tick();
    ASSERT_FALSE(shown.pictures.empty());
    const uint64_t madeBefore = player.picturesMadeAhead();
    waitFor([&] { return player.picturesMadeAhead() >= madeBefore + 5 || !player.playing(); });
    player.stop();
    expectDrawnAsHere(movie, shown.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, AnEditWhilePlaying,
    testing::Values(Edit{"Shifted",
                         [](mov::Movie& movie, mov::Track& track) {
                             ASSERT_TRUE(mov::setTrackOffset(movie, track, movie.header.timeScale / 2));
                         }},
                    Edit{"StartedLaterInTheMedia",
                         [](mov::Movie& movie, mov::Track& track) {
                             auto edits = mov::effectiveEdits(movie, track);
                             edits.front().mediaTime += track.media.timeScale;
                             edits.front().duration -= movie.header.timeScale;
                             mov::replaceEdits(movie, track, edits);
                         }},
                    Edit{"Disabled",
                         [](mov::Movie&, mov::Track& track) { mov::setTrackEnabled(track, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

class PlayingAhead : public testing::Test {
  protected:
    void SetUp() override { movie = openMovie(fixture("h264_bframes.mov")); }
    void playUntilMadeAhead(av::MoviePlayback& player, uint64_t count) {
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.picturesMadeAhead() >= count || !player.playing(); }));
        ASSERT_TRUE(player.playing());
    }
    void expectPictureOfItsTime(const av::MoviePlayback& player) {
        ASSERT_FALSE(player.picture().isNull());
        EXPECT_EQ(frameNumber(player.picture()), frameAt(movie, player.pictureTime()));
    }
    mov::Movie movie;
};

// A seek shows the picture at the new place at once and the pictures go on from there; a stop
// keeps the last one, and stepping goes on from it.
TEST_F(PlayingAhead, SeekAndStopShowThePictureOfTheirTime) {
    av::MoviePlayback player;
    player.setMovie(&movie);
    playUntilMadeAhead(player, 3);
    player.setPosition(2.0);
    EXPECT_EQ(frameNumber(player.picture()), 50);
    const uint64_t made = player.picturesMadeAhead();
    ASSERT_TRUE(waitFor([&] { return player.picturesMadeAhead() >= made + 3 || !player.playing(); }));
    player.tick();
    expectPictureOfItsTime(player);
    EXPECT_GT(player.pictureTime(), 2 * int64_t(movie.header.timeScale));

    player.stop();
    expectPictureOfItsTime(player);
    const int stoppedAt = frameNumber(player.picture());
    player.step(1);
    EXPECT_EQ(frameNumber(player.picture()), stoppedAt + 1);
    player.step(-2);
    EXPECT_EQ(frameNumber(player.picture()), stoppedAt - 1);
}

// A player goes away at once while its pictures are being made, at any moment of the making.
TEST_F(PlayingAhead, APlayerGoesAwayWhileMakingPictures) {
    for (uint64_t made = 0; made < 8; ++made) {
        auto player = std::make_unique<av::MoviePlayback>();
        player->setMovie(&movie);
        playUntilMadeAhead(*player, made);
        player.reset();
    }
    // And one whose movie is taken away.
    av::MoviePlayback player;
    player.setMovie(&movie);
    playUntilMadeAhead(player, 2);
    player.setMovie(nullptr);
    EXPECT_TRUE(player.picture().isNull());
}

}  // namespace
