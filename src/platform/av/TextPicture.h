#pragma once
// Text samples drawn as their text media describes them: box, font, size, face, colours,
// justification and clipping. Needs the application's font database (a QGuiApplication).

#include <QImage>
#include <QSize>
#include <QString>

#include "platform/mov/TextMedia.h"

namespace av {

// The installed family that stands in for `name`: the family itself when it is installed,
// else the one the system picks as nearest.
QString nearestFontFamily(const QString& name);

// Sample text as the media stores it: Mac Roman, or UTF-16 after its byte-order mark.
QString textFromSampleBytes(const std::string& bytes);
// And back: Mac Roman when it has every character of the text, else big-endian UTF-16 after
// its byte-order mark, so that no character is lost.
std::string sampleBytesFromText(const QString& text);

// The sample at the track's size (track coordinates), see-through where nothing is drawn;
// drawn into the pixels of `canvas` when it has that size and no one else holds them.
QImage drawTextSample(const mov::TextDescription& description, const mov::TextSample& sample,
                      QSize trackSize, QImage canvas = {});

}  // namespace av
