#pragma once

#include "platform/foundation/Log.h"
#include "platform/ui/TapRecognizer.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

// The cells of a list or a grid that has cells only for the indexes in view. The view says which
// indexes are in view; this keeps one cell shown for each, at the index's frame, and hides a cell that
// leaves the range until it is handed out again for another index of its reuse identifier. A waiting
// cell out of sight stays shown, so that handed out again it only moves: hiding and showing it would
// make Qt redraw it whole and ask the display server where the pointer is. A tap on a shown cell (not
// on a child that takes taps itself, such as a button) is reported with its index.
//
// Cell is a widget with reuseIdentifier(), setReuseIdentifier() and prepareForReuse().
template <typename Cell> class ReusableCells
{
public:
    // Builds a cell at the frame, as a child of the parent.
    using Factory = std::function<Cell*(const QRect& frame, QWidget* parent)>;

    struct Hooks
    {
        // The frame of the index, in the parent's coordinates.
        std::function<QRect(int index)> frameOf;
        // The cell for an index coming into view, or nullptr for none.
        std::function<Cell*(int index)> cellFor;
        std::function<void(int index)> tapped;
    };

    ReusableCells(QWidget* parent, Hooks hooks) : parent_(parent), hooks_(std::move(hooks)) {}
    // The cells' taps call back into this object.
    ReusableCells(const ReusableCells&) = delete;
    ReusableCells& operator=(const ReusableCells&) = delete;

    // A later registration under the same identifier replaces the factory for new cells.
    void registerCell(const QString& identifier, Factory factory)
    {
        factories_.insert(identifier, std::move(factory));
    }

    // A waiting cell of the identifier (after its prepareForReuse) or a new one, at the index's frame;
    // nullptr, with a log line, when nothing is registered under the identifier.
    Cell* dequeue(const QString& identifier, int index)
    {
        const QRect frame = hooks_.frameOf(index);
        QList<Cell*>& waiting = reusable_[identifier];
        if (!waiting.isEmpty()) {
            Cell* cell = waiting.takeLast();
            cell->prepareForReuse();
            cell->setGeometry(frame);
            return cell;
        }
        const auto factory = factories_.constFind(identifier);
        if (factory == factories_.cend()) {
            Log::write(QStringLiteral("no cell registered under \"%1\"").arg(identifier));
            return nullptr;
        }
        Cell* cell = (*factory)(frame, parent_);
        cell->setReuseIdentifier(identifier);
        adopt(cell);
        return cell;
    }

    // The cells go back last index first, so that each index still in view takes its own cell again.
    // They stay where they are until the next showRange hands them out or hides them.
    void enqueueAll()
    {
        for (auto entry = shown_.rbegin(); entry != shown_.rend(); ++entry)
            enqueue(entry->second);
        shown_.clear();
    }

    // Keeps cells for the indexes from first up to, not including, last, and for no others.
    void showRange(int first, int last)
    {
        for (auto entry = shown_.begin(); entry != shown_.end();) {
            if (entry->first >= first && entry->first < last) {
                ++entry;
                continue;
            }
            enqueue(entry->second);
            entry = shown_.erase(entry);
        }
        for (int index = first; index < last; ++index) {
            if (!shown_.count(index))
                show(index);
        }
        hideWaiting();
    }

    // After the frames moved.
    void placeShownCells()
    {
        for (const auto& [index, cell] : shown_)
            cell->setGeometry(hooks_.frameOf(index));
    }

    // nullptr when the index is out of view.
    Cell* cellAt(int index) const
    {
        const auto found = shown_.find(index);
        return found == shown_.end() ? nullptr : found->second;
    }

    // -1 for a cell not shown.
    int indexOf(const Cell* cell) const
    {
        for (const auto& [index, shown] : shown_) {
            if (shown == cell)
                return index;
        }
        return -1;
    }

    // In index order.
    QList<int> indexes() const
    {
        QList<int> indexes;
        for (const auto& entry : shown_)
            indexes.append(entry.first);
        return indexes;
    }

    QList<Cell*> cells() const
    {
        QList<Cell*> cells;
        for (const auto& entry : shown_)
            cells.append(entry.second);
        return cells;
    }

private:
    void show(int index)
    {
        Cell* cell = hooks_.cellFor(index);
        if (!cell)
            return;
        // A cell of the source's own may come back while it waits.
        reusable_[cell->reuseIdentifier()].removeOne(cell);
        adopt(cell);
        cell->setGeometry(hooks_.frameOf(index));
        cell->show();
        shown_[index] = cell;
    }

    void enqueue(Cell* cell) { reusable_[cell->reuseIdentifier()].append(cell); }

    // Those in the part of the parent that its own parent's frame shows.
    void hideWaiting()
    {
        const QWidget* frame = parent_->parentWidget();
        const QRect inSight = frame ? QRect(-parent_->pos(), frame->size()) : parent_->rect();
        for (const QList<Cell*>& waiting : std::as_const(reusable_)) {
            for (Cell* cell : waiting) {
                if (cell->geometry().intersects(inSight))
                    cell->hide();
            }
        }
    }

    // A cell the data source built itself, rather than dequeued, joins the view all the same.
    void adopt(Cell* cell)
    {
        if (cell->parentWidget() != parent_)
            cell->setParent(parent_);
        const QString selectionName = QStringLiteral("cellSelection");
        if (cell->template findChild<TapRecognizer*>(selectionName, Qt::FindDirectChildrenOnly))
            return;
        auto* selection = new TapRecognizer(cell, [this, cell] { tapped(cell); });
        selection->setObjectName(selectionName);
    }

    void tapped(const Cell* cell)
    {
        const int index = indexOf(cell);
        if (index >= 0)
            hooks_.tapped(index);
    }

    QWidget* parent_;
    Hooks hooks_;
    QHash<QString, Factory> factories_;
    QHash<QString, QList<Cell*>> reusable_;
    std::map<int, Cell*> shown_;
};
