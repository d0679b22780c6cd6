#pragma once

#include "sandbox/distribution/DistributionTree.h"

#include <array>

class ApiRequest;
class QSqlDatabase;

// A user's commission figures: what the team's orders brought, by level and by state, and what the
// user has withdrawn. What can be withdrawn is the profile's commission balance, which 我的 shows too.
struct FxFigures
{
    qint64 totalCents = 0;
    qint64 completedCents = 0;
    qint64 awaitingCents = 0;
    qint64 withdrawnCents = 0;
    std::array<qint64, DistributionTree::kLevels> levelCents{};

    static FxFigures of(const QList<DistributionTree::Commission>& commissions, qint64 withdrawnCents);
    // The figures of a user as they stand now; nothing when the store fails.
    static std::optional<FxFigures> forUser(QSqlDatabase db, qint64 userId, qint64 now);
};
