/*
 * Reads and changes single preferences in the one store that the functions of this namespace
 * share. Each access first goes through validKey, then compares type names without regard to case.
 * GetPref converts the stored value to the declared type, whereas the SetPref forms pass through
 * setTyped, which refuses a mismatch instead of converting. LoadPrefs has to run first, because
 * until then the store has no keys and each access ends in a message.
 */
#include "platform/fw/Message.h"
#include "prefs/KvlPrefsManager.h"
#include "prefs/Store.h"

namespace KvlPrefsManager {
namespace detail {

// Built on the first call, so it does not depend on the order in which static objects of different
// files are initialised.
Store& store() {
    static Store s;
    return s;
}

bool SameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace detail

namespace {

using detail::SameText;
using detail::store;
using prefs::Variant;

const QString BugHeading = QStringLiteral("Bug in the Preferences Dictionary.");

// Demands the key in both dictionaries, so that callers can read its type and its value without
// further checks.
bool validKey(const QString& key) {
    if (store().values.hasKey(key) && store().types.hasKey(key))
        return true;
    fw::MsgBox(BugHeading + fw::EndOfLine + fw::EndOfLine + key + QStringLiteral(" - not a Valid key."));
    return false;
}

// The tail is the middle of the message and ends just before the declared type, which is appended
// to it.
void setTyped(const QString& key, const Variant& value, const QString& requiredType, const QString& tail) {
    if (!validKey(key))
        return;
    const QString declared = store().types.value(key).toText();
    if (!SameText(declared, requiredType)) {
        fw::MsgBox(BugHeading + fw::EndOfLine + fw::EndOfLine + key + tail + declared);
        return;
    }
    // The key exists already, so it keeps its place in the order that SavePrefs writes. Only
    // memory changes, and only the type was checked; a key's range rule is applied in LoadPrefs.
    store().values.setValue(key, value);
}

}  // namespace

// A failed read returns nothing, which a caller's conversion turns into an empty value, such as 0
// from toInt32.
Variant GetPref(const QString& key) {
    if (!validKey(key))
        return {};
    const QString type = store().types.value(key).toText();
    const Variant v = store().values.value(key);
    if (SameText(type, QStringLiteral("String")))
        return v.toText();
    if (SameText(type, QStringLiteral("Boolean")))
        return v.toBoolean();
    if (SameText(type, QStringLiteral("Integer")))
        return v.toInt32();
    if (SameText(type, QStringLiteral("Single")))
        return v.toSingle();
    if (SameText(type, QStringLiteral("Double")))
        return v.toDouble();
    if (SameText(type, QStringLiteral("Color")))
        return v.toColour();
    if (SameText(type, QStringLiteral("Date")))
        return v.toDate();
    fw::MsgBox(QStringLiteral("GetPref: Unknown Type: ") + type);
    return {};
}

void SetPref(const QString& key, const QString& value) {
    setTyped(key, value, QStringLiteral("String"),
             QStringLiteral(" has been called as a String, but it is a "));
}

void SetPref(const QString& key, prefs::Colour value) {
    setTyped(key, value, QStringLiteral("Color"),
             QStringLiteral(" has been called as a Color, but it is a "));
}

void SetPref(const QString& key, bool value) {
    setTyped(key, value, QStringLiteral("Boolean"),
             QStringLiteral(" has been called as a Boolean, but it is a "));
}

void SetPref(const QString& key, std::int32_t value) {
    setTyped(key, value, QStringLiteral("Integer"),
             QStringLiteral(" has been called as an Integer, but it is a "));
}

void SetPref(const QString& key, const QDateTime& value) {
    setTyped(key, value, QStringLiteral("Date"), QStringLiteral(" has been called as a Date, but it is a "));
}

}  // namespace KvlPrefsManager
