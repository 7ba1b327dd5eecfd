#pragma once
// A dictionary from text keys to values that lists its keys in the order they were first
// added, so that the preferences file keeps the order of the key table.

#include <QHash>
#include <QList>
#include <QString>

#include "prefs/Variant.h"

namespace prefs {

class Dictionary {
  public:
    bool hasKey(const QString& key) const { return values_.contains(key); }
    // The value under the key; nothing when the key is absent.
    Variant value(const QString& key) const { return values_.value(key); }
    // Replaces the value of a key that exists, adds one that does not.
    void setValue(const QString& key, const Variant& value) {
        if (!values_.contains(key))
            keys_.append(key);
        values_.insert(key, value);
    }
    qsizetype count() const { return keys_.size(); }
    const QString& key(qsizetype index) const { return keys_.at(index); }

  private:
    QList<QString> keys_;
    QHash<QString, Variant> values_;
};

}  // namespace prefs
