#include "prefs/Variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace prefs {
namespace {

// Gives a null pointer when the variant holds another type, which lets the conversions below test
// and read in one step.
template <class T>
const T* as(const auto& v) {
    return std::get_if<T>(&v);
}

std::int32_t saturatedInt32(double d) {
    // Clamping would let a NaN through, and casting it to an integer is undefined.
    if (std::isnan(d))
        return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, which is undefined outside the range: 3e9 becomes 2147483647.
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int32_t>(std::round(std::clamp(d, lo, hi)));
}

}  // namespace

QString ColourText(Colour c) {
    // Padded to two digits so that each channel keeps its place: 5 becomes "05".
    auto hex2 = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, u'0'); };
    return QStringLiteral("&h") + hex2(c.red) + hex2(c.green) + hex2(c.blue);
}

QString Variant::toText() const {
    // The kind is the variant's index, so the enumerators must stand in the same order as the
    // variant's types; otherwise these unchecked reads would dereference null.
    switch (kind()) {
        case Kind::Nothing:
            return {};
        case Kind::Text:
            return *as<QString>(value_);
        case Kind::Boolean:
            return *as<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
        case Kind::Int32:
            return QString::number(*as<std::int32_t>(value_));
        case Kind::Single:
            return QString::number(*as<float>(value_));
        case Kind::Double:
            return QString::number(*as<double>(value_), 'g', 17);
        case Kind::Colour:
            return ColourText(*as<Colour>(value_));
        case Kind::Date:
            return as<QDateTime>(value_)->toString(DateFormat);
    }
    return {};
}

bool Variant::toBoolean() const {
    if (auto b = as<bool>(value_))
        return *b;
    if (auto t = as<QString>(value_))
        return t->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return toDouble() != 0;
}

std::int32_t Variant::toInt32() const {
    if (auto i = as<std::int32_t>(value_))
        return *i;
    return saturatedInt32(toDouble());
}

float Variant::toSingle() const {
    return static_cast<float>(toDouble());
}

double Variant::toDouble() const {
    if (auto i = as<std::int32_t>(value_))
        return *i;
    if (auto f = as<float>(value_))
        return *f;
    if (auto d = as<double>(value_))
        return *d;
    // Texts and Booleans end here as well, so neither "12" nor true converts to a number other
    // than 0.
    return 0;
}

Colour Variant::toColour() const {
    if (auto c = as<Colour>(value_))
        return *c;
    return {};
}

QDateTime Variant::toDate() const {
    if (auto d = as<QDateTime>(value_))
        return *d;
    // A text not in DateFormat gives an invalid date.
    if (auto t = as<QString>(value_))
        return QDateTime::fromString(*t, DateFormat);
    return {};
}

}  // namespace prefs
