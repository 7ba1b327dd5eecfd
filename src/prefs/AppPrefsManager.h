#pragma once
// Korvel's own preference keys: their declared types and defaults, and the few rules that
// belong to a key rather than to the store.

#include <QString>

#include "prefs/Dictionary.h"

namespace AppPrefsManager {

// For each key of the table, in order, sets its type name in types and its default in values;
// replaces entries that exist and removes none.
void Defaults(prefs::Dictionary& types, prefs::Dictionary& values);

// A new installation identifier: eight digits from 0 to E.
QString CreateResources();

// Whether a value read from the preferences file lies in the range that its key allows. Keys
// without a range allow every value of their type.
bool Allows(const QString& key, const prefs::Variant& value);

// Raises the start counter AppStartups by one; at the largest 32-bit integer it stays there.
void IncrementAppStartups();

}  // namespace AppPrefsManager
