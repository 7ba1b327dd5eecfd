#pragma once
// The pictures of a movie playing forward whose picture is one plain video track, made ahead
// of their time on a thread of their own: the next frames are decoded and converted to the size
// shown while the one before is on the screen, so that the player's turn only takes a picture.
//
// The thread never reads the model, which stays free to edit while the movie plays: it works on
// a copy of the track taken when it starts, with the decoder and converter lent to it. Each
// picture tells which sample it shows; the player takes it only when the model shows that
// sample now at the same size and quality, and otherwise ends the thread and draws the picture
// itself. One picture waits at most; those whose time went by are not converted.

#include <QImage>
#include <QObject>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/av/MoviePicture.h"
#include "platform/mov/Model.h"

namespace av {

class PictureAhead : public QObject {
    Q_OBJECT
  public:
    PictureAhead();
    ~PictureAhead() override;

    // Starts making the pictures of `track`, the only visual track of `movie`, that show after
    // the movie time `movieTime`, at `size`, with the decoder and converter given.
    void start(const mov::Movie& movie, const mov::Track& track, double movieTime, QSize size,
               bool highQuality, MoviePicture::Decoding decoding);
    // Ends the thread at once, letting go of the pictures made; gives back what it was lent.
    MoviePicture::Decoding end();
    bool running() const { return worker_.joinable(); }

    enum class Answer {
        Ready,    // the picture is given
        Coming,   // it is being made; pictureReady() follows
        Missing,  // it will not come: the track, its samples, the size or the quality changed, or
                  // the thread fell behind
    };
    // The picture of sample `sample` of `track` (as the model has it now) at `size` and
    // quality, wanted at the movie time `movieTime`. Pictures before it are let go.
    Answer take(const mov::Track& track, uint32_t sample, QSize size, bool highQuality, double movieTime,
                QImage& picture);

  signals:
    // A picture that take() said was coming is ready. Raised on the making thread.
    void pictureReady();

  private:
    struct Made {
        uint32_t sample;
        QImage image;  // null when the frame could not be decoded
    };
    void run();
    // Waits until a picture may be made; false when the thread is to end. Tells whether the
    // picture shown until `end` (movie units) is due already.
    bool waitForRoom(std::optional<int64_t> end, bool& late);

    // Set before the thread starts; until it ends only read, by it and by take().
    mov::Movie movie_;  // the header and the copy of the track
    double from_ = 0;
    QSize size_;
    bool highQuality_ = false;
    MoviePicture::Decoding decoding_;
    std::thread worker_;

    std::mutex mutex_;
    std::condition_variable room_;
    bool ending_ = false;
    double wanted_ = 0;  // the movie time the player shows now
    std::deque<Made> ready_;
    std::optional<uint32_t> making_;  // the sample being made
    bool wakeWanted_ = false;         // the player waits for `making_`
};

}  // namespace av
