/*
 * Stores a label's tap block under a key of its own and runs it again on demand.
 */
#include "kit/UILabelClick.h"

#include "kit/TapGesture.h"
#include "kit/ViewBlocks.h"

#include <QLabel>

namespace UILabel {

namespace {
// attach and run must both use this same key, or actionTap finds no block.
const QString kTouchKey = QStringLiteral("UILabel.addJXTouch");
} // namespace

void addJXTouch(QLabel* label, std::function<void()> block)
{
    TapGesture::attach(label, kTouchKey, std::move(block));
}

void actionTap(QLabel* label)
{
    ViewBlocks::run(label, kTouchKey);
}

} // namespace UILabel
