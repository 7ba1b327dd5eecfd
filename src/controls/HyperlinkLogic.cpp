#include "controls/HyperlinkLogic.h"

namespace controls {

LinkLook HyperlinkLogic::onOpen(QString& text) {
    visited_ = false;
    if (text.isEmpty())
        text = URL;
    return LinkStyle();
}

HyperlinkLogic::Release HyperlinkLogic::onMouseUp(bool releasedInside) {
    if (!releasedInside)
        return {onMouseExit(), false};
    visited_ = true;
    return {VisitedStyle(), true};
}

}  // namespace controls
