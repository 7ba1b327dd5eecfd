#pragma once
// The state of the preferences store, shared by the files of KvlPrefsManager.

#include <QString>

#include "prefs/Dictionary.h"

namespace KvlPrefsManager::detail {

struct Store {
    prefs::Dictionary types;   // key -> declared type name
    prefs::Dictionary values;  // key -> value of that type
    QString file;              // empty until the first load
    // The file on disk is damaged or foreign: keep it aside before the first save replaces it.
    bool backupDue = false;
};

Store& store();

bool SameText(const QString& a, const QString& b);

}  // namespace KvlPrefsManager::detail
