#include "state/ClockText.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

// Whole numbers held in a double, so that any amount a movie can give is split without
// overflowing an integer type.
std::string wholeText(double whole, int minDigits) {
    char text[400];
    std::snprintf(text, sizeof text, "%0*.0f", minDigits, whole);
    return text;
}

}  // namespace

std::string secTOhmmss(double seconds) {
    float s = float(std::fabs(seconds));
    s = float(std::round(double(s) * 100) / 100);
    const double whole = std::trunc(double(s));
    const double hours = std::floor(whole / 3600);
    const double minutes = std::floor(std::fmod(whole, 3600) / 60);
    const double secs = std::fmod(std::fmod(whole, 3600), 60);
    const double hundredths = std::round((double(s) - std::floor(double(s))) * 100);
    return std::string(seconds < 0 ? "-" : "") + wholeText(hours, 1) + ":" + wholeText(minutes, 2) + ":" +
           wholeText(secs, 2) + "." + wholeText(hundredths, 2);
}

double hmmssTOsec(double hours, double minutes, double seconds) {
    const double sum = std::fabs(hours) * 3600 + std::fabs(minutes) * 60 + std::fabs(seconds);
    return hours < 0 ? -sum : sum;
}

}  // namespace app
