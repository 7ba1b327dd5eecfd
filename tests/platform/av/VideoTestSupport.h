#pragma once
// Shared pieces of the picture tests: the fixtures, the frame-number bar code, and a record
// of the warnings the picture code logs.

#include <QImage>
#include <QStringList>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/mov/FileTools.h"  // tests/platform/mov: fixtures, scratch folders, ffprobe
#include "platform/mov/Model.h"

using movtest::fixture;
using movtest::openMovie;

// The frame number that the bar code of the fixtures shows in `area` of the image: 16 stripes
// of equal width, stripe i white when bit i is set. -1 when a stripe is neither white nor black.
inline int frameNumber(const QImage& image, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    int number = 0;
    const int y = area.top() + area.height() / 2;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = area.left() + (2 * bit + 1) * area.width() / 32;
        const int grey = qGray(image.pixel(x, y));
        if (grey > 180)
            number |= 1 << bit;
        else if (grey > 60)
            return -1;
    }
    return number;
}

// Collects Korvel's own messages logged while it lives. FFmpeg's remarks (category korvel.ffmpeg,
// told from its decoding threads too) are its own and left out.
class LogCapture {
  public:
    LogCapture() {
        current() = this;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (context.category && std::string_view(context.category) == "korvel.ffmpeg")
                return;
            const std::lock_guard lock(current()->lock_);
            current()->messages << text;
        });
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList messages;

  private:
    static LogCapture*& current() {
        static LogCapture* instance = nullptr;
        return instance;
    }
    QtMessageHandler previous_;
    std::mutex lock_;
};

inline const mov::Track* firstTrackOfType(const mov::Movie& movie, const char (&type)[5]) {
    for (const mov::Track& t : movie.tracks)
        if (t.media.type() == mov::fourcc(type))
            return &t;
    return nullptr;
}
