#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A tap on a widget: a press and a release inside it, the finger moving less than a drag would. It
// also sees presses on the widget's children that they leave to it (labels, images), as a UIKit
// recogniser sees its view's subviews' touches. The action runs on the next turn of the event loop,
// so it may close the view it was tapped on.
class TapGesture : public QObject
{
public:
    // A new recogniser, child of the view.
    TapGesture(QWidget* view, std::function<void()> action);

    // Attaches the block to the view under the key (ViewBlocks) and runs it on each tap of the view;
    // a view has one recogniser per key, however often it is attached.
    static void attach(QWidget* view, const QString& key, std::function<void()> block);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTap(QPointF globalRelease) const;

    QWidget* view_;
    std::function<void()> action_;
    std::optional<QPointF> press_;
};
