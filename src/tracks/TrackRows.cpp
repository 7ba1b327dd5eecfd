/*
 * Words a movie's tracks for the list boxes and decides whether a chosen track may be imported.
 * TrackRows sends each media type through TrackRowText and keeps the order, so a row's position
 * still identifies its track. ImportRefusal is separate from the row texts and returns a finished
 * message for the caller to show.
 */
#include "tracks/TrackRows.h"

#include "state/TextCase.h"
#include "state/TrackKinds.h"

namespace tracks {
namespace {

// Only spaces at the end are cut, so "m2s " becomes "m2s"; a text of nothing but spaces becomes
// empty.
std::string WithoutTrailingBlanks(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

// Case is ignored for the three known types, so "VIDE" also reads "Video Track", while an unknown
// type keeps its own case.
QString TrackRowText(const std::string& mediaType) {
    const std::string type = WithoutTrailingBlanks(mediaType);
    if (app::EqualIgnoringCase(type, "vide"))
        return QStringLiteral("Video Track");
    if (app::EqualIgnoringCase(type, "soun"))
        return QStringLiteral("Audio Track");
    if (app::EqualIgnoringCase(type, "text"))
        return QStringLiteral("Text Track");
    return QString::fromStdString(type);
}

QStringList TrackRows(const std::vector<std::string>& mediaTypes) {
    QStringList rows;
    for (const std::string& type : mediaTypes)
        rows.append(TrackRowText(type));
    return rows;
}

std::optional<QString> ImportRefusal(int32_t trackCount, int32_t maxTracks, const std::string& mediaType) {
    // Both sentences name the limit, not the count.
    const QString limit = QString::number(maxTracks);
    // With a limit of 10, a movie of 9 tracks can take one more and a movie of 10 cannot.
    if (trackCount >= maxTracks)
        return QStringLiteral("TrackImport failed. The Movie already has ") + limit +
               QStringLiteral(" tracks.") + QStringLiteral("\n\nKorvel can't handle movies with more than ") +
               limit + QStringLiteral(" tracks.");
    if (app::KindOfMediaType(mediaType) == app::TrackKind::Video)
        return QStringLiteral(
            "TrackImport failed.\n\nCurrently Korvel is not able to import a video track.\n"
            "This feature may be added in future versions.");
    return std::nullopt;
}

}  // namespace tracks
