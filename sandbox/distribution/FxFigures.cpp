/*
 * Totals a user's commissions by state and by level, alongside the withdrawn sum. forUser ensures
 * the tree before reading, then combines commissionsOf with Withdrawals.
 */
#include "sandbox/distribution/FxFigures.h"

#include "sandbox/distribution/Withdrawals.h"

FxFigures FxFigures::of(const QList<DistributionTree::Commission>& commissions, qint64 withdrawnCents)
{
    FxFigures figures;
    figures.withdrawnCents = withdrawnCents;
    for (const DistributionTree::Commission& c : commissions) {
        figures.totalCents += c.commissionCents;
        (c.completed ? figures.completedCents : figures.awaitingCents) += c.commissionCents;
        // commissionsOf only yields levels 1 to kLevels, which keeps this index in range.
        figures.levelCents.at(static_cast<size_t>(c.level - 1)) += c.commissionCents;
    }
    return figures;
}

std::optional<FxFigures> FxFigures::forUser(QSqlDatabase db, qint64 userId, qint64 now)
{
    DistributionTree tree(db);
    // A failed ensure yields no figures rather than partial ones.
    if (!tree.ensure(now))
        return std::nullopt;
    return of(tree.commissionsOf(userId, now), Withdrawals(db).totalCentsOf(userId));
}
