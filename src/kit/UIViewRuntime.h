#pragma once

class QWidget;

// Finding views by class, and listing what a view's class declares, for debugging.
namespace UIView {

// The first view of the named class (or a subclass) inside the view, depth first, each subview before
// the views inside it; nullptr when there is none. The process remembers the last view found, without keeping
// it alive, and answers it at once while it is still inside the view searched.
QWidget* ff_firstInView(QWidget* view, const char* className);
QWidget* findView();
void setFindView(QWidget* view);
// Writes the name of each property the view's own class declares to the log, one a line.
void ff_ivarsList(const QWidget* view);

} // namespace UIView
