#pragma once

class QWidget;

// Whether a sideways drag that starts on a widget belongs to the content under the finger, so that a
// swipe back starting there leaves it be. A view that scrolls sideways says so through its
// `scrollsSideways` property: a scroll view with content wider than its frame (a banner, a pager's
// pages, a strip of titles that does not fit), a web page wider than its view. A text field being
// edited keeps the drag too: it selects with it (one that the press itself just focused is not yet
// being edited). The widget and its parents are asked, up to the area the swipe belongs to.
namespace SidewaysDrag {

// The name under which a view declares, or is given, the property.
inline constexpr char kScrollsSideways[] = "scrollsSideways";

bool isKeptBy(const QWidget* widget, const QWidget* area, const QWidget* focusedByPress);

} // namespace SidewaysDrag
