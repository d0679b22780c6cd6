/*
 * Finds views by class name and logs a view's own properties. The last view found is kept in a
 * process-wide QPointer, which clears itself when that view is destroyed.
 */
#include "kit/UIViewRuntime.h"

#include "platform/foundation/Log.h"

#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace UIView {

namespace {
QPointer<QWidget>& remembered()
{
    static QPointer<QWidget> view;
    return view;
}

// Depth first, each subview before what lies inside it.
QWidget* search(QWidget* view, const char* className)
{
    for (QWidget* subview : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (subview->inherits(className))
            return subview;
        if (QWidget* found = search(subview, className))
            return found;
    }
    return nullptr;
}
} // namespace

QWidget* ff_firstInView(QWidget* view, const char* className)
{
    QWidget* known = remembered();
    // The remembered view wins while it still matches and lies within the view in the same window,
    // even if a fresh search would reach another one first.
    if (known && known->inherits(className) && view->isAncestorOf(known))
        return known;
    // A failed search remembers nullptr.
    remembered() = search(view, className);
    return remembered();
}

QWidget* findView()
{
    return remembered();
}

void setFindView(QWidget* view)
{
    remembered() = view;
}

void ff_ivarsList(const QWidget* view)
{
    const QMetaObject* meta = view->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        Log::write(QString::fromLatin1(meta->property(i).name()));
}

} // namespace UIView
