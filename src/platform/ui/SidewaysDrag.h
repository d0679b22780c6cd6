#pragma once

class QWidget;

// Whether a rightwards drag that starts on a widget belongs to the content under the finger, so that a
// swipe back starting there leaves it be. Content keeps the drag only where it can move that way: a
// view says so through its `scrollsRightwards` property, which a scroll view holds while there is
// content to its left to bring into view (a banner, a pager past its first page) or while it bounces
// (a strip of titles that does not fit), and a web page scrolled sideways. Content that cannot move
// that way hands the drag to the swipe: a pager's pages, which do not bounce, on the first page go back
// as the screen does. A text field being edited keeps the drag too: it selects with it (one that the
// press itself just focused is not yet being edited). The widget and its parents are asked, up to the
// area the swipe belongs to.
namespace SidewaysDrag {

// The name under which a view declares, or is given, the property.
inline constexpr char kScrollsRightwards[] = "scrollsRightwards";

bool isKeptBy(const QWidget* widget, const QWidget* area, const QWidget* focusedByPress);

} // namespace SidewaysDrag
