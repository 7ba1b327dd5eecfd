#pragma once
// The hyperlink label's four looks (link, hover, active while the button is down, visited)
// and the moves between them. A click opens the address only when the button is released
// over the label.

#include <QColor>
#include <QString>

namespace controls {

struct LinkLook {
    QColor color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const LinkLook&) const = default;
};

class HyperlinkLogic {
  public:
    // Set by the window layouts; every setting left alone gives black, plain text.
    QString URL;
    bool HoverTextUnderline = false;
    bool HoverTextBold = false;
    bool HoverTextItalic = false;
    bool LinkTextBold = false;
    bool LinkTextItalic = false;
    bool LinkTextUnderline = false;
    bool ActiveTextBold = false;
    bool ActiveTextItalic = false;
    bool ActiveTextUnderline = false;
    bool VisitedTextUnderline = false;
    bool VisitedTextItalic = false;
    bool VisitedTextBold = false;
    QColor ActiveTextColor = Qt::black;
    QColor VisitedTextColor = Qt::black;
    QColor HoverTextColor = Qt::black;
    QColor LinkTextColor = Qt::black;

    LinkLook LinkStyle() const { return {LinkTextColor, LinkTextBold, LinkTextItalic, LinkTextUnderline}; }
    LinkLook HoverStyle() const {
        return {HoverTextColor, HoverTextBold, HoverTextItalic, HoverTextUnderline};
    }
    LinkLook ActiveStyle() const {
        return {ActiveTextColor, ActiveTextBold, ActiveTextItalic, ActiveTextUnderline};
    }
    LinkLook VisitedStyle() const {
        return {VisitedTextColor, VisitedTextBold, VisitedTextItalic, VisitedTextUnderline};
    }

    // Unvisited again; a label without text of its own shows its address.
    LinkLook onOpen(QString& text);
    LinkLook onMouseEnter() const { return HoverStyle(); }
    LinkLook onMouseExit() const { return Visited() ? VisitedStyle() : LinkStyle(); }
    LinkLook onMouseDown() const { return ActiveStyle(); }

    struct Release {
        LinkLook look;
        bool openURL = false;
    };
    // Released over the label: visited, and the address is to be opened. Released elsewhere:
    // the click is dropped and the label looks as when the mouse has left it.
    Release onMouseUp(bool releasedInside);

    bool Visited() const { return visited_; }

  private:
    bool visited_ = false;
};

}  // namespace controls
