/*
 * Stores and runs a view's keyed blocks through ViewBlocks; tapped is runBlockForKey with the
 * fixed kTappedKey.
 */
#include "kit/UIViewKREvent.h"

#include "kit/ViewBlocks.h"

namespace UIView {

void setBlock(QWidget* view, std::function<void()> block, const QString& key)
{
    ViewBlocks::attach(view, key, std::move(block));
}

void runBlockForKey(const QWidget* view, const QString& key)
{
    ViewBlocks::run(view, key);
}

void tapped(const QWidget* view)
{
    ViewBlocks::run(view, kTappedKey);
}

} // namespace UIView
