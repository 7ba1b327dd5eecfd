#pragma once
// The tagged value that the preferences store holds: text, true or false, a 32-bit integer,
// a single- or double-precision number, a colour, a date, or nothing at all.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace prefs {

// Red, green and blue, 8 bits each.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The one written form of dates in the preferences, "1977-10-31 11:15:00".
inline const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

class Variant {
  public:
    enum class Kind { Nothing, Text, Boolean, Int32, Single, Double, Colour, Date };

    Variant() = default;
    Variant(const QString& text) : value_(text) {}
    Variant(const char* text) : value_(QString::fromUtf8(text)) {}
    Variant(bool b) : value_(b) {}
    Variant(std::int32_t i) : value_(i) {}
    Variant(float f) : value_(f) {}
    Variant(double d) : value_(d) {}
    Variant(Colour c) : value_(c) {}
    Variant(const QDateTime& d) : value_(d) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNothing() const { return kind() == Kind::Nothing; }

    // Conversions as callers need them. A value of another kind converts where the meaning is
    // plain (numbers among themselves, a date from its written text); otherwise the result is
    // the type's empty value (empty text, false, 0, black, an invalid date).
    QString toText() const;  // the preferences file's written form for every kind
    bool toBoolean() const;
    std::int32_t toInt32() const;
    float toSingle() const;
    double toDouble() const;
    Colour toColour() const;
    QDateTime toDate() const;

    friend bool operator==(const Variant&, const Variant&) = default;

  private:
    std::variant<std::monostate, QString, bool, std::int32_t, float, double, Colour, QDateTime> value_;
};

// "&hRRGGBB", upper-case digits.
QString ColourText(Colour c);

}  // namespace prefs
