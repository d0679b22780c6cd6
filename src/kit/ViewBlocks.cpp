/*
 * Keeps a view's keyed blocks in a QObject child of the view, found again by object name. The
 * child is deleted with the view, and since only of creates it, each view gets at most one.
 */
#include "kit/ViewBlocks.h"

#include <QWidget>

namespace {
const QString kObjectName = QStringLiteral("ViewBlocks");
} // namespace

ViewBlocks::ViewBlocks(QWidget* view) : QObject(view)
{
    setObjectName(kObjectName);
}

ViewBlocks* ViewBlocks::of(QWidget* view)
{
    ViewBlocks* blocks = find(view);
    return blocks ? blocks : new ViewBlocks(view);
}

ViewBlocks* ViewBlocks::find(const QWidget* view)
{
    return view->findChild<ViewBlocks*>(kObjectName, Qt::FindDirectChildrenOnly);
}

void ViewBlocks::attach(QWidget* view, const QString& key, Block block)
{
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // insert replaces any earlier block under the key.
    of(view)->blocks_.insert(key, std::move(block));
}

void ViewBlocks::run(const QWidget* view, const QString& key)
{
    const ViewBlocks* blocks = find(view);
    // A copy, so that a block may replace itself while it runs.
    const Block block = blocks ? blocks->blocks_.value(key) : Block();
    if (block)
        block();
}
