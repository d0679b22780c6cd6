/*
 * Attaches tap blocks to a view through TapGesture under two fixed keys, one for each kind. The
 * plain block is also run on demand through ViewBlocks, under the same key.
 */
#include "kit/UIViewClick.h"

#include "kit/TapGesture.h"
#include "kit/ViewBlocks.h"

#include <QString>

namespace UIView {

namespace {
const QString kTouchKey = QStringLiteral("UIView.addJXTouch");
const QString kTouchWithObjectKey = QStringLiteral("UIView.addJXTouchWithObject");
} // namespace

void addJXTouch(QWidget* view, std::function<void()> block)
{
    TapGesture::attach(view, kTouchKey, std::move(block));
}

void addJXTouchWithObject(QWidget* view, std::function<void(QWidget*)> block)
{
    // The blocks live with the view, so they may hold it.
    TapGesture::attach(view, kTouchWithObjectKey, [view, block = std::move(block)] {
        // An empty block stays attached but does nothing when tapped.
        if (block)
            block(view);
    });
}

void actionTap(QWidget* view)
{
    ViewBlocks::run(view, kTouchKey);
}

} // namespace UIView
