/*
 * Builds two ready-made widgets, a logo label and a styled web link, each owned by the parent
 * passed in.
 */
#include "support/SupportWidgets.h"

#include <QPixmap>

#include "controls/PlacedLabel.h"
#include "state/BundlePictures.h"

namespace support {

QLabel* MakeLogo(QWidget* parent, QPoint at) {
    auto* logo = new QLabel(parent);
    logo->setGeometry(at.x(), at.y(), 128, 128);
    logo->setAlignment(Qt::AlignCenter);
    // A null picture leaves the label blank but at full size, so the caller gets a usable widget
    // either way.
    if (const PicturePtr picture = korvelLogo())
        logo->setPixmap(QPixmap::fromImage(picture->Composited()));
    return logo;
}

controls::HyperlinkRw* MakeLink(QWidget* parent, QRect where, const QString& text, const QString& url, int size) {
    auto* link = new controls::HyperlinkRw(parent);
    link->setGeometry(where);
    link->setText(text);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    link->setWordWrap(true);
    controls::SetLook(link, size);
    link->URL = url;
    // Visited links share the blue, so following a link does not change its look.
    const QColor blue(0x0000FF);
    link->LinkTextColor = link->HoverTextColor = link->VisitedTextColor = blue;
    link->ActiveTextColor = QColor(0xFFC900);
    link->HoverTextUnderline = link->ActiveTextUnderline = true;
    return link;
}

}  // namespace support
