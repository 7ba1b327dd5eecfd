/*
 * Carries the outcome of an operation as a value that callers test and pass on, with the code
 * alone deciding between success and failure.
 */
#pragma once
// Results of engine operations: a code in the media library's numbering (0 = success) and a
// message a person can read.

#include <string>

namespace mov {

enum ErrorCode : int {
    noErr = 0,
    dskFulErr = -34,
    ioErr = -36,
    eofErr = -39,
    fnfErr = -43,
    paramErr = -50,
    permErr = -54,
    memFullErr = -108,
    userCanceledErr = -128,
    couldNotResolveDataRef = -2000,
    badPublicMovieAtom = -2002,
    invalidMedia = -2008,
    invalidTrack = -2009,
    invalidMovie = -2010,
    invalidSampleTable = -2011,
    invalidDataRef = -2012,
    invalidDuration = -2014,
    invalidTime = -2015,
    badEditList = -2017,
    mediaTypesDontMatch = -2018,
    progressProcAborted = -2019,
    badTrackIndex = -2028,
    invalidSampleNum = -2037,
    invalidSampleDescIndex = -2039,
    noMovieFound = -2048,
    badDataRefIndex = -2050,
    featureUnsupported = -2053,
};

// A default-constructed Status is a success with an empty message, so success() needs no
// arguments.
struct Status {
    int code = noErr;
    std::string message;

    bool ok() const { return code == noErr; }
    // Being explicit, the conversion works in tests such as "if (Status st = f(); !st) return st;"
    // but does not let a Status slip into integer arithmetic or comparisons.
    explicit operator bool() const { return ok(); }
    static Status success() { return {}; }
    static Status error(int code, std::string message) { return {code, std::move(message)}; }
};

}  // namespace mov
