/*
 * Creates the preferences window's controls as children of the page they are given, so Qt frees
 * them with it, and ties a check box to a preference key.
 */
#include "prefswindow/PrefsWidgets.h"

namespace prefswindow {

QGroupBox* MakeGroup(QWidget* page, QRect where) {
    auto* group = new QGroupBox(page);
    group->setGeometry(where);
    group->lower();  // the group's controls lie on the page, drawn over its frame
    return group;
}

namespace {

template <class Button>
Button* MakeButton(QWidget* page, QRect where, const QString& caption, const QString& help) {
    auto* button = new Button(caption, page);
    button->setGeometry(where);
    button->setToolTip(help);
    SetLook(button, 12);
    return button;
}

}  // namespace

QCheckBox* MakeCheckBox(QWidget* page, QRect where, const QString& caption, const QString& help) {
    return MakeButton<QCheckBox>(page, where, caption, help);
}

QRadioButton* MakeRadio(QWidget* page, QRect where, const QString& caption, const QString& help) {
    return MakeButton<QRadioButton>(page, where, caption, help);
}

QCheckBox* BindCheckBox(QCheckBox* box, const char* key) {
    // The stored value is shown before the connection exists, so showing it writes nothing back.
    // The lambda keeps the bare key pointer, so the key must outlive the box, as a string literal
    // does.
    box->setChecked(BoolPref(key));
    QObject::connect(box, &QCheckBox::toggled,
                     [key](bool checked) { KvlPrefsManager::SetPref(QString::fromLatin1(key), checked); });
    return box;
}

}  // namespace prefswindow
