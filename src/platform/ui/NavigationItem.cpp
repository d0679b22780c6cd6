/*
 * Keeps what a screen shows in the navigation bar and emits changed() after each setter runs; the
 * title and title-view setters emit only when the value differs, the others every time. Every
 * widget handed in is reparented into the holder by adopt, and a widget dropped from the item is
 * hidden and deleted later by discard. Widgets are held as QPointers, so one deleted elsewhere
 * leaves the lists read back through alive, and titleView() then returns null.
 */
#include "platform/ui/NavigationItem.h"

#include "platform/ui/BarItemHolder.h"

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent), holder_(std::make_unique<BarItemHolder>(*this))
{
    holder_->setObjectName(QStringLiteral("navigationItemHolder"));
}

NavigationItem::~NavigationItem() = default;

void NavigationItem::setTitle(const QString& title)
{
    // An equal title returns early without emitting changed().
    if (title == title_)
        return;
    title_ = title;
    Q_EMIT changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    if (view == titleView_)
        return;
    // The previous title view is hidden and deleted later; passing the same view again returns
    // early above, so it is never discarded.
    discard(titleView_);
    titleView_ = view;
    adopt(view);
    Q_EMIT changed();
}

QWidget* NavigationItem::leftBarButtonItem() const
{
    const QList<QWidget*> items = leftBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::setLeftBarButtonItem(QWidget* item)
{
    // A null item clears the side instead of storing an empty entry.
    setLeftBarButtonItems(item ? QList<QWidget*>{item} : QList<QWidget*>{});
}

void NavigationItem::setLeftBarButtonItems(const QList<QWidget*>& items)
{
    replace(left_, items);
}

QWidget* NavigationItem::rightBarButtonItem() const
{
    const QList<QWidget*> items = rightBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::setRightBarButtonItem(QWidget* item)
{
    setRightBarButtonItems(item ? QList<QWidget*>{item} : QList<QWidget*>{});
}

void NavigationItem::setRightBarButtonItems(const QList<QWidget*>& items)
{
    replace(right_, items);
}

void NavigationItem::setHidesBackButton(bool hides)
{
    hidesBackButton_ = hides;
    Q_EMIT changed();
}

void NavigationItem::setBackButtonTitle(const QString& title)
{
    backButtonTitle_ = title;
    Q_EMIT changed();
}

QList<QWidget*> NavigationItem::alive(const QList<QPointer<QWidget>>& widgets)
{
    QList<QWidget*> result;
    // A widget deleted elsewhere has a null QPointer and is skipped, so the getters never hand out
    // dangling pointers.
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget)
            result.append(widget);
    }
    return result;
}

void NavigationItem::replace(QList<QPointer<QWidget>>& slot, const QList<QWidget*>& widgets)
{
    // Old widgets that appear again in the new list survive; for example, replacing [a, b] with
    // [b, c] discards only a, keeps b (adopt returns early because b already sits in the holder)
    // and adopts c.
    for (const QPointer<QWidget>& old : std::as_const(slot)) {
        if (old && !widgets.contains(old.data()))
            discard(old);
    }
    slot.clear();
    for (QWidget* widget : widgets) {
        // Null entries are dropped rather than stored.
        if (!widget)
            continue;
        adopt(widget);
        slot.append(widget);
    }
    Q_EMIT changed();
}

void NavigationItem::adopt(QWidget* widget)
{
    // A widget already in the holder keeps its current visibility, so setting the same list again
    // does not re-show a widget the screen hid.
    if (!widget || widget->parentWidget() == holder_.get())
        return;
    // A widget the screen hid on purpose stays hidden; any other shows with the item.
    const bool hiddenOnPurpose = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget->setParent(holder_.get());
    widget->setVisible(!hiddenOnPurpose);
}

void NavigationItem::discard(QWidget* widget)
{
    if (!widget)
        return;
    // Hidden now so it leaves the holder at once; deleteLater waits for the event loop, so a
    // caller still holding the widget during the current call keeps a valid pointer.
    widget->hide();
    widget->deleteLater();
}
