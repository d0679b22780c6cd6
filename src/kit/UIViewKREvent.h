#pragma once

#include <QString>
#include <functional>

class QWidget;

// Blocks a view keeps under keys of the caller's choosing, for its owner to run when it sees fit.
namespace UIView {

// The key whose block `tapped` runs.
inline const QString kTappedKey = QStringLiteral("UIView.tapped");

// Turns on the view's user interaction and keeps the block under the key, replacing an earlier one.
void setBlock(QWidget* view, std::function<void()> block, const QString& key);
void runBlockForKey(const QWidget* view, const QString& key);
void tapped(const QWidget* view);

} // namespace UIView
