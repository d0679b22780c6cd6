/*
 * Keeps the settings table as a static list of sections of rows, built on first use, and answers
 * counts, rows and targets from it. target chooses by position, not from the table, so the cache
 * row and anything outside section 1's three rows give no screen. Help pages are web screens on
 * the service base URL.
 */
#include "account/SettingRows.h"

#include "account/FeedBackViewController.h"
#include "kit/secondViewController.h"
#include "service/ServiceConfig.h"

#include <QList>

namespace SettingRows {

namespace {
const QList<QList<Row>>& rows()
{
    static const QList<QList<Row>> table{
        {{0, 0, QStringLiteral("清空缓存"), false}},
        {{1, 0, QStringLiteral("意见反馈"), true},
         {1, 1, QStringLiteral("常见问题"), true},
         {1, 2, QStringLiteral("使用帮助"), true}},
    };
    return table;
}

std::unique_ptr<ViewController> helpPage(const QString& page)
{
    auto web = std::make_unique<secondViewController>();
    // The address is the base URL with the page's query text appended, nothing added between.
    web->setUrl(kServiceBaseURL() + page);
    return web;
}
} // namespace

int sectionCount()
{
    return static_cast<int>(rows().size());
}

int rowCount(int section)
{
    // A negative or past-the-end section has no rows, which rowAt relies on.
    return section >= 0 && section < sectionCount() ? static_cast<int>(rows().at(section).size()) : 0;
}

Row rowAt(int section, int row)
{
    // A bad section fails here too, since its row count is zero.
    if (row < 0 || row >= rowCount(section))
        return {section, row, {}, false};
    return rows().at(section).at(row);
}

bool isCacheRow(int section, int row)
{
    return section == 0 && row == 0;
}

std::unique_ptr<ViewController> target(int section, int row)
{
    if (section != 1)
        return nullptr;
    switch (row) {
    case 0:
        return std::make_unique<FeedBackViewController>();
    case 1:
        return helpPage(kUseHelpPage);
    case 2:
        return helpPage(kCommProblemPage);
    default:
        return nullptr;
    }
}

} // namespace SettingRows
