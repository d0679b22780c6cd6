#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Blocks attached to a view under keys, one per key, living as long as the view.
class ViewBlocks : public QObject
{
public:
    using Block = std::function<void()>;

    // The view's blocks, made on first use.
    static ViewBlocks* of(QWidget* view);
    static ViewBlocks* find(const QWidget* view);
    // Turns on the view's user interaction and attaches the block, replacing the key's earlier one.
    static void attach(QWidget* view, const QString& key, Block block);
    // Runs the block under the key, if the view has one.
    static void run(const QWidget* view, const QString& key);

private:
    explicit ViewBlocks(QWidget* view);

    QHash<QString, Block> blocks_;
};
