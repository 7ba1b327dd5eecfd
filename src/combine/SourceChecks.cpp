/*
 * Decides whether chosen movies can be combined and words the refusals, where an empty optional
 * means that the check passed. SourceRefusal judges one movie by itself. CharacteristicsText
 * describes a movie's tracks as text, and MismatchRefusal compares such texts with the first
 * movie's. SharingRefusal pairs tracks by their number, so it is meaningful for movies whose
 * characteristics already agree.
 */
#include "combine/SourceChecks.h"

#include "platform/fw/Message.h"
#include "platform/mov/MediaSharing.h"
#include "platform/mov/TrackTime.h"
#include "state/CodecString.h"
#include "state/Globals.h"
#include "state/MovieOpening.h"
#include "state/TrackKinds.h"

namespace combine {

QString OrdinalSuffix(int32_t number) {
    const int32_t lastTwo = number % 100;
    // Tested before the last digit, because 11, 12 and 13 break its rule: 112 takes "th", while 21
    // takes "st" and 102 "nd".
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (number % 10) {
        case 1:
            return QStringLiteral("st");
        case 2:
            return QStringLiteral("nd");
        case 3:
            return QStringLiteral("rd");
        default:
            return QStringLiteral("th");
    }
}

QString ChoosePrompt(int32_t row) {
    return QStringLiteral("Select the %1%2 movie to combine.").arg(row).arg(OrdinalSuffix(row));
}

QString MissingFileText() {
    return QStringLiteral("Couldn't open the selected file.");
}

QString NotAMovieText() {
    return MissingFileText() + fw::EndOfLine + fw::EndOfLine +
           QStringLiteral("The selected file may be not a movie file.");
}

// The first failing check decides the text, so a movie with too many tracks is refused for that
// even if it also has two video tracks.
std::optional<QString> SourceRefusal(const mov::Movie& movie) {
    const size_t tracks = mov::trackCount(movie);
    if (tracks < 1)
        return QStringLiteral("The selected movie contains no tracks.");
    if (tracks > size_t(Globals::MaxTracks))
        return QStringLiteral("The selected movie has more than %1 tracks.").arg(Globals::MaxTracks) +
               fw::EndOfLine + fw::EndOfLine +
               QStringLiteral("Korvel can't currently handle movies with more than %1 tracks.")
                   .arg(Globals::MaxTracks);
    if (app::VideoTrackCount(Globals::MediaTypes(movie)) > 1)
        return QStringLiteral("The selected movie has more than 1 video track.") + fw::EndOfLine +
               fw::EndOfLine + QStringLiteral("Korvel can't currently handle movies with more than 1 video track.");
    return std::nullopt;
}

QString CharacteristicsText(mov::Movie& movie) {
    QString text;
    // Track numbers start at 1 here, as they do for trackAt in SharingRefusal.
    for (int32_t track = 1; track <= int32_t(mov::trackCount(movie)); ++track)
        text += Globals::GetCodecString(movie, track) + fw::EndOfLine;
    return text;
}

bool SameCharacteristics(const QString& a, const QString& b) {
    // Past this test both texts are equal apart from case, so looking through the lines of `a`
    // covers `b` as well.
    if (a.compare(b, Qt::CaseInsensitive) != 0)
        return false;
    // The text ends in a line end, so the split yields an empty last piece, which is harmless
    // because it is not "n/a". One unreadable track makes a text unequal even to itself.
    for (const QString& line : a.split(fw::EndOfLine))
        if (line.compare(u"n/a", Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

std::optional<QString> SharingRefusal(const std::vector<const mov::Movie*>& movies) {
    // Without a first movie there is nothing to compare the others with, so no refusal is given.
    if (movies.empty() || !movies.front())
        return std::nullopt;
    for (size_t k = 1; k <= mov::trackCount(*movies.front()); ++k) {
        const mov::Track& first = *mov::trackAt(*movies.front(), k);
        // Sound of another rate goes into a track of its own; the others share one track.
        if (mov::mediaType(first) == mov::fourcc("soun"))
            continue;
        // Starts as the first movie's scale and is carried through the loop: each joinedTimeScale
        // call takes it in and gets it again as the last argument. A movie is thus tested against
        // the scale reached by those before it, not just against the first one's.
        uint32_t scale = first.media.timeScale;
        for (size_t i = 1; i < movies.size(); ++i) {
            // A missing movie or one with fewer tracks is passed over and leaves the scale as it
            // was.
            const mov::Track* track = movies[i] ? mov::trackAt(*movies[i], k) : nullptr;
            if (!track)
                continue;
            const mov::Status joined =
                mov::joinedTimeScale(mov::mediaType(first), scale, track->media.timeScale, scale);
            if (!joined)
                return QStringLiteral("The Movies you want to combine cannot share one track !") +
                       fw::EndOfLine + fw::EndOfLine +
                       QStringLiteral("Track %1 of Movie %2 cannot join the same track of the Movies before it: ")
                           .arg(k)
                           .arg(i + 1) +
                       QString::fromStdString(joined.message);
        }
    }
    return std::nullopt;
}

QString MissingMoviesText(int32_t howMany) {
    // The one argument fills both places marked %1.
    return QStringLiteral("Missing Information !") + fw::EndOfLine + fw::EndOfLine +
           QStringLiteral("You wanted to combine %1 Movies, but you haven't chosen one or more movie files. "
                          "Please choose %1 Movies or go back to the previous page to change the number of "
                          "Movies you want to combine.")
               .arg(howMany);
}

QString MismatchText(const QStringList& characteristics) {
    // Every movie's characteristics are listed, including those that agree, so that the user can
    // see which one differs. Movies are numbered from 1.
    QString text = QStringLiteral("The Movies you want to combine are not of the same type !") + fw::EndOfLine +
                   fw::EndOfLine + QStringLiteral("You can only combine Movies with the same Track Characteristics.") +
                   fw::EndOfLine + fw::EndOfLine;
    for (qsizetype i = 0; i < characteristics.size(); ++i)
        text += QStringLiteral("Characteristics for Movie %1:").arg(i + 1) + QChar(13) + characteristics[i] +
                QChar(13) + QChar(13);
    return text;
}

std::optional<QString> MismatchRefusal(const QStringList& characteristics) {
    // Comparing with the first movie is enough, since texts equal to the same text are equal to
    // each other. A list of one or none passes without a comparison, even if its text holds "n/a".
    for (qsizetype i = 1; i < characteristics.size(); ++i)
        if (!SameCharacteristics(characteristics[i], characteristics[0]))
            return MismatchText(characteristics);
    return std::nullopt;
}

}  // namespace combine
