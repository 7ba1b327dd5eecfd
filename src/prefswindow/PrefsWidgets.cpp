#include "prefswindow/PrefsWidgets.h"

#include <algorithm>

namespace prefswindow {

void SetLook(QWidget* control, int size, bool bold) {
    QFont font = control->font();
    font.setPixelSize(size);
    font.setBold(bold);
    control->setFont(font);
}

QLabel* MakeLabel(QWidget* page, QRect where, const QString& text, Look look) {
    auto* label = new QLabel(text, page);
    label->setGeometry(where);
    label->setAlignment(look.align | (where.height() > 24 ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(where.height() > 24);
    label->setEnabled(look.enabled);
    SetLook(label, look.size, look.bold);
    // A one-line caption wider than its place grows away from the control it names (this system's
    // fonts are not the ones the layout was drawn with).
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    if (!label->wordWrap() && needed > where.width() && (look.align & Qt::AlignRight))
        label->setGeometry(std::max(0, where.right() + 1 - needed), where.top(), needed, where.height());
    return label;
}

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
    box->setChecked(BoolPref(key));
    QObject::connect(box, &QCheckBox::toggled,
                     [key](bool checked) { KvlPrefsManager::SetPref(QString::fromLatin1(key), checked); });
    return box;
}

}  // namespace prefswindow
