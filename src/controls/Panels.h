#pragma once
// Whether a control lies on a page of a page panel that is not shown or not enabled. Page
// panels are stacked widgets, which includes the page stack inside every tab widget; nested
// panels are followed up to the window.

class QWidget;

namespace KvlGlobals {

// True when some page panel above the control shows another page than the one that holds it.
bool IsOnAHiddenPanel(const QWidget* control);

// True when some page panel above the control is disabled.
bool IsOnADisabledPanel(const QWidget* control);

}  // namespace KvlGlobals
