#pragma once
// The preferences store: every setting lives here under a key of the application's key table,
// with the key's declared type. Typed get and set work in memory; LoadPrefs and SavePrefs
// read and write the preferences file.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

#include "prefs/Dictionary.h"
#include "prefs/Variant.h"

namespace KvlPrefsManager {

// The key's value converted to its declared type; nothing (after a message) when the key is
// not in the table or its declared type is unknown.
prefs::Variant GetPref(const QString& key);

// Replace a key's value. Each form requires the key's declared type to be its own; a key not
// in the table or of another type gets a message and stores nothing.
void SetPref(const QString& key, const QString& value);
void SetPref(const QString& key, prefs::Colour value);
void SetPref(const QString& key, bool value);
void SetPref(const QString& key, std::int32_t value);
void SetPref(const QString& key, const QDateTime& value);
// A literal text would otherwise pick the Boolean form.
inline void SetPref(const QString& key, const char* value) {
    SetPref(key, QString::fromUtf8(value));
}

// Keeps only the entries whose value text is valid for the type they name, each converted to
// that type; both dictionaries are replaced by new ones.
void CheckIntegrity(prefs::Dictionary& types, prefs::Dictionary& values);

// Builds the store from the defaults and, unless reset, the valid entries of the preferences
// file. A damaged or unreadable file gets a message; the defaults then stand.
void LoadPrefs(bool reset);

// Writes the whole store to the preferences file. Does nothing before the first load.
void SavePrefs();

// The folder that holds "Korvel Preferences"; empty means the user's configuration folder.
void SetPrefsFolder(const QString& folder);
QString PrefsFilePath();

// Tells whether the defaults give every key both a type and a value; when they do not, shows
// a message and quits the application.
bool DefaultsConsistent(const prefs::Dictionary& types, const prefs::Dictionary& values);

// Quitting the application with an exit code; replaceable so that tests can watch it.
// Returns the previous function; an empty function restores the standard one.
using QuitFunction = std::function<void(int exitCode)>;
QuitFunction SetQuitFunction(QuitFunction quit);

}  // namespace KvlPrefsManager
