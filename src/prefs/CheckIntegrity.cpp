/*
 * Turns the raw texts read from the preferences file into typed values and drops the entries whose
 * text does not fit the named type. CheckIntegrity walks the types dictionary and hands each type
 * and text to validated, which picks the reading rule by type name. Integer, Single and Double
 * share parseNumber, and parseColour uses it to check its digits. Nothing here touches the store
 * or shows a message: a rejected entry is simply absent from the result, and LoadPrefs then keeps
 * the default for it.
 */
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "prefs/KvlPrefsManager.h"
#include "prefs/Store.h"

namespace KvlPrefsManager {
namespace {

using detail::SameText;
using prefs::Colour;
using prefs::Variant;

// A number as the preferences file may spell it: decimal with an optional minus sign and
// fraction, or a hexadecimal literal "&h...".
struct Number {
    double value = 0;
    // An Integer entry needs this field, while Single and Double read only the value, so "2.5" is
    // a number but no integer.
    std::optional<std::int32_t> int32;  // set when the number is whole and fits 32 bits
};

// The sign comes apart from the digits because the negative range reaches one further:
// "2147483648" is accepted with a minus sign and refused without. Empty digits, or digits too
// large for 64 bits, fail the conversion and give nothing.
std::optional<std::int32_t> toInt32(bool negative, QStringView digits, int base) {
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qlonglong limit = std::numeric_limits<std::int32_t>::max() + qlonglong(negative ? 1 : 0);
    if (magnitude > qulonglong(limit))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -qlonglong(magnitude) : qlonglong(magnitude));
}

std::optional<Number> parseNumber(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]*))?$"));
    static const QRegularExpression hex(QStringLiteral("^&[hH]([0-9A-Fa-f]+)$"));
    if (const auto m = hex.match(text); m.hasMatch()) {
        Number n;
        // A hexadecimal literal is read as a magnitude, never as a bit pattern: "&hFFFFFFFF" is
        // 4294967295, too large for int32, and does not become -1.
        n.int32 = toInt32(false, m.capturedView(1), 16);
        bool ok = false;
        n.value = m.capturedView(1).toULongLong(&ok, 16);
        // More digits than 64 bits hold still count as a number, but as infinity, which the finite
        // checks for Single and Double then refuse.
        if (!ok)
            n.value = std::numeric_limits<double>::infinity();
        return n;
    }
    const auto m = decimal.match(text);
    // The pattern also matches "", "-" and ".", so at least one digit is required on either side
    // of the point.
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
        return std::nullopt;
    Number n;
    n.value = text.toDouble();
    const QStringView fraction = m.capturedView(3);
    // An empty fraction counts as whole too, so "7", "7." and "7.00" all give the integer 7.
    const bool whole = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; });
    const QStringView integerPart = m.capturedView(2);
    // With no digits before the point, as in ".0", the integer is 0; toInt32 would fail on the
    // empty text.
    if (whole)
        n.int32 = integerPart.isEmpty() ? 0 : toInt32(!m.capturedView(1).isEmpty(), integerPart, 10);
    return n;
}

// "&h" and six hexadecimal digits, red first.
std::optional<Colour> parseColour(const QString& text) {
    // parseNumber proves that the six characters after the prefix are hexadecimal digits, so the
    // conversion below needs no check of its own.
    if (text.size() != 8 || !SameText(text.left(2), QStringLiteral("&h")) || !parseNumber(text))
        return std::nullopt;
    const std::uint32_t rgb = text.mid(2).toUInt(nullptr, 16);
    // Each cast keeps the lowest eight bits: "&hFF8000" gives red 255, green 128 and blue 0.
    const Colour c{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    if (!SameText(prefs::ColourText(c), text))
        return std::nullopt;
    return c;
}

// The value of the entry converted to the type it names, or nothing when the text is not
// valid for that type. Only texts keep their surrounding blanks; for the other types they
// are no part of the value.
Variant validated(const QString& type, const QString& rawText) {
    if (SameText(type, QStringLiteral("String")))
        return rawText;
    const QString text = rawText.trimmed();
    if (SameText(type, QStringLiteral("Boolean"))) {
        if (SameText(text, QStringLiteral("True")))
            return true;
        if (SameText(text, QStringLiteral("False")))
            return false;
        return {};
    }
    if (SameText(type, QStringLiteral("Integer"))) {
        const auto n = parseNumber(text);
        if (!n || !n->int32)
            return {};
        return *n->int32;
    }
    if (SameText(type, QStringLiteral("Single"))) {
        const auto n = parseNumber(text);
        // Tested after narrowing, because a 1 followed by 39 zeros is finite as a double but not
        // as a float.
        if (!n || !std::isfinite(static_cast<float>(n->value)))
            return {};
        return static_cast<float>(n->value);
    }
    if (SameText(type, QStringLiteral("Double"))) {
        const auto n = parseNumber(text);
        if (!n || !std::isfinite(n->value))
            return {};
        return n->value;
    }
    if (SameText(type, QStringLiteral("Color"))) {
        const auto c = parseColour(text);
        if (!c)
            return {};
        return *c;
    }
    if (SameText(type, QStringLiteral("Date"))) {
        const QDateTime d = QDateTime::fromString(text, prefs::DateFormat);
        if (!d.isValid())
            return {};
        return d;
    }
    return {};
}

}  // namespace

// The walk follows types, so a key found only in values is dropped. A key found only in types
// reads as empty text, which String accepts and the other types refuse.
void CheckIntegrity(prefs::Dictionary& types, prefs::Dictionary& values) {
    prefs::Dictionary validTypes, validValues;
    for (qsizetype i = 0; i < types.count(); ++i) {
        const QString& key = types.key(i);
        const QString type = types.value(key).toText();
        const Variant value = validated(type, values.value(key).toText());
        if (value.isNothing())
            continue;
        validTypes.setValue(key, type);
        validValues.setValue(key, value);
    }
    // Replaced only after the loop, since the loop's key is a reference into types.
    types = std::move(validTypes);
    values = std::move(validValues);
}

}  // namespace KvlPrefsManager
