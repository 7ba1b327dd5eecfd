#pragma once
// Building the preferences window's controls at their places, in window coordinates, with the
// window's font sizes (in pixels, as the layout was drawn), and reading and writing their keys.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QString>

#include "controls/PlacedLabel.h"
#include "prefs/KvlPrefsManager.h"

namespace prefswindow {

using controls::Look;
using controls::MakeLabel;
using controls::SetLook;

QGroupBox* MakeGroup(QWidget* page, QRect where);
QCheckBox* MakeCheckBox(QWidget* page, QRect where, const QString& caption, const QString& help = {});
QRadioButton* MakeRadio(QWidget* page, QRect where, const QString& caption, const QString& help = {});

inline bool BoolPref(const char* key) {
    return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toBoolean();
}
inline QString TextPref(const char* key) {
    return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toText();
}
inline int32_t IntPref(const char* key) {
    return KvlPrefsManager::GetPref(QString::fromLatin1(key)).toInt32();
}

// A check box that shows a Boolean key and writes it on every click.
QCheckBox* BindCheckBox(QCheckBox* box, const char* key);

}  // namespace prefswindow
